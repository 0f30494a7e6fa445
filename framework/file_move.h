#pragma once

#include <wx/string.h>

// Moves a file to a new path, replacing a file already there. Where the file
// system refuses the rename (another volume, or a system that will not rename
// over an existing file) the file is copied beside the target, put in its
// place, and only then is the source deleted: whatever fails, the source is
// still where it was. Returns false with the reason in *error (if given); it
// logs nothing, so the caller tells the user once.
bool MoveFileReplacing(const wxString& from, const wxString& to, wxString* error);
