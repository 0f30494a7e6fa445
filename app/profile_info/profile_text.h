#pragma once

#include <wx/string.h>

#include "app/profile_info/profile_reader.h"

// The profile window's text about one profile: identity, white point,
// primaries, gamut figures, curves and tags, one item per line.
wxString DescribeProfile(const ProfileInfo& info);

// A short name for legends: the description, or else the file's name.
wxString ShortName(const ProfileInfo& info);
