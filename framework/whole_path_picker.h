#pragma once

#include <wx/filepicker.h>

// A file or folder picker made with a text field lets that field hold 32
// characters while the picker is made and 512 after: a longer path given at
// creation shows as an empty field, though it stays the picker's path, and a
// longer one cannot be typed at all. This lifts the limit and shows the path
// whole. How long a path its owner can keep is for the owner to check, and
// to say.
void ShowWholePath(wxFileDirPickerCtrlBase& picker, const wxString& path);
