// A bare frame of the same toolkit, shown and closed at its first idle event.
// With an argument "text" the frame shows one line of text: what any window
// with text pays for starting the toolkit's font stack, which a frame
// without text never does. With "controls" it shows the main window's
// visible controls as the toolkit makes them, with nothing of the program
// behind them: a menu bar of three menus (five submenus, 46 items), four
// picture buttons with a caption each and a status line of two fields.
// Built twice: linked with the toolkit alone, and with every library the
// program links (startup_bare_linked), which they cost to load.
#include <cstdlib>

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "bench/bench_support.h"

namespace {

wxMenu* MenuOf(int items)
{
    auto* menu = new wxMenu;
    for (int i = 0; i < items; ++i)
        menu->Append(wxID_ANY, wxString::Format("Item &%d", i));
    return menu;
}

void AddMainWindowControls(wxFrame& frame)
{
    auto* bar = new wxMenuBar;
    wxMenu* file = MenuOf(3);
    file->Append(wxID_ANY, "&Recent", new wxMenu);
    bar->Append(file, "&File");
    auto* tool = new wxMenu;
    for (int items : {19, 6, 3, 9, 2})
        tool->Append(wxID_ANY, "&Submenu", MenuOf(items));
    bar->Append(tool, "&Tintra");
    bar->Append(MenuOf(2), "&Help");
    frame.SetMenuBar(bar);

    auto* panel = new wxPanel(&frame);
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    for (const char* caption : {"Displays", "Scanners", "Printers", "Link"}) {
        grid->Add(new wxBitmapButton(panel, wxID_ANY, wxBitmap(75, 75)), 0, wxALL, 20);
        grid->Add(new wxStaticText(panel, wxID_ANY, caption), 0, wxALIGN_CENTER_VERTICAL | wxALL, 30);
    }
    panel->SetSizer(grid);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(panel, 0, wxALIGN_CENTER_HORIZONTAL);
    frame.SetSizer(top);

    frame.CreateStatusBar(2);
    frame.SetStatusText("~/jobs/display", 0);
    frame.SetStatusText("15 of 15 programs", 1);
    top->SetSizeHints(&frame);
}

}  // namespace

class BareApp : public wxApp {
public:
    bool OnInit() override
    {
        auto* frame = new wxFrame(nullptr, wxID_ANY, "bare");
        const wxString shown = argc > 1 ? argv[1] : wxString();
        if (shown == "text")
            new wxStaticText(frame, wxID_ANY, "Text");
        if (shown == "controls")
            AddMainWindowControls(*frame);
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
