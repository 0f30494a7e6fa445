#pragma once

#include <wx/html/helpwnd.h>

// The keyboard in a help window (the manual viewer and the tool dialogs' doc
// panes): Tab and Shift+Tab go through its toolbar's tools and then the
// page's links, one by one; the link reached shows selected (the page's
// selection) and Enter follows it. Past the last stop Tab goes round to the first again, or, with
// leaveAtEnds, on to the window's neighbours, as it does among other controls.
void AddHelpKeys(wxHtmlHelpWindow& help, bool leaveAtEnds);
