#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/profile_info/gamut_geometry.h"

// A tristimulus value, with Y = 1 for the white of its scale.
struct Xyz {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

// Chromaticity of a colour; none for black or a sum that is not positive.
std::optional<XyPoint> ToXy(const Xyz& colour);

// The CIE 1931 2° spectral locus, 380 nm to 700 nm in 5 nm steps. Joining
// its two ends closes it with the purple line.
struct LocusPoint {
    int nanometres;
    XyPoint xy;
};
const std::vector<LocusPoint>& SpectralLocus();

// The standard spaces the gamut is measured against, by their primaries.
struct ReferenceSpace {
    std::string name;
    XyPolygon primaries;  // red, green, blue
};
const std::vector<ReferenceSpace>& ReferenceSpaces();

// A gamut measured against one reference space, both in xy area.
struct ReferenceFigures {
    std::string reference;
    double coverage = 0;      // share of the reference's area inside the gamut, 0..1
    double relativeArea = 0;  // the gamut's area over the reference's
};
std::vector<ReferenceFigures> CompareWithReferences(const XyPolygon& gamut);
