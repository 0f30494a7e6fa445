#pragma once

#include <wx/string.h>
#include <wx/window.h>

// Asks where to save a file, with a save dialog that asks before replacing a
// file. A name confirmed without an extension gets the first extension of the
// chosen filter ("mydisplay" becomes "mydisplay.icm" with "*.icm;*.icc"), as
// every port's users expect; the question about replacing a file concerns
// that final name, and answering "No" returns to the dialog. Empty when the
// user cancels.
wxString ChooseSavePath(wxWindow* parent, const wxString& title, const wxString& wildcard);

// The first extension of the filter at that index of a wildcard such as
// "ICC files (*.icm,*.icc)|*.icm;*.icc", without its dot; empty for a filter
// that names none ("*" or "*.*").
wxString FilterExtension(const wxString& wildcard, int filterIndex);
