#pragma once

#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>

// The row of a grid that the user is editing, as keys and buttons of the
// dialog around it must treat it.

// Escape while a row is being edited belongs to that edit: it closes the
// row's open choice list, or puts back the row's value when its text was
// changed (or refused) and not yet taken; the dialog stays open with its
// other edits. An Escape with nothing being edited goes on to the dialog,
// which closes as before.
void EscapeEndsAnEditBeforeTheDialog(wxDialog& dialog, wxPropertyGrid& grid);

// Whether a row is being edited: its choice list is open, or its editor
// holds a text that is not yet the row's value.
bool IsEditingARow(const wxPropertyGrid& grid);

// Ends that edit the way the grid's own Escape does: the list closes, or the
// editor shows the row's value again (its refusal mark goes) and lets go of
// the keyboard.
void CancelRowEdit(wxPropertyGrid& grid);

// Has the row take the text typed into it, through its checks, as Enter
// does. False when the row refuses it: the grid has said why, and the text
// stays in the editor to be corrected or taken back with Escape.
bool TakeRowEdit(wxPropertyGrid& grid);

// Forgets the text typed into a row: for a dialog that is closing, whose
// grid would otherwise take it, and perhaps refuse it, after it is gone.
void DropRowEdit(wxPropertyGrid& grid);
