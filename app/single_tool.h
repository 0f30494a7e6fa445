#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>
#include <wx/window.h>

class wxDialog;

// The "Tintra" menu's single-tool dispatcher: builds the item's tool dialog
// on its own ("Ok", no "Skip"), centres it on the parent and shows it.
// Returns false, doing nothing, for items that have no dialog.
bool ShowSingleTool(int menuId, wxWindow* parent, const wxString& workingFolder, const wxString& binFolder);

// The items that have a dialog, in the dispatcher's order, and their dialogs
// built as the dispatcher builds them, without showing them: for code that
// must cover every tool dialog, tests included.
std::vector<int> SingleToolMenuIds();
std::unique_ptr<wxDialog> MakeSingleTool(int menuId, wxWindow* parent, const wxString& workingFolder,
                                         const wxString& binFolder);
