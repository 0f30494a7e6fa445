// GoogleTest under the toolkit: the toolkit starts once, tests run inside it
// without a main loop (modal dialogs run their own), and everything is torn
// down before the toolkit shuts down.
#include <cstring>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "app/app_start.h"
#include "app/user_folders.h"
#include "support/gui_test_support.h"
#include "support/hang_report.h"
#include "support/temp_folder.h"

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

bool OnlyListsTests(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return true;
    return false;
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(TestApp);

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing needs no display, and the build lists tests where there is none.
    if (OnlyListsTests(argc, argv))
        return RUN_ALL_TESTS();

    // A hang on a busy machine leaves its stacks in the test's log, written
    // some time before the test's time limit (set by the build).
    wxString hangSeconds;
    if (wxGetEnv("TINTRA_HANG_REPORT_SECONDS", &hangSeconds))
        ReportStacksIfStillRunningAfter(wxAtoi(hangSeconds));

    // GTK's choosers keep their settings (the folder last shown, the size)
    // through GSettings: in memory, never in the user's settings database.
    wxSetEnv("GSETTINGS_BACKEND", "memory");
    // Several test processes connect to one virtual display at once; a
    // connection it turns away is tried again before the run counts as failed.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        if (attempt > 0)
            wxMilliSleep(200);
        started = wxEntryStart(argc, argv);
        if (!started) {
            // A start the display turned away has made the toolkit's stock
            // lists, which only the clean-up of a start that succeeded frees.
            wxDeleteStockLists();
            wxDELETE(wxTheColourDatabase);
        }
    }
    if (!started) {
        fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    // The application's own set-up, as its start-up does it.
    SetUpApplication(*wxTheApp);
    InstallTestGuards();
    // Main windows remember their working folders: in a list of the tests'
    // own, never the user's (the tests' fixture gives each test its own).
    int result;
    {
        TempFolder configHome;
        wxSetEnv(kConfigHomeVariable, configHome.Path());
        result = RUN_ALL_TESTS();
    }
    RemoveTestGuards();
    wxEntryCleanup();
    return result;
}
