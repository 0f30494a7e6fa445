#pragma once

#include <vector>

#include "app/profile_check/colour_difference.h"
#include "app/profile_check/delta_statistics.h"
#include "app/profile_info/diagram_scene.h"

// The check window's and report's pictures as scenes, so that the screen and
// the report's inline SVG draw the same thing.

// Bars of the ΔE00 histogram, the average and 95th percentile marked.
Scene HistogramScene(const Histogram& histogram, const DeltaSummary& summary, double width, double height);

// The patches as squares in reading order, left to right and top to bottom,
// as large as the area allows for all of them.
Scene SwatchGridScene(const std::vector<Rgba>& colours, double width, double height);

// Each measured colour as a dot at its a*, b*, drawn in its own colour, so
// that its lightness shows L*.
Scene ScatterScene(const std::vector<Lab>& colours, const std::vector<Rgba>& shown, double width, double height);

// Two swatches side by side: measured | predicted.
Scene SwatchPairScene(const Rgba& measured, const Rgba& predicted, double width, double height);
