#pragma once

#include <wx/toolbar.h>

// Keyboard focus on a toolbar's tools, where the platform lets a tool take it
// (on GTK its buttons). The platform files say how.

// The position of the tool that has the keyboard focus, or -1.
int FocusedToolPosition(wxToolBar& toolbar);
// Gives the tool at the position the keyboard focus, shown as such; false
// where it cannot take it (a separator, a disabled tool, another platform).
bool FocusToolAt(wxToolBar& toolbar, int position);
