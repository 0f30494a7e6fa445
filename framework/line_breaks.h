#pragma once

class wxTextCtrl;

// Lets a multi-line edit control break its lines at blanks only. Windows'
// own rules also break after a hyphen, inside an option such as
// "-p0.50,0.50,1.0"; the other ports' controls already break at blanks only.
#ifdef __WXMSW__
void BreakLinesAtBlanksOnly(wxTextCtrl& text);
#else
inline void BreakLinesAtBlanksOnly(wxTextCtrl&) {}
#endif
