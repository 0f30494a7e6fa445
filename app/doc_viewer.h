#pragma once

#include <wx/frame.h>
#include <wx/string.h>

// The documentation viewer: a modeless frame, a child of the main window,
// showing the toolset's main manual page from the doc folder beside the bin
// folder. Every call opens a new one; a missing page leaves it empty.
wxFrame* OpenDocViewer(wxWindow* mainWindow, const wxString& binFolder);
