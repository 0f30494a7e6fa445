#pragma once

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/iconbndl.h>
#include <wx/string.h>

// Pictures compiled into the program, looked up by their file name, e.g. "monitor.xpm".
// Any other name gives an empty (invalid) bitmap.
wxBitmap PictureByName(const wxString& name);

// The same picture drawn for one and for two pixels per point, so that the
// toolkit shows the one that suits the screen, sharp at either scale. Any
// other name gives an empty bundle.
wxBitmapBundle PictureBundle(const wxString& name);

// The picture as drawn for `scale` pixels per point (1 or 2); an empty
// bitmap when there is none.
wxBitmap PictureAtScale(const wxString& name, int scale);

// The program's window icon, "TintraMLogo32.xpm", at 32 and 64 pixels: the
// desktop picks the size it shows.
wxIconBundle ProgramIcons();
