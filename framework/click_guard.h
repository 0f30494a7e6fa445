#pragma once

#include <initializer_list>

class wxWindow;

// A window that opens where the previous one was, with a button at the same
// spot, would take the second click of a double-click made on the previous
// window as a click of its own, on a button the user has not seen. This keeps
// the given buttons from acting on a mouse press that comes within the
// platform's double-click time of the window's showing (each time it is
// shown). Keys act at once. Call once, after the buttons exist; nothing needs
// undoing.
void IgnoreEarlyClicks(wxWindow& window, std::initializer_list<wxWindow*> buttons);
