#pragma once

#include <wx/string.h>
#include <wx/window.h>

// The workflow buttons of the main window. Each shows its steps one after
// another by the chain rule; the dialogs of finished steps stay alive, hidden,
// until the chain ends.
void RunDisplaysChain(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder);
// scanin, then the profile dialog for scanners.
void RunScannersChain(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder);
// tiffgamut, then the link dialog, which takes tiffgamut's names.
void RunLinkChain(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder);

// The Printers button: asks where the measurement data come from, then runs
// the matching steps (a target to create, print and read, or one of three
// converters), each ending in the profile dialog. Closing the question runs
// nothing.
void RunPrintersChain(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder);
