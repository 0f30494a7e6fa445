#include "toolsim_profile.h"

#include <map>
#include <memory>

#include <lcms2.h>

namespace toolsim {
namespace {

struct Primaries {
    cmsCIExyY red, green, blue;
};

// The option's value when an argument starts with it; the last one counts.
std::string lastValue(const std::vector<std::string>& args, const std::string& option, const std::string& otherwise)
{
    std::string value = otherwise;
    for (size_t i = 1; i < args.size(); ++i)
        if (args[i].compare(0, option.size(), option) == 0)
            value = args[i].substr(option.size());
    return value;
}

bool writeText(cmsHPROFILE profile, cmsTagSignature tag, const std::string& text)
{
    std::unique_ptr<cmsMLU, decltype(&cmsMLUfree)> mlu(cmsMLUalloc(nullptr, 1), cmsMLUfree);
    return mlu && cmsMLUsetASCII(mlu.get(), "en", "US", text.c_str()) && cmsWriteTag(profile, tag, mlu.get());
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
    const auto white = whites.find(lastValue(args, "-i", "D65"));
    const auto gamut = gamuts.find(lastValue(args, "-q", "l"));
    const cmsCIExyY whitePoint = white != whites.end() ? white->second : whites.at("D65");
    const Primaries& p = gamut != gamuts.end() ? gamut->second : gamuts.at("l");
    const cmsCIExyYTRIPLE primaries{p.red, p.green, p.blue};

    std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)> gamma(cmsBuildGamma(nullptr, 2.2), cmsFreeToneCurve);
    if (!gamma)
        return {};
    cmsToneCurve* curves[3] = {gamma.get(), gamma.get(), gamma.get()};
    std::unique_ptr<void, decltype(&cmsCloseProfile)> profile(cmsCreateRGBProfile(&whitePoint, &primaries, curves),
                                                              cmsCloseProfile);
    if (!profile)
        return {};
    const std::string description = lastValue(args, "-D", name);
    if (!writeText(profile.get(), cmsSigProfileDescriptionTag, description))
        return {};
    for (const auto& [option, tag] : {std::pair{"-A", cmsSigDeviceMfgDescTag},
                                      std::pair{"-M", cmsSigDeviceModelDescTag}, std::pair{"-C", cmsSigCopyrightTag}}) {
        const std::string text = lastValue(args, option, "");
        if (!text.empty() && !writeText(profile.get(), tag, text))
            return {};
    }
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile.get(), nullptr, &size))
        return {};
    std::string bytes(size, '\0');
    if (!cmsSaveProfileToMem(profile.get(), bytes.data(), &size))
        return {};
    return bytes;
}

}  // namespace toolsim
