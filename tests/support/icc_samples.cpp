/*
 * Builds ICC profiles in memory and returns them as file bytes, by two routes. The first makes a
 * profile with Little CMS, holds it through Own so that it is closed on every path, and serialises
 * it with Save; the table profiles also fill a device-to-Lab grid by running its nodes through an
 * sRGB transform. The second writes a gray profile byte by byte: V2GrayTags supplies the tag data,
 * and LayOut places it and records the offsets.
 */
#include "support/icc_samples.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <lcms2.h>

namespace IccSamples {
namespace {

using ProfilePtr = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

// Takes over the handle, which the returned pointer closes. A null handle throws, so callers can
// use the result without a check.
ProfilePtr Own(cmsHPROFILE profile)
{
    if (!profile)
        throw std::runtime_error("Little CMS could not make the sample profile");
    return ProfilePtr(profile, cmsCloseProfile);
}

Bytes Save(cmsHPROFILE profile)
{
    // The first call has no buffer and only reports the size needed; the second fills a buffer of
    // that length. The profile stays open and with its owner.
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

// Little CMS calls this for each grid node, with channel values where 65535 is full scale. For
// CMYK, each of R, G and B is one minus its ink, scaled by one minus K: M=65535 with the rest 0
// gives 1, 0, 1 (magenta), and K=65535 gives black whatever the other inks are.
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
    // Writes Lab in the 16-bit v4 encoding, as the v4 table needs. Returning TRUE lets the
    // sampling go on to the next node.
    cmsFloat2LabEncoded(out, &lab);
    return TRUE;
}

Bytes TableFromSrgb(bool cmyk)
{
    const ProfilePtr srgb = Own(cmsCreate_sRGBProfile());
    const ProfilePtr lab = Own(cmsCreateLab4Profile(nullptr));
    // Works in doubles to match the buffers in SampleTable; a change of format here must be made
    // there too.
    std::unique_ptr<void, decltype(&cmsDeleteTransform)> toLab(
        cmsCreateTransform(srgb.get(), TYPE_RGB_DBL, lab.get(), TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0),
        cmsDeleteTransform);
    const cmsUInt32Number channels = cmyk ? 4 : 3;
    const ProfilePtr table = Own(cmsCreateProfilePlaceholder(nullptr));
    // Set before any tag is written, because Little CMS picks the stored type of several tags from
    // the profile's version.
    cmsSetProfileVersion(table.get(), 4.3);
    cmsSetDeviceClass(table.get(), cmyk ? cmsSigOutputClass : cmsSigDisplayClass);
    cmsSetColorSpace(table.get(), cmyk ? cmsSigCmykData : cmsSigRgbData);
    cmsSetPCS(table.get(), cmsSigLabData);
    std::unique_ptr<cmsPipeline, decltype(&cmsPipelineFree)> pipeline(cmsPipelineAlloc(nullptr, channels, 3),
                                                                      cmsPipelineFree);
    // Nine nodes per input channel: 729 for RGB, 6561 for CMYK, with three Lab values at each.
    // Once inserted, the grid belongs to the pipeline and must not be freed separately.
    cmsStage* grid = cmsStageAllocCLut16bit(nullptr, 9, channels, 3, nullptr);
    TableSampler sampler{toLab.get(), cmyk};
    // A v4 table holds curves around its grid; identity ones here.
    if (!toLab || !pipeline || !grid || !cmsStageSampleCLut16bit(grid, SampleTable, &sampler, 0) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, cmsStageAllocToneCurves(nullptr, channels, nullptr)) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, grid) ||
        !cmsPipelineInsertStage(pipeline.get(), cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr)))
        throw std::runtime_error("Little CMS could not build the table");
    // The pointer belongs to the sRGB profile, so that profile must stay open until the tag is
    // written below. The tag records the adaptation from D65 to D50, which goes with the D50 white
    // point written beside it.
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

// Overwrites four bytes in place, high byte first as ICC files need, so the buffer must already
// reach at + 4.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

void Append32(Bytes& bytes, std::uint32_t value)
{
    bytes.resize(bytes.size() + 4);
    Put32(bytes, bytes.size() - 4, value);
}

void AppendText(Bytes& bytes, const std::string& text)
{
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Packs four characters, the first in the high byte: "desc" gives 0x64657363. Shorter names need
// their padding space, as in "XYZ ".
std::uint32_t Signature(const char* text)
{
    return std::uint32_t(text[0]) << 24 | std::uint32_t(text[1]) << 16 | std::uint32_t(text[2]) << 8 | text[3];
}

struct TagData {
    const char* signature;
    Bytes data;
};

// textDescriptionType with the ASCII text only: empty Unicode and ScriptCode parts.
Bytes ShortDescription(const std::string& text)
{
    Bytes data;
    AppendText(data, "desc");
    Append32(data, 0);
    // The count includes the closing zero: "Tiny v2 gray" has 12 characters, so 13 is stored.
    Append32(data, static_cast<std::uint32_t>(text.size() + 1));
    AppendText(data, text);
    data.push_back(0);
    Append32(data, 0);                   // Unicode language
    Append32(data, 0);                   // Unicode count
    data.insert(data.end(), {0, 0, 0});  // ScriptCode code and count
    data.resize(data.size() + 67, 0);    // ScriptCode text
    return data;
}

Bytes Xyz(double X, double Y, double Z)
{
    Bytes data;
    AppendText(data, "XYZ ");
    Append32(data, 0);
    // Signed 16.16 fixed point, where the added half rounds values of zero or more to the nearest
    // step: 0.9505 * 65536 = 62291.97 is stored as 62292.
    for (double v : {X, Y, Z})
        Append32(data, static_cast<std::uint32_t>(static_cast<std::int32_t>(v * 65536.0 + 0.5)));
    return data;
}

std::vector<TagData> V2GrayTags()
{
    Bytes gamma;
    AppendText(gamma, "curv");
    Append32(gamma, 0);
    // A count of one makes the curve a single gamma value instead of a table: 0x0233 / 256 is
    // about 2.199.
    Append32(gamma, 1);
    gamma.insert(gamma.end(), {0x02, 0x33});  // 2.2 as u8Fixed8
    Bytes copyright;
    AppendText(copyright, "text");
    Append32(copyright, 0);
    AppendText(copyright, "No copyright");
    copyright.push_back(0);
    return {{"desc", ShortDescription("Tiny v2 gray")},
            {"wtpt", Xyz(0.9505, 1.0, 1.0891)},
            {"kTRC", gamma},
            {"cprt", copyright}};
}

// Header, tag table and tag data, each tag's data starting on a 4-byte
// boundary; `extra` entries follow the real ones in the table.
Bytes LayOut(const std::vector<TagData>& tags, const std::vector<TagEntry>& extra, std::vector<TagEntry>* table)
{
    Bytes bytes(128, 0);
    const std::size_t entries = tags.size() + extra.size();
    Append32(bytes, static_cast<std::uint32_t>(entries));
    // The whole table gets its room before any data is added: four tags and no extra entries put
    // the first data at 128 + 4 + 48 = 180.
    bytes.resize(bytes.size() + 12 * entries, 0);
    std::size_t entry = 132;
    for (const TagData& tag : tags) {
        // Aligned sizes stay as they are. The 103-byte description at 180 ends at 283, so the next
        // tag starts at 284; the padding is not counted in the tag's size.
        bytes.resize((bytes.size() + 3) / 4 * 4, 0);
        const TagEntry written{tag.signature, static_cast<std::uint32_t>(bytes.size()),
                               static_cast<std::uint32_t>(tag.data.size())};
        if (table)
            table->push_back(written);
        bytes.insert(bytes.end(), tag.data.begin(), tag.data.end());
        Put32(bytes, entry, Signature(written.signature));
        Put32(bytes, entry + 4, written.offset);
        Put32(bytes, entry + 8, written.size);
        entry += 12;
    }
    // Written exactly as given: no data is added for these entries, and they do not appear in
    // `table`.
    for (const TagEntry& e : extra) {
        Put32(bytes, entry, Signature(e.signature));
        Put32(bytes, entry + 4, e.offset);
        Put32(bytes, entry + 8, e.size);
        entry += 12;
    }
    // The size field holds the final length, so it has to be written after this last padding.
    bytes.resize((bytes.size() + 3) / 4 * 4, 0);
    Put32(bytes, 0, static_cast<std::uint32_t>(bytes.size()));
    Put32(bytes, 8, 0x02100000);  // version 2.1
    Put32(bytes, 12, Signature("mntr"));
    Put32(bytes, 16, Signature("GRAY"));
    Put32(bytes, 20, Signature("XYZ "));
    Put32(bytes, 36, Signature("acsp"));
    Put32(bytes, 68, 0x0000F6D6);  // D50 illuminant
    Put32(bytes, 72, 0x00010000);
    Put32(bytes, 76, 0x0000D32D);
    return bytes;
}

}  // namespace

Bytes V2GrayWithShortDescription()
{
    return LayOut(V2GrayTags(), {}, nullptr);
}

std::vector<TagEntry> V2GrayTagTable()
{
    // The signatures point at string literals, so the entries stay valid after the tags they came
    // from are gone.
    std::vector<TagEntry> table;
    LayOut(V2GrayTags(), {}, &table);
    return table;
}

Bytes V2GrayWithExtraTagEntry(const TagEntry& extra)
{
    return LayOut(V2GrayTags(), {extra}, nullptr);
}

Bytes Srgb()
{
    // The temporary owner lives to the end of the full expression, so the profile closes only
    // after Save has copied it.
    return Save(Own(cmsCreate_sRGBProfile()).get());
}

Bytes AdobeRgb()
{
    const cmsCIExyYTRIPLE primaries{{0.64, 0.33, 1.0}, {0.21, 0.71, 1.0}, {0.15, 0.06, 1.0}};
    std::unique_ptr<cmsToneCurve, decltype(&cmsFreeToneCurve)> gamma(cmsBuildGamma(nullptr, 563.0 / 256.0),
                                                                     cmsFreeToneCurve);
    // One curve serves all three channels; `gamma` stays its owner and frees it once.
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
