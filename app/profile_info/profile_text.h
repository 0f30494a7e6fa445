#pragma once

#include <wx/string.h>

#include "app/profile_info/profile_reader.h"

// The profile window's text about one profile: identity, white point,
// primaries, gamut figures, curves and tags, one item per line.
wxString DescribeProfile(const ProfileInfo& info);

// No line of that text is wider than this many characters, but for the lines
// of free text (file, description, manufacturer, model, copyright), which
// can be of any length.
constexpr int kWidestFigureLine = 64;

// A figure with that many decimals, the C locale's dot, and no minus sign
// on a figure that rounds to zero ("0.0000", not "-0.0000").
wxString FigureText(double value, int decimals);

// A short name for legends: the description, or else the file's name.
wxString ShortName(const ProfileInfo& info);
