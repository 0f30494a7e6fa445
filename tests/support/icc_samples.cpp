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

struct TableSampler {
    cmsHTRANSFORM toLab;
    bool cmyk;
};

int SampleTable(const cmsUInt16Number in[], cmsUInt16Number out[], void* cargo)
{
    const auto* sampler = static_cast<const TableSampler*>(cargo);
    double rgb[3];
    if (sampler->cmyk) {
        const double k = 1.0 - in[3] / 65535.0;
        for (int i = 0; i < 3; ++i)
            rgb[i] = (1.0 - in[i] / 65535.0) * k;
    } else {
        for (int i = 0; i < 3; ++i)
            rgb[i] = in[i] / 65535.0;
    }
    cmsCIELab lab;
    cmsDoTransform(sampler->toLab, rgb, &lab, 1);
    cmsFloat2LabEncoded(out, &lab);
    return TRUE;
}

Bytes TableFromSrgb(bool cmyk)
{
    const ProfilePtr srgb = Own(cmsCreate_sRGBProfile());
    const ProfilePtr lab = Own(cmsCreateLab4Profile(nullptr));
    std::unique_ptr<void, decltype(&cmsDeleteTransform)> toLab(
        cmsCreateTransform(srgb.get(), TYPE_RGB_DBL, lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);
    const cmsUInt32Number channels = cmyk ? 4 : 3;
    const ProfilePtr table = Own(cmsCreateProfilePlaceholder(nullptr));
    cmsSetProfileVersion(table.get(), 4.3);
    cmsSetDeviceClass(table.get(), cmyk ? cmsSigOutputClass : cmsSigDisplayClass);
    cmsSetColorSpace(table.get(), cmyk ? cmsSigCmykData : cmsSigRgbData);
    cmsSetPCS(table.get(), cmsSigLabData);
    std::unique_ptr<cmsPipeline, decltype(&cmsPipelineFree)> pipeline(cmsPipelineAlloc(nullptr, channels, 3),
                                                                      cmsPipelineFree);
    cmsStage* grid = cmsStageAllocCLut16bit(nullptr, 9, channels, 3, nullptr);
    TableSampler sampler{toLab.get(), cmyk};
    // A v4 table holds curves around its grid; identity ones here.
    if (!toLab || !pipeline || !grid || !cmsStageSampleCLut16bit(grid, SampleTable, &sampler, 0) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, cmsStageAllocToneCurves(nullptr, channels, nullptr)) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, grid) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr)))
        throw std::runtime_error("Little CMS could not build the table");
    const auto* chad = static_cast<const cmsFloat64Number*>(cmsReadTag(srgb.get(), cmsSigChromaticAdaptationTag));
    std::unique_ptr<cmsMLU, decltype(&cmsMLUfree)> description(cmsMLUalloc(nullptr, 1), cmsMLUfree);
    cmsMLUsetASCII(description.get(), "en", "US", cmyk ? "CMYK reaching sRGB" : "RGB table of sRGB");
    if (!chad || !cmsWriteTag(table.get(), cmsSigAToB0Tag, pipeline.get()) ||
        !cmsWriteTag(table.get(), cmsSigMediaWhitePointTag, cmsD50_XYZ()) ||
        !cmsWriteTag(table.get(), cmsSigChromaticAdaptationTag, chad) ||
        !cmsWriteTag(table.get(), cmsSigProfileDescriptionTag, description.get()))
        throw std::runtime_error("Little CMS could not write the table profile's tags");
    return Save(table.get());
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
    return TableFromSrgb(true);
}

Bytes RgbTableFromSrgb()
{
    return TableFromSrgb(false);
}

}  // namespace IccSamples
