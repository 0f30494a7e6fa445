#include "support/icc_samples.h"

#include <memory>
#include <stdexcept>

#include <lcms2.h>

namespace IccSamples {
namespace {

using ProfilePtr = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

ProfilePtr Own(cmsHPROFILE profile)
{
    if (!profile)
        throw std::runtime_error("Little CMS could not make the sample profile");
    return ProfilePtr(profile, cmsCloseProfile);
}

Bytes Save(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    if (!cmsSaveProfileToMem(profile, nullptr, &size))
        throw std::runtime_error("Little CMS could not save the sample profile");
    Bytes bytes(size);
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    return bytes;
}

const cmsCIExyY kD65{0.3127, 0.3290, 1.0};

int SampleCmyk(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const double k = 1.0 - in[3] / 65535.0;
    const double rgb[3] = {(1.0 - in[0] / 65535.0) * k, (1.0 - in[1] / 65535.0) * k, (1.0 - in[2] / 65535.0) * k};
    cmsCIELab lab;
    cmsDoTransform(cargo, rgb, &lab, 1);
    cmsFloat2LabEncoded(out, &lab);
    return TRUE;
}

}  // namespace

Bytes Srgb()
{
    return Save(Own(cmsCreate_sRGBProfile()).get());
}

Bytes AdobeRgb()
{
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)> gamma(cmsBuildGamma(nullptr, 563.0 / 256.0),
                                                                     cmsFreeToneCurve);
    cmsToneCurve* curves[3] = {gamma.get(), gamma.get(), gamma.get()};
    return Save(Own(cmsCreateRGBProfile(&kD65, &primaries, curves)).get());
}

Bytes Gray()
{
    std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)> gamma(cmsBuildGamma(nullptr, 2.2), cmsFreeToneCurve);
    return Save(Own(cmsCreateGrayProfile(&kD65, gamma.get())).get());
}

Bytes Lab()
{
    return Save(Own(cmsCreateLab4Profile(nullptr)).get());
}

Bytes CmykFromSrgb()
{
    const ProfilePtr srgb = Own(cmsCreate_sRGBProfile());
    const ProfilePtr lab = Own(cmsCreateLab4Profile(nullptr));
    std::unique_ptr<void, decltype(&cmsDeleteTransform)> toLab(
        cmsCreateTransform(srgb.get(), TYPE_RGB_DBL, lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);
    const ProfilePtr cmyk = Own(cmsCreateProfilePlaceholder(nullptr));
    cmsSetProfileVersion(cmyk.get(), 4.3);
    cmsSetDeviceClass(cmyk.get(), cmsSigOutputClass);
    cmsSetColorSpace(cmyk.get(), cmsSigCmykData);
    cmsSetPCS(cmyk.get(), cmsSigLabData);
    std::unique_ptr<cmsPipeline, decltype(&cmsPipelineFree)> pipeline(cmsPipelineAlloc(nullptr, 4, 3), cmsPipelineFree);
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 9, 4, 3, nullptr);
    // A v4 table holds curves around its grid; identity ones here.
    if (!toLab || !pipeline || !table || !cmsStageSampleCLut16bit(table, SampleCmyk, toLab.get(), 0) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, nullptr)) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, table) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr)))
        throw std::runtime_error("Little CMS could not build the CMYK table");
    const auto* chad = static_cast<const cmsFloat64Number*>(cmsReadTag(srgb.get(), cmsSigChromaticAdaptationTag));
    std::unique_ptr<cmsMLU, decltype(&cmsMLUfree)> description(cmsMLUalloc(nullptr, 1), cmsMLUfree);
    cmsMLUsetASCII(description.get(), "en", "US", "CMYK reaching sRGB");
    if (!chad || !cmsWriteTag(cmyk.get(), cmsSigAToB0Tag, pipeline.get()) ||
        !cmsWriteTag(cmyk.get(), cmsSigMediaWhitePointTag, cmsD50_XYZ()) ||
        !cmsWriteTag(cmyk.get(), cmsSigChromaticAdaptationTag, chad) ||
        !cmsWriteTag(cmyk.get(), cmsSigProfileDescriptionTag, description.get()))
        throw std::runtime_error("Little CMS could not write the CMYK profile's tags");
    return Save(cmyk.get());
}

}  // namespace IccSamples
