#pragma once

#include <gtest/gtest.h>
#include <wx/dirdlg.h>
#include <wx/testing.h>

// Answers the folder chooser that asks for the bin folder (a first start in a
// working folder), after checking its message.
class ExpectBinChooser : public wxExpectModalBase<wxDirDialog, ExpectBinChooser> {
public:
    explicit ExpectBinChooser(const wxString& chosen, int answer = wxID_OK) : m_chosen(chosen), m_answer(answer) {}

protected:
    int OnInvoked(wxDirDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), "Set Tintra Bin Folder");
        // The native chooser keeps its folder in the widget until the user
        // accepts; what the program reads afterwards is the dialog's path.
        dialog->wxDirDialogBase::SetPath(m_chosen);
        return m_answer;
    }

private:
    wxString m_chosen;
    int m_answer;
};
