/*
 * Builds a modeless help frame around the toolkit's HTML help window, loads one page straight into
 * its inner HTML pane, and returns the frame already shown.
 */
#include "app/doc_viewer.h"

#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>

#include "framework/cancel_keys.h"
#include "framework/doc_path.h"
#include "framework/help_keys.h"

wxFrame* OpenDocViewer(wxWindow* mainWindow, const wxString& binFolder)
{
    auto* frame = new wxFrame(mainWindow, wxID_ANY, "Tintra Help", wxDefaultPosition, wxSize(600, 700),
                              wxDEFAULT_FRAME_STYLE, "frame");
    // The frame's only child fills it.
    auto* help = new wxHtmlHelpWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER,
                                      wxHF_PRINT | wxHF_FLAT_TOOLBAR);
    AddHelpKeys(*help, false);
    CloseOnEscapeOrCtrlW(*frame);
    frame->CentreOnParent(wxBOTH);

    wxFileName page = ManualPagePath(binFolder, "TintraDoc.html");
    if (page.FileExists()) {
        // Made absolute while the working directory is still the one the test above used for a
        // relative bin folder.
        page.MakeAbsolute();
        help->GetHtmlWindow()->LoadFile(page);
    }
    frame->Show();
    return frame;
}
