#pragma once

#include <wx/bitmap.h>
#include <wx/string.h>

// Pictures compiled into the program, looked up by their file name, e.g. "monitor.xpm".
// Any other name gives an empty (invalid) bitmap.
wxBitmap PictureByName(const wxString& name);
