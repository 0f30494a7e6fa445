#pragma once

#include <wx/propgrid/propgrid.h>

// The keys a tool dialog's grid answers beyond the toolkit's own, the
// standard ones of GTK's controls:
// - Alt+Down or F4 opens the chooser of the selected row, as for a combo box
//   (the "..." of a file row, a choice row's list);
// - Shift+Tab leaves the grid backwards, as Tab leaves it forwards;
// - Enter or F2 on the grid puts the keyboard into the selected row's editor;
// - a character typed on the grid starts editing a text row with it, in place
//   of the row's text.
// Keys the grid's own editors handle are left to them.
void AddGridKeys(wxPropertyGrid& grid);

// Selects the grid's first row, so that keyboard focus shows at once.
void SelectFirstRow(wxPropertyGrid& grid);

// Puts the keyboard into the selected row's editor; false when the row has
// none (a category).
bool EditSelectedRow(wxPropertyGrid& grid);

// Opens the chooser of the selected row, as its button does, or a choice
// row's list; false when the row has neither.
bool OpenSelectedRowChooser(wxPropertyGrid& grid);
