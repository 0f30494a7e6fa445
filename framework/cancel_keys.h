#pragma once

#include <wx/dialog.h>
#include <wx/toplevel.h>

// Makes Escape and the close box end the modal dialog with this code and
// nothing else. The toolkit maps both to a click on the Cancel button, or,
// when there is none, on the affirmative button: a dialog with only "OK"
// would take what the user typed although they backed out, and a dialog
// with neither ignores Escape.
void EndWithCodeOnEscapeOrClose(wxDialog& dialog, int code);

// Makes Escape and Ctrl+W close a window that is not a dialog (a viewer), as
// its close box does.
void CloseOnEscapeOrCtrlW(wxTopLevelWindow& window);
