/*
 * Turns patches into 8-bit screen colours in one of two ways. Measured patches go as a batch
 * through one shared Little CMS transform, while patches of a target are worked out from their
 * device values by plain arithmetic. PatchColours chooses for the whole file, and its result keeps
 * the order of the patches, so callers can index both alike.
 */
#include "app/profile_check/patch_colours.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <lcms2.h>

#include "app/profile_info/lcms_handles.h"

namespace {

// Made once: building it costs more than converting a thousand colours.
cmsHTRANSFORM LabToScreen()
{
    static const TransformPtr transform = [] {
        cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
        cmsHPROFILE srgb = cmsCreate_sRGBProfile();
        cmsHTRANSFORM made = lab && srgb
            ? cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE)
            : nullptr;
        // The finished transform does not need its profiles, so they are closed here whether or
        // not it was made.
        if (lab)
            cmsCloseProfile(lab);
        if (srgb)
            cmsCloseProfile(srgb);
        return TransformPtr(made);
    }();
    return transform.get();
}

unsigned char Byte(double share)
{
    // Rounds to the nearest step: 0.5 gives 127.5 and so 128.
    return static_cast<unsigned char>(std::lround(255 * std::clamp(share, 0.0, 1.0)));
}

}  // namespace

std::vector<Rgba> ScreenColours(const std::vector<Lab>& colours)
{
    // Mid grey is what callers get for each colour if the transform could not be made.
    std::vector<Rgba> result(colours.size(), Rgba{128, 128, 128});
    if (colours.empty() || !LabToScreen())
        return result;
    std::vector<cmsCIELab> in;
    in.reserve(colours.size());
    for (const Lab& lab : colours)
        in.push_back({lab.L, lab.a, lab.b});
    std::vector<unsigned char> rgb(3 * colours.size());
    cmsDoTransform(LabToScreen(), in.data(), rgb.data(), static_cast<cmsUInt32Number>(colours.size()));
    for (std::size_t i = 0; i < colours.size(); ++i)
        result[i] = Rgba{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
    return result;
}

Rgba DeviceColour(DeviceSpace space, const std::vector<double>& device)
{
    // A missing value counts as 0, so a short device list is not read past its end.
    const auto v = [&](std::size_t i) { return i < device.size() ? std::clamp(device[i] / 100, 0.0, 1.0) : 0.0; };
    switch (space) {
    case DeviceSpace::Gray:
        return {Byte(v(0)), Byte(v(0)), Byte(v(0))};
    case DeviceSpace::Cmy:
        return {Byte(1 - v(0)), Byte(1 - v(1)), Byte(1 - v(2))};
    case DeviceSpace::Cmyk:
        // Black dims what each ink leaves: C = 50 and K = 50 give a red of 0.5 * 0.5 = 0.25, or
        // 64.
        return {Byte((1 - v(0)) * (1 - v(3))), Byte((1 - v(1)) * (1 - v(3))), Byte((1 - v(2)) * (1 - v(3)))};
    case DeviceSpace::Rgb:
        break;
    }
    return {Byte(v(0)), Byte(v(1)), Byte(v(2))};
}

std::vector<Rgba> PatchColours(const MeasurementFile& file)
{
    if (!file.Measured()) {
        std::vector<Rgba> colours;
        for (const MeasuredPatch& patch : file.patches)
            colours.push_back(DeviceColour(file.space, patch.device));
        return colours;
    }
    std::vector<Lab> labs;
    // A patch without a measurement becomes black rather than being skipped, which would shift the
    // colours after it.
    for (const MeasuredPatch& patch : file.patches)
        labs.push_back(patch.lab.value_or(Lab{}));
    return ScreenColours(labs);
}
