// Starts exactly as the program does, then quits at the main window's first
// idle event: the whole-process start-up the benchmark times.
#include <wx/app.h>

#include "app/TintraCMS.h"
#include "app/app_start.h"

class StartupApp : public wxApp {
public:
    bool OnInit() override
    {
        RegisterImageHandlers();
        TintraCMS* frame = CreateMainWindow();
        frame->Bind(wxEVT_IDLE, [frame](wxIdleEvent&) {
            frame->Destroy();
            wxTheApp->ExitMainLoop();
        });
        return true;
    }
};

wxIMPLEMENT_APP(StartupApp);
