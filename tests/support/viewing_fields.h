#pragma once

#include "framework/settings_record.h"
#include "tools/viewing_conditions.h"

// Fills one colour group of the viewing conditions: X, Y, Z, then x, y.
inline void SetColour(SettingsRecord& r, const ColourFields& c, float x, float y, float z, float smallX, float smallY)
{
    r.Set(c.x, x);
    r.Set(c.y, y);
    r.Set(c.z, z);
    r.Set(c.smallX, smallX);
    r.Set(c.smallY, smallY);
}
