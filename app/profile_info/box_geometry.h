#pragma once

#include "app/profile_info/gamut_geometry.h"

// An upright rectangle of a drawing, in pixels (y grows downwards).
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

Box Grown(const Box& box, double margin);
bool Overlap(const Box& a, const Box& b);
bool Encloses(const Box& outer, const Box& inner);
// Whether any edge of the closed outline passes through the box.
bool OutlineMeetsBox(const XyPolygon& outline, const Box& box);
