/*
 * Plane geometry on plain points: area, clipping against a convex polygon, and convex hulls.
 * Clipping and hull building both rest on the sign of Cross, for which a counter-clockwise outline
 * has its inside on the left when y grows upwards. Polygons are stored open: the last point joins
 * the first without being repeated.
 */
#include "app/profile_info/gamut_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

double SignedArea(const XyPolygon& polygon)
{
    double twice = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const XyPoint& a = polygon[i];
        const XyPoint& b = polygon[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// > 0 when c lies left of the directed line a->b.
double Cross(const XyPoint& a, const XyPoint& b, const XyPoint& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Called only for p and q on opposite sides of the line a->b, so dp - dq is never zero. With p
// (0,0), q (4,0), a (1,0) and b (1,1), dp is 1, dq is -3, t is 0.25 and the result is (1,0).
XyPoint Intersection(const XyPoint& p, const XyPoint& q, const XyPoint& a, const XyPoint& b)
{
    const double dp = Cross(a, b, p);
    const double dq = Cross(a, b, q);
    const double t = dp / (dp - dq);
    return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
}

}  // namespace

double PolygonArea(const XyPolygon& polygon)
{
    return std::fabs(SignedArea(polygon));
}

XyPolygon ClipToConvex(const XyPolygon& subject, const XyPolygon& convexClip)
{
    XyPolygon clip = convexClip;
    // The test below takes left of an edge as inside, which holds only for a counter-clockwise
    // clip.
    if (SignedArea(clip) < 0)
        std::reverse(clip.begin(), clip.end());
    XyPolygon result = subject;
    // Each edge trims what the edges before it left; points on an edge count as inside.
    for (std::size_t e = 0; e < clip.size() && !result.empty(); ++e) {
        const XyPoint& a = clip[e];
        const XyPoint& b = clip[(e + 1) % clip.size()];
        XyPolygon input;
        input.swap(result);
        for (std::size_t i = 0; i < input.size(); ++i) {
            const XyPoint& p = input[i];
            const XyPoint& q = input[(i + 1) % input.size()];
            const bool pIn = Cross(a, b, p) >= 0;
            const bool qIn = Cross(a, b, q) >= 0;
            if (pIn)
                result.push_back(p);
            if (pIn != qIn)
                result.push_back(Intersection(p, q, a, b));
        }
    }
    return result;
}

XyPolygon ConvexHull(std::vector<XyPoint> points)
{
    std::sort(points.begin(), points.end(),
              [](const XyPoint& a, const XyPoint& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    points.erase(std::unique(points.begin(), points.end(),
                             [](const XyPoint& a, const XyPoint& b) { return a.x == b.x && a.y == b.y; }),
                 points.end());
    if (points.size() < 3)
        return points;
    // Andrew's monotone chain: lower hull, then upper hull.
    XyPolygon hull(2 * points.size());
    std::size_t k = 0;
    for (const XyPoint& p : points) {
        // Popping on zero too is what removes collinear points.
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    // The limit k + 1 keeps the finished lower hull from being popped.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // The upper hull ends on the starting point again, so the last entry is dropped.
    hull.resize(k - 1);
    return hull;
}
