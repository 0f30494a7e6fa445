#pragma once

#include <wx/string.h>
#include <wx/window.h>

// The "Tintra" menu's single-tool dispatcher: builds the item's tool dialog
// on its own ("Ok", no "Skip"), centres it on the parent and shows it.
// Returns false, doing nothing, for items that have no dialog.
bool ShowSingleTool(int menuId, wxWindow* parent, const wxString& workingFolder, const wxString& binFolder);
