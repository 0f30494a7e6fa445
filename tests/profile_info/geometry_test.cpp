/*
 * Checks polygon clipping, area and hull, first on small shapes whose areas can be worked out by
 * hand, then on the reference colour spaces. Clipped shapes are judged by their area alone, so the
 * order and start of their corners are free. The last test chains the same functions: the hull of
 * the locus points becomes the convex clip for each space's primaries.
 */
#include <gtest/gtest.h>

#include "app/profile_info/chromaticity.h"
#include "app/profile_info/gamut_geometry.h"

namespace {

XyPolygon Square(double x0, double y0, double side)
{
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

}  // namespace

TEST(GamutGeometry, AreaOfThePartInsideAConvexClip)
{
    const XyPolygon unit = Square(0, 0, 1);
    const XyPolygon clockwise(unit.rbegin(), unit.rend());
    // An L: the unit square's lower row and left column of 0.5 squares.
    const XyPolygon ell{{0, 0}, {1, 0}, {1, 0.5}, {0.5, 0.5}, {0.5, 1}, {0, 1}};
    struct Case {
        const char* what;
        XyPolygon subject, clip;
        double area;
    };
    // In the notch case the L lacks the unit square's upper right quarter. The clip runs from 0.25
    // to 0.75 and has area 0.25, of which 0.25 by 0.25 falls in the notch, leaving 0.25 - 0.0625 =
    // 0.1875.
    const std::vector<Case> table = {
        {"identical", unit, unit, 1.0},
        {"clip given clockwise", unit, clockwise, 1.0},
        {"subject inside the clip", Square(0.25, 0.25, 0.5), unit, 0.25},
        {"clip inside the subject", unit, Square(0.25, 0.25, 0.5), 0.25},
        {"overlapping corner", Square(0.5, 0.5, 1), unit, 0.25},
        {"disjoint", Square(2, 2, 1), unit, 0.0},
        {"touching along an edge", Square(1, 0, 1), unit, 0.0},
        {"concave subject, clip over its notch", ell, Square(0.25, 0.25, 0.5), 0.1875},
        {"triangle halving the square", unit, {{0, 0}, {1, 0}, {0, 1}}, 0.5},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(PolygonArea(ClipToConvex(c.subject, c.clip)), c.area, 1e-12);
    }
    // The area comes out positive for a clockwise polygon too.
    EXPECT_DOUBLE_EQ(PolygonArea(clockwise), 1.0);
    EXPECT_DOUBLE_EQ(PolygonArea(ell), 0.75);
}

TEST(GamutGeometry, HullKeepsOnlyTheOuterCorners)
{
    // (1, 1) is given twice and (0.5, 0) lies on an edge, so neither may add a corner.
    const XyPolygon hull = ConvexHull({{0, 0}, {0.5, 0.5}, {1, 0}, {0.5, 0}, {1, 1}, {0, 1}, {0.2, 0.7}, {1, 1}});
    EXPECT_EQ(hull.size(), 4u);
    EXPECT_DOUBLE_EQ(PolygonArea(hull), 1.0);
    EXPECT_EQ(ConvexHull({{0.3, 0.3}, {0.3, 0.3}}).size(), 1u);
}

TEST(GamutGeometry, ReferenceSpacesLieInsideTheSpectralLocus)
{
    XyPolygon locus;
    for (const LocusPoint& point : SpectralLocus())
        locus.push_back(point.xy);
    EXPECT_EQ(SpectralLocus().front().nanometres, 380);
    EXPECT_EQ(SpectralLocus().back().nanometres, 700);
    for (const ReferenceSpace& space : ReferenceSpaces()) {
        const double area = PolygonArea(space.primaries);
        // The locus is convex enough near the primaries for this to hold.
        EXPECT_NEAR(PolygonArea(ClipToConvex(space.primaries, ConvexHull(locus))), area, 1e-3 * area) << space.name;
    }
    // Black has no chromaticity: X + Y + Z, the divisor, is zero.
    EXPECT_FALSE(ToXy({0, 0, 0}));
}
