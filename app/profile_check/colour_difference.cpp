/*
 * Measures how far apart two L*a*b* colours are by copying each into the struct Little CMS uses
 * and calling its difference formulas.
 */
#include "app/profile_check/colour_difference.h"

#include <lcms2.h>

namespace {

cmsCIELab ToLcms(const Lab& lab)
{
    return {lab.L, lab.a, lab.b};
}

}  // namespace

double DeltaE76(const Lab& one, const Lab& other)
{
    const cmsCIELab a = ToLcms(one), b = ToLcms(other);
    return cmsDeltaE(&a, &b);
}

double DeltaE00(const Lab& one, const Lab& other)
{
    const cmsCIELab a = ToLcms(one), b = ToLcms(other);
    return cmsCIE2000DeltaE(&a, &b, 1, 1, 1);
}
