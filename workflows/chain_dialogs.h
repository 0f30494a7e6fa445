#pragma once

#include <memory>
#include <utility>
#include <vector>

#include <wx/dialog.h>

#include "framework/tintrabase.h"
#include "workflows/chain.h"

// Owns the dialogs of one chain: each stays alive, hidden, after its step,
// and all go in reverse order when the chain's handler returns.
class ChainDialogs {
public:
    ChainDialogs() = default;
    ChainDialogs(const ChainDialogs&) = delete;
    ChainDialogs& operator=(const ChainDialogs&) = delete;
    ~ChainDialogs()
    {
        while (!m_dialogs.empty())
            m_dialogs.pop_back();
    }

    // Builds a tool dialog, gives it its manual page where the chain must,
    // centres it on its parent and shows it.
    template <class Tool, class... Args>
    StepOutcome ShowTool(bool loadDoc, Args&&... args)
    {
        auto dialog = std::make_unique<Tool>(std::forward<Args>(args)...);
        if (loadDoc)
            dialog->LoadDoc();
        return ShowAndKeep(std::move(dialog), kNextCode);
    }

    // A step that is a window of its own rather than a tool dialog: it loads
    // its manual itself and ends with its own code after a run.
    template <class Dialog, class... Args>
    StepOutcome ShowDialog(int affirmativeCode, Args&&... args)
    {
        return ShowAndKeep(std::make_unique<Dialog>(std::forward<Args>(args)...), affirmativeCode);
    }

private:
    template <class Dialog>
    StepOutcome ShowAndKeep(std::unique_ptr<Dialog> dialog, int affirmativeCode)
    {
        dialog->CentreOnParent(wxBOTH);
        const int result = dialog->ShowModal();
        const StepOutcome outcome{result, dialog->ExitStatus(), affirmativeCode};
        m_dialogs.push_back(std::move(dialog));
        return outcome;
    }

    std::vector<std::unique_ptr<wxDialog>> m_dialogs;
};
