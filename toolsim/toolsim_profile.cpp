/*
 * Produces the bytes of an RGB display profile, either from tables of known whites and primaries
 * or from a fit to measured patches. Both ways end in the same builder, which takes a white, three
 * primaries and three gammas and adds the texts from the arguments. The fit searches for the
 * gammas and, for each trial, solves for the primaries by least squares, since these are linear
 * once the gammas are fixed. Failure at any stage gives an empty string.
 */
#include "toolsim_profile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include <lcms2.h>

#include "toolsim_args.h"
#include "toolsim_linear.h"

namespace toolsim {
namespace {

struct Primaries {
    cmsCIExyY red, green, blue;
};

// The text is freed on return, which is fine because cmsWriteTag keeps its own copy.
bool writeText(cmsHPROFILE profile, cmsTagSignature tag, const std::string& text)
{
    std::unique_ptr<cmsMLU, decltype(&cmsMLUfree)> mlu(cmsMLUalloc(nullptr, 1), cmsMLUfree);
    return mlu && cmsMLUsetASCII(mlu.get(), "en", "US", text.c_str()) && cmsWriteTag(profile, tag, mlu.get());
}

// Builds a v4 RGB display profile with those primaries, white and curves,
// and the texts colprof's arguments give.
std::string MakeProfile(const cmsCIExyY& whitePoint, const cmsCIExyYTRIPLE& primaries,
                        const std::array<double, 3>& gamma, const std::vector<std::string>& args,
                        const std::string& name)
{
    using CurvePtr = std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)>;
    // Owns the curves until the function ends, while `curves` holds the plain pointers Little CMS
    // expects. If a later curve fails, the earlier ones are freed on return.
    std::vector<CurvePtr> owned;
    cmsToneCurve* curves[3];
    for (int c = 0; c < 3; ++c) {
        owned.emplace_back(cmsBuildGamma(nullptr, gamma[c]), cmsFreeToneCurve);
        if (!owned.back())
            return {};
        curves[c] = owned.back().get();
    }
    // White and primaries go in as measured chromaticities; Little CMS adapts them to the D50
    // white of the profile connection space.
    std::unique_ptr<void, decltype(&cmsCloseProfile)> profile(cmsCreateRGBProfile(&whitePoint, &primaries, curves),
                                                              cmsCloseProfile);
    if (!profile)
        return {};
    const std::string description = LastValue(args, "-D", name);
    if (!writeText(profile.get(), cmsSigProfileDescriptionTag, description))
        return {};
    // An absent or empty option writes nothing, leaving the tag as cmsCreateRGBProfile made it.
    for (const auto& [option, tag] : {std::pair{"-A", cmsSigDeviceMfgDescTag},
                                      std::pair{"-M", cmsSigDeviceModelDescTag}, std::pair{"-C", cmsSigCopyrightTag}}) {
        const std::string text = LastValue(args, option, "");
        if (!text.empty() && !writeText(profile.get(), tag, text))
            return {};
    }
    // The first call reports the size, the second fills the buffer.
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile.get(), nullptr, &size))
        return {};
    std::string bytes(size, '\0');
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size))
        return {};
    return bytes;
}

// What the fit found: each primary's XYZ (white Y = 1) and each channel's gamma.
struct Fit {
    // The first index is the channel, the second the XYZ component.
    double primaries[3][3];
    std::array<double, 3> gamma;
};

// Device values 0..1 and XYZ scaled to the brightest patch.
struct Sample {
    double device[3];
    double XYZ[3];
};

// The least-squares primaries for given gammas, and the sum of squared
// XYZ errors they leave. False when the patches do not span the space.
bool SolvePrimaries(const std::vector<Sample>& samples, const std::array<double, 3>& gamma, double primaries[3][3],
                    double& error)
{
    // Sums for the normal equations: one 3x3 matrix of light products shared by X, Y and Z, and a
    // right-hand side for each. The model has no black term, so light from a patch with all
    // channels at 0 counts as error.
    double normal[3][3] = {}, right[3][3] = {};  // right[k]: the sums for XYZ component k
    std::vector<std::array<double, 3>> light(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            light[i][c] = std::pow(samples[i].device[c], gamma[c]);
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c)
                normal[r][c] += light[i][r] * light[i][c];
            for (int k = 0; k < 3; ++k)
                right[k][r] += light[i][r] * samples[i].XYZ[k];
        }
    }
    for (int k = 0; k < 3; ++k) {
        double m[3][3];
        // Solve3 overwrites its matrix, and `normal` is needed again for the next component. The
        // solution lands in right[k], one value per channel.
        std::copy(&normal[0][0], &normal[0][0] + 9, &m[0][0]);
        if (!Solve3(m, right[k]))
            return false;
        for (int c = 0; c < 3; ++c)
            primaries[c][k] = right[k][c];
    }
    error = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            double predicted = 0;
            for (int c = 0; c < 3; ++c)
                predicted += primaries[c][k] * light[i][c];
            error += (predicted - samples[i].XYZ[k]) * (predicted - samples[i].XYZ[k]);
        }
    return true;
}

// Gives none for sets that are not RGB, not measured or too small. Six patches supply 18 XYZ
// values for 12 unknowns: nine in the primaries and three gammas.
std::optional<Fit> FitMatrixCurves(const PatchSet& set)
{
    constexpr std::size_t kFewestPatches = 6;
    if (set.colorants != Colorants::Rgb || !set.measured || set.patches.size() < kFewestPatches)
        return std::nullopt;
    // Dividing by the highest Y brings the brightest patch to Y = 1. A set without a positive Y
    // cannot be scaled and is turned down.
    double brightest = 0;
    for (const Patch& patch : set.patches)
        brightest = std::max(brightest, patch.Y);
    if (!(brightest > 0))
        return std::nullopt;
    std::vector<Sample> samples;
    for (const Patch& patch : set.patches) {
        Sample sample{};
        // Relies on an RGB patch holding at least three values, as MakeTarget and ReadPatchSet
        // fill it.
        for (int c = 0; c < 3; ++c)
            sample.device[c] = std::clamp(patch.device[c] / 100, 0.0, 1.0);
        sample.XYZ[0] = patch.X / brightest;
        sample.XYZ[1] = patch.Y / brightest;
        sample.XYZ[2] = patch.Z / brightest;
        samples.push_back(sample);
    }

    // One gamma at a time by golden-section search, the others held, a few
    // rounds: the error is smooth and has one valley in this range.
    Fit fit{};
    fit.gamma = {2.2, 2.2, 2.2};
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    // Patches that do not span the space count as an infinite error, so the search still runs to
    // its end and the final solve below reports the failure.
    const auto errorAt = [&](std::array<double, 3> gamma) {
        double primaries[3][3], error = 0;
        return SolvePrimaries(samples, gamma, primaries, error) ? error : HUGE_VAL;
    };
    // Changing one gamma shifts the best values of the others, because the primaries are solved
    // for all channels together; hence the repeated rounds.
    for (int round = 0; round < 4; ++round)
        for (int c = 0; c < 3; ++c) {
            double low = 1.0, high = 4.0;
            for (int step = 0; step < 40; ++step) {
                std::array<double, 3> a = fit.gamma, b = fit.gamma;
                // The first trials are 2.146 and 2.854. If the lower one fits better, the range
                // shrinks to 1..2.854, otherwise to 2.146..4. Each step keeps about 0.618 of the
                // range, so 40 steps leave roughly 1e-8.
                a[c] = high - ratio * (high - low);
                b[c] = low + ratio * (high - low);
                if (errorAt(a) < errorAt(b))
                    high = b[c];
                else
                    low = a[c];
            }
            fit.gamma[c] = (low + high) / 2;
        }
    // The trials worked on local primaries, so fit.primaries is filled here, with the final
    // gammas.
    double error = 0;
    if (!SolvePrimaries(samples, fit.gamma, fit.primaries, error))
        return std::nullopt;
    // The primaries are later divided by their sum to get chromaticities, so it must be positive.
    // Written as negated comparisons, the tests on Y and the sum also reject NaN.
    for (const auto& primary : fit.primaries) {
        const double sum = primary[0] + primary[1] + primary[2];
        if (!(primary[1] > 0) || !(sum > 0) || primary[0] < 0 || primary[2] < 0)
            return std::nullopt;
    }
    return fit;
}

}  // namespace

std::string DisplayProfile(const std::vector<std::string>& args, const std::string& name)
{
    // -i: the illuminant names the white point (D65 when none or a file).
    static const std::map<std::string, cmsCIExyY> whites = {
        {"A", {0.44757, 0.40745, 1}},  {"D50", {0.34567, 0.35850, 1}}, {"D65", {0.31271, 0.32902, 1}},
        {"F5", {0.31379, 0.34531, 1}}, {"F8", {0.34588, 0.35875, 1}},  {"F10", {0.34609, 0.35986, 1}},
    };
    // -q: the quality letter picks the primaries, from sRGB to Rec. 2020.
    static const std::map<std::string, Primaries> gamuts = {
        {"l", {{0.640, 0.330, 1}, {0.300, 0.600, 1}, {0.150, 0.060, 1}}},  // sRGB
        {"m", {{0.680, 0.320, 1}, {0.265, 0.690, 1}, {0.150, 0.060, 1}}},  // DCI-P3
        {"h", {{0.640, 0.330, 1}, {0.210, 0.710, 1}, {0.150, 0.060, 1}}},  // Adobe RGB (1998)
        {"u", {{0.708, 0.292, 1}, {0.170, 0.797, 1}, {0.131, 0.046, 1}}},  // Rec. 2020
    };
    // Keys must match exactly; a white or quality not in the tables falls back to "D65" or "l".
    const auto white = whites.find(LastValue(args, "-i", "D65"));
    const auto gamut = gamuts.find(LastValue(args, "-q", "l"));
    const cmsCIExyY whitePoint = white != whites.end() ? white->second : whites.at("D65");
    const Primaries& p = gamut != gamuts.end() ? gamut->second : gamuts.at("l");
    return MakeProfile(whitePoint, {p.red, p.green, p.blue}, {2.2, 2.2, 2.2}, args, name);
}

std::string FittedProfile(const PatchSet& measurements, const std::vector<std::string>& args, const std::string& name)
{
    const std::optional<Fit> fit = FitMatrixCurves(measurements);
    if (!fit)
        return {};
    // Brightness is dropped and Y set to 1, because Little CMS works out the primaries' relative
    // strengths from the white. An XYZ of 0.4, 0.2, 0 becomes x = 0.667, y = 0.333.
    const auto xyY = [](const double XYZ[3]) {
        const double sum = XYZ[0] + XYZ[1] + XYZ[2];
        return cmsCIExyY{XYZ[0] / sum, XYZ[1] / sum, 1};
    };
    // With all channels full, each light value is 1 whatever its gamma, so the model's white is
    // the sum of the primaries. Taking this sum rather than a measured white patch keeps white and
    // primaries consistent.
    double white[3];
    for (int row = 0; row < 3; ++row)
        white[row] = fit->primaries[0][row] + fit->primaries[1][row] + fit->primaries[2][row];
    return MakeProfile(xyY(white), {xyY(fit->primaries[0]), xyY(fit->primaries[1]), xyY(fit->primaries[2])}, fit->gamma,
                       args, name);
}

}  // namespace toolsim
