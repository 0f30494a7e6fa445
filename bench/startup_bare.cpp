// A bare frame of the same toolkit, shown and closed at its first idle event.
#include <cstdlib>

#include <wx/app.h>
#include <wx/frame.h>

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bare");
        frame->Show(true);
        // The measurement ends here: leave at once, so that tearing down
        // (which the user never waits for) is not counted.
        frame->Bind(wxEVT_IDLE, [](wxIdleEvent&) { std::_Exit(0); });
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
