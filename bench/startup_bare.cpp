// A bare frame of the same toolkit, shown and closed at its first idle event.
// With an argument "text" the frame shows one line of text: what any window
// with text pays for starting the toolkit's font stack, which a frame
// without text never does.
#include <cstdlib>
#include <cstring>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/stattext.h>

#include "bench/bench_support.h"

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bare");
        if (argc > 1 && std::strcmp(argv[1].c_str(), "text") == 0)
            new wxStaticText(frame, wxID_ANY, "Text");
        frame->Show(true);
        // The measurement ends here: leave at once, so that tearing down
        // (which the user never waits for) is not counted.
        frame->Bind(wxEVT_IDLE, [](wxIdleEvent&) {
            bench::WriteResidentIfAsked();
            std::_Exit(0);
        });
        return true;
    }
};

wxIMPLEMENT_APP(BareApp);
