// Starts exactly as the program does, then quits at the main window's first
// idle event: the whole-process start-up the benchmark times.
#include <cstdlib>

#include <wx/app.h>

#include "bench/bench_support.h"

#include "app/TintraCMS.h"
#include "app/app_start.h"

class StartupApp : public wxApp {
public:
    bool OnInit() override
    {
        SetUpApplication(*this);
        RegisterImageHandlers();
        TintraCMS* frame = CreateMainWindow();
        // The measurement ends here: leave at once, so that tearing down
        // (which the user never waits for) is not counted.
        frame->Bind(wxEVT_IDLE, [](wxIdleEvent&) {
            bench::WriteResidentIfAsked();
            std::_Exit(0);
        });
        return true;
    }
};

wxIMPLEMENT_APP(StartupApp);
