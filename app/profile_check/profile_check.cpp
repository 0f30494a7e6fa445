/*
 * Predicts the colour of each patch of a measurement file through an ICC profile with Little CMS,
 * and works out how far the predictions lie from the measured Lab values. CheckProfile is a chain
 * of refusals, first on the file, then on the profile's bytes, class, colour space and intent, and
 * after them one transform for the whole list of patches. A refusal returns a message and no
 * result. A finished check carries the differences in the file's order, and the summaries and the
 * histogram are made from them.
 */
#include "app/profile_check/profile_check.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include <lcms2.h>
#include <wx/filename.h>

#include "app/profile_info/lcms_handles.h"
#include "app/profile_info/profile_reader.h"
#include "app/profile_info/profile_text.h"
#include "framework/file_read.h"

namespace {

// As the profile window: no profile is larger.
constexpr std::size_t kLargestProfile = 64 * 1024 * 1024;

CheckOutcome Refused(const wxString& message)
{
    return {std::nullopt, message};
}

// How Little CMS takes the file's device values: the profile's colour space
// they belong to, their format, and the scale from the file's 0..100 (Little
// CMS takes inks as 0..100 and light as 0..1).
struct DeviceFormat {
    cmsColorSpaceSignature space;
    cmsUInt32Number format;
    double scale;
};

// RGB is also the answer for a value without a case of its own. A gray of 50 in the file becomes
// 50 * 0.01 = 0.5, while a CMYK ink of 50 stays 50.
DeviceFormat FormatOf(DeviceSpace space)
{
    switch (space) {
    case DeviceSpace::Cmyk:
        return {cmsSigCmykData, TYPE_CMYK_DBL, 1.0};
    // FLOAT_SH(1) with BYTES_SH(0) is how Little CMS spells a double, since a size of 8 does not
    // fit the format's three bits for bytes.
    case DeviceSpace::Cmy:
        // No name of its own in Little CMS.
        return {cmsSigCmyData, FLOAT_SH(1) | COLORSPACE_SH(PT_CMY) | CHANNELS_SH(3) | BYTES_SH(0), 1.0};
    case DeviceSpace::Gray:
        return {cmsSigGrayData, TYPE_GRAY_DBL, 0.01};
    case DeviceSpace::Rgb:
        break;
    }
    return {cmsSigRgbData, TYPE_RGB_DBL, 0.01};
}

// Links, abstract and named-colour profiles take no device values to colours.
bool DescribesADevice(cmsHPROFILE profile)
{
    const cmsProfileClassSignature kind = cmsGetDeviceClass(profile);
    return kind != cmsSigLinkClass && kind != cmsSigAbstractClass && kind != cmsSigNamedColorClass;
}

}  // namespace

// Sorts places rather than patches, so `patches` keeps the file's order and a place also finds the
// patch in the measurement file. ΔE00 values of 1, 3, 3 give the places 1, 2, 0.
std::vector<std::size_t> CheckResult::WorstFirst() const
{
    std::vector<std::size_t> order(patches.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return patches[a].deltaE00 > patches[b].deltaE00; });
    return order;
}

CheckOutcome CheckProfile(const wxString& profilePath, const MeasurementFile& file)
{
    // Has to come before the comparison further down, which dereferences the `lab` of each patch
    // without a test of its own.
    if (!file.Measured())
        return Refused(wxString::Format("\"%s\" holds no measurements (neither XYZ nor L*a*b* fields), so there is "
                                        "nothing to check the profile against.",
                                        file.path));
    if (file.patches.empty())
        return Refused(
            wxString::Format("\"%s\" holds no patches, so there is nothing to check the profile against.", file.path));

    std::vector<unsigned char> bytes;
    wxString reason;
    if (!ReadWholeFile(profilePath, kLargestProfile, bytes, &reason))
        return Refused(wxString::Format("\"%s\" is not a usable ICC profile: %s.", profilePath, reason));
    // The profile is read twice from the same bytes: here for the error text and the names used in
    // the messages below, then by Little CMS for the colours.
    const ProfileReadResult info = ReadProfileBytes(bytes, profilePath);
    if (!info.info)
        return Refused(info.error);

    // Declared before the profiles and the transform so that it is destroyed after them: they are
    // made in this context and need it alive when they close. Little CMS takes a null context for
    // its global one, so a failed creation skips the opening and ends in the refusal below.
    const ContextPtr context(cmsCreateContext(nullptr, nullptr));
    const ProfilePtr profile(
        context ? cmsOpenProfileFromMemTHR(context.get(), bytes.data(), static_cast<cmsUInt32Number>(bytes.size()))
                : nullptr);
    if (!profile)
        return Refused(wxString::Format("\"%s\" is not a usable ICC profile: Little CMS cannot read it.", profilePath));
    if (!DescribesADevice(profile.get()))
        return Refused(wxString::Format("\"%s\" is a %s profile: it describes no device to check.", profilePath,
                                        info.info->deviceClass));
    // The transform gets the device values as a bare array laid out by FormatOf, so the profile
    // must expect that same space.
    if (cmsGetColorSpace(profile.get()) != FormatOf(file.space).space)
        return Refused(wxString::Format("\"%s\" is a profile for %s devices, but \"%s\" holds %s device values.",
                                        profilePath, info.info->colourSpace, file.path, DeviceSpaceName(file.space)));
    // LCMS_USED_AS_INPUT asks for the direction from device to colour; a profile with tables for
    // the other direction alone does not pass.
    if (!cmsIsIntentSupported(profile.get(), INTENT_RELATIVE_COLORIMETRIC, LCMS_USED_AS_INPUT))
        return Refused(wxString::Format("\"%s\" has no way from device values to colours to check.", profilePath));

    // A null white point gives D50, the white of the profile connection space.
    const ProfilePtr lab(cmsCreateLab4ProfileTHR(context.get(), nullptr));
    // Without NOOPTIMIZE Little CMS may replace the profile's steps by a resampled table, whose
    // errors would then count as the profile's.
    const TransformPtr transform(lab ? cmsCreateTransformTHR(context.get(), profile.get(), FormatOf(file.space).format,
                                                             lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                                             cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE)
                                     : nullptr);
    if (!transform)
        return Refused(wxString::Format("\"%s\" cannot take device values to colours: Little CMS refuses the "
                                        "transform.",
                                        profilePath));

    // Used just to reserve room. How far Little CMS steps from patch to patch comes from the
    // format, so a patch must hold as many values as the format has channels: three for RGB, four
    // for CMYK.
    const std::size_t channels = file.deviceFields.size();
    const double scale = FormatOf(file.space).scale;
    std::vector<double> device;
    device.reserve(file.patches.size() * channels);
    for (const MeasuredPatch& patch : file.patches)
        for (const double value : patch.device)
            device.push_back(value * scale);
    std::vector<cmsCIELab> predicted(file.patches.size());
    cmsDoTransform(transform.get(), device.data(), predicted.data(), static_cast<cmsUInt32Number>(predicted.size()));

    CheckResult result;
    result.profilePath = profilePath;
    result.profileName = ShortName(*info.info);
    std::vector<double> e00, e76;
    for (std::size_t i = 0; i < file.patches.size(); ++i) {
        PatchCheck check;
        check.predicted = {predicted[i].L, predicted[i].a, predicted[i].b};
        // One colour that is not finite refuses the whole check: a NaN has no place in the order
        // WorstFirst makes.
        if (!std::isfinite(check.predicted.L) || !std::isfinite(check.predicted.a) || !std::isfinite(check.predicted.b))
            return Refused(wxString::Format("\"%s\" gives no colour for patch %s.", profilePath, file.patches[i].id));
        check.deltaE76 = DeltaE76(*file.patches[i].lab, check.predicted);
        check.deltaE00 = DeltaE00(*file.patches[i].lab, check.predicted);
        e00.push_back(check.deltaE00);
        e76.push_back(check.deltaE76);
        result.patches.push_back(check);
    }
    result.deltaE00 = Summarise(e00);
    result.deltaE76 = Summarise(e76);
    result.histogram = MakeHistogram(e00);
    return {std::move(result), {}};
}
