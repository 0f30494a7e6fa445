#pragma once

#include <functional>

#include <wx/string.h>

// Breaks a text into lines no wider than the width, as the measure gives
// widths: at blanks, and a word wider than the width (a long path) after a
// path separator where one fits, otherwise wherever it must, so that nothing
// is cut off. Line ends already in the text stay.
wxString WrapText(const wxString& text, int width, const std::function<int(const wxString&)>& measure);
