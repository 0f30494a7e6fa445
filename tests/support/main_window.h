#pragma once

#include <memory>

#include "app/TintraCMS.h"
#include "app/app_settings.h"
#include "support/gui_test_support.h"

// The main window is a top-level frame: destroyed at the end of each test.
struct MainWindowCloser {
    void operator()(TintraCMS* frame) const
    {
        frame->Destroy();
        Settle();
    }
};
using MainWindow = std::unique_ptr<TintraCMS, MainWindowCloser>;

inline MainWindow OpenMainWindow()
{
    return MainWindow(new TintraCMS(nullptr, ID_MAIN_WINDOW, "Tintra CMS GUI"));
}

// Opens the main window as a user who chose that bin folder before: stored
// in the working folder's application settings first.
inline MainWindow OpenMainWindowWithBinFolder(const wxString& workingFolder, const wxString& bin)
{
    AppSettings settings(workingFolder);
    settings.SetBinFolder(bin);
    settings.Save();
    return OpenMainWindow();
}

// Presses a workflow button as a click does: its chain starts once the click
// has been handled, here at once.
inline void PressWorkflowButton(TintraCMS& frame, int id)
{
    Click(frame.FindWindow(id));
    static_cast<wxEvtHandler&>(frame).ProcessPendingEvents();
}
