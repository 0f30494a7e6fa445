#pragma once

#include <functional>

#include <wx/string.h>

// How wide a text is drawn at a size (the font's em, in pixels): the window
// measures with the toolkit's font, plain code estimates.
using TextMeasure = std::function<double(const wxString& text, double size)>;

// A generous estimate for the sans-serif fonts desktops use, so that text
// placed by it rather overflows its room in no font.
double EstimatedTextWidth(const wxString& text, double size);

// How tall digits and capitals stand above the baseline, for a size.
double CapHeight(double size);

// The text, or as much of its start as fits in `width` followed by "…".
wxString FitText(const wxString& text, double size, double width, const TextMeasure& measure);
