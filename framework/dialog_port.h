#pragma once

// What the port's own dialogs do differently, evened out in one place.

class wxFileDialog;

// Message boxes show the caption they are given. The GTK port leaves out a
// caption equal to its default, "Message", which leaves the title bar empty;
// this gives every message box of the program its caption back. Call once,
// after the toolkit has started.
void ShowMessageBoxCaptions();

// Whether the port's save dialog appends the filter's extension to a name
// typed without one, asking about replacing the final name itself. Where it
// does not, this keeps the dialog from asking about a name typed without an
// extension, which is not the name the file will get: the caller completes
// the name and asks about it then.
bool SaveDialogCompletesNames(wxFileDialog& dialog);
