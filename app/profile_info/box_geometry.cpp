/*
 * Tests on upright rectangles that let the diagram code find clear room for its labels: against a
 * margin, another rectangle or the edges of a closed outline.
 */
#include "app/profile_info/box_geometry.h"

#include <algorithm>

namespace {

// Liang-Barsky: whether the segment a-b has a part inside the box.
bool SegmentMeetsBox(const XyPoint& a, const XyPoint& b, const Box& box)
{
    // The part of the segment still inside, as a share of the way from a to b. Going from x = 0 to
    // x = 10 past a box from 2 to 6 leaves 0.2 to 0.6; once enter passes leave, nothing is left.
    double enter = 0, leave = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - box.left, box.right - a.x, a.y - box.top, box.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return false;
    }
    return true;
}

}  // namespace

Box Grown(const Box& box, double margin)
{
    return {box.left - margin, box.top - margin, box.right + margin, box.bottom + margin};
}

// Boxes that merely share an edge do not overlap.
bool Overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Encloses(const Box& outer, const Box& inner)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
        inner.bottom <= outer.bottom;
}

// The modulo joins the last point to the first. A box lying wholly inside the outline meets no
// edge and gives false.
bool OutlineMeetsBox(const XyPolygon& outline, const Box& box)
{
    for (std::size_t i = 0, n = outline.size(); i < n; ++i)
        if (SegmentMeetsBox(outline[i], outline[(i + 1) % n], box))
            return true;
    return false;
}
