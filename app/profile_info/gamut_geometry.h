#pragma once

#include <vector>

// A point of the CIE 1931 xy chromaticity plane (or of a drawing).
struct XyPoint {
    double x = 0;
    double y = 0;
};
using XyPolygon = std::vector<XyPoint>;

// Area enclosed by a simple polygon, whatever its orientation.
double PolygonArea(const XyPolygon& polygon);

// The part of `subject` inside `convexClip`. The clip must be convex (the
// reference spaces are triangles); the subject may be any simple polygon:
// where it is not convex the result can have zero-width seams, which add no
// area.
XyPolygon ClipToConvex(const XyPolygon& subject, const XyPolygon& convexClip);

// Smallest convex polygon holding every point, counter-clockwise, without
// collinear points. Fewer than three distinct points give what is there.
XyPolygon ConvexHull(std::vector<XyPoint> points);
