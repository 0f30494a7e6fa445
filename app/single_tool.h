#pragma once

#include <memory>
#include <vector>

#include <wx/string.h>
#include <wx/window.h>

// The "Tintra" menu's single-tool dispatcher: builds the item's tool dialog
// on its own ("Ok", no "Skip"), centres it on the parent and shows it.
// Returns false, doing nothing, for items that have no dialog.
bool ShowSingleTool(int menuId, wxWindow* parent, const wxString& workingFolder, const wxString& binFolder);

class tintrabase;

// The menu items that have a dialog, in the dispatcher's order, and one of
// them built as the dispatcher builds it, not yet shown (nullptr for an item
// without a dialog): the benchmark opens every dialog of the menu this way.
std::vector<int> SingleToolMenuIds();
std::unique_ptr<tintrabase> BuildSingleTool(int menuId, wxWindow* parent, const wxString* workingFolder,
                                            const wxString* binFolder);
