// A bare frame of the same toolkit, shown and closed at its first idle event.
#include <wx/app.h>
#include <wx/frame.h>

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bare");
        frame->Show(true);
        frame->Bind(wxEVT_IDLE, [frame](wxIdleEvent&) {
            frame->Destroy();
            wxTheApp->ExitMainLoop();
        });
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
