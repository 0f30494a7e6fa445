#pragma once

// A colour in CIE L*a*b*, D50, relative to a white at L* = 100.
struct Lab {
    double L = 0;
    double a = 0;
    double b = 0;
};

// CIE 1976 ΔE*ab: the distance between the two in L*a*b*.
double DeltaE76(const Lab& one, const Lab& other);

// CIEDE2000 ΔE00 with the parametric factors 1, by Little CMS.
double DeltaE00(const Lab& one, const Lab& other);
