#pragma once

#include <wx/propgrid/propgrid.h>

// Many option labels are longer than the name column; a label or value that
// is cut shows its whole text as a tool tip while the pointer rests on it.
// (The grid's own tool tip style keeps the last cut text on rows that fit.)
void ShowCutTextAsToolTips(wxPropertyGrid& grid);

// The whole text of the cell at that point of the grid's window if the cell
// cuts it, otherwise nothing.
wxString CutTextAt(const wxPropertyGrid& grid, const wxPoint& clientPoint);
