#pragma once

#include <vector>

#include "app/profile_check/colour_difference.h"
#include "app/profile_check/measurement_file.h"
#include "app/profile_info/diagram_scene.h"

// Colours as the screen shows them, taken as sRGB: measured or predicted
// L*a*b* through Little CMS (relative colorimetric, out-of-gamut colours
// clipped), in one pass.
std::vector<Rgba> ScreenColours(const std::vector<Lab>& colours);

// A target patch that has no measurement, shown from its device values
// alone: RGB and grey as they are, inks as what they leave of white.
Rgba DeviceColour(DeviceSpace space, const std::vector<double>& device);

// Every patch of the file: its measurement where it has one, else its
// device values.
std::vector<Rgba> PatchColours(const MeasurementFile& file);
