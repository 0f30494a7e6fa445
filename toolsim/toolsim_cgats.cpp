/*
 * Turns a patch set into CGATS text and reads such text back, using Little CMS's IT8 tables both
 * ways. DeviceFields ties the two together: the writer names its columns from it, and the reader
 * tries the same names to find out which colorants a file holds. Writing keeps a fixed order of
 * counts, column names, number format and cells, because later calls depend on earlier ones.
 * Failure comes back as an empty string or an empty optional.
 */
#include "toolsim_cgats.h"

#include <algorithm>
#include <fstream>
#include <memory>

#include <lcms2.h>

namespace toolsim {
namespace {

struct It8Closer {
    void operator()(void* handle) const { cmsIT8Free(handle); }
};
using It8Ptr = std::unique_ptr<void, It8Closer>;

const char* const kXyzFields[] = {"XYZ_X", "XYZ_Y", "XYZ_Z"};
const char* const kLabFields[] = {"LAB_L", "LAB_A", "LAB_B"};

const char* ColourRep(Colorants colorants)
{
    switch (colorants) {
    case Colorants::Gray:
        return "G";
    case Colorants::Cmy:
        return "CMY";
    case Colorants::Cmyk:
        return "CMYK";
    case Colorants::Rgb:
        break;
    }
    return "RGB";
}

// The columns of `names`, or none when one of them is missing.
std::optional<std::vector<int>> Columns(cmsHANDLE it8, const std::vector<std::string>& names)
{
    // The result follows the order of `names`, not of the file, so index 0 of an XYZ lookup is X
    // even where the file lists Z first.
    std::vector<int> columns;
    for (const std::string& name : names) {
        const int column = cmsIT8FindDataFormat(it8, name.c_str());
        if (column < 0)
            return std::nullopt;
        columns.push_back(column);
    }
    return columns;
}

}  // namespace

std::vector<std::string> DeviceFields(Colorants colorants)
{
    switch (colorants) {
    case Colorants::Gray:
        return {"GRAY_G"};
    case Colorants::Cmy:
        return {"CMY_C", "CMY_M", "CMY_Y"};
    case Colorants::Cmyk:
        return {"CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K"};
    case Colorants::Rgb:
        break;
    }
    return {"RGB_R", "RGB_G", "RGB_B"};
}

std::string PatchSetText(const PatchSet& set, const std::string& originator)
{
    const It8Ptr it8(cmsIT8Alloc(nullptr));
    if (!it8)
        return {};
    cmsHANDLE h = it8.get();
    std::vector<std::string> fields{"SAMPLE_ID"};
    for (const std::string& field : DeviceFields(set.colorants))
        fields.push_back(field);
    std::string rep = ColourRep(set.colorants);
    // A measured RGB set has seven fields, SAMPLE_ID, three device values and XYZ, and the
    // representation "RGB_XYZ".
    if (set.measured) {
        fields.insert(fields.end(), std::begin(kXyzFields), std::end(kXyzFields));
        rep += "_XYZ";
    }
    cmsIT8SetSheetType(h, set.measured ? "CTI3" : "CTI1");
    cmsIT8SetPropertyStr(h, "DESCRIPTOR", set.measured ? "Simulated display measurements" : "Simulated target");
    cmsIT8SetPropertyStr(h, "ORIGINATOR", originator.c_str());
    cmsIT8SetPropertyStr(h, "COLOR_REP", rep.c_str());
    // Both counts must be set before the column names and cells, since Little CMS sizes its arrays
    // from them.
    cmsIT8SetPropertyDbl(h, "NUMBER_OF_FIELDS", static_cast<double>(fields.size()));
    cmsIT8SetPropertyDbl(h, "NUMBER_OF_SETS", static_cast<double>(set.patches.size()));
    for (std::size_t i = 0; i < fields.size(); ++i)
        cmsIT8SetDataFormat(h, static_cast<int>(i), fields[i].c_str());
    // Cells become text as they are stored, so the format has to be set before them; set after the
    // counts, it leaves those without decimals.
    cmsIT8DefineDblFormat(h, "%.5f");
    for (std::size_t row = 0; row < set.patches.size(); ++row) {
        const Patch& patch = set.patches[row];
        const int r = static_cast<int>(row);
        cmsIT8SetDataRowCol(h, r, 0, std::to_string(row + 1).c_str());
        // The running column puts XYZ right behind the device values, at 4 to 6 for RGB, so a
        // patch needs exactly as many device values as DeviceFields gives names.
        int column = 1;
        for (const double value : patch.device)
            cmsIT8SetDataRowColDbl(h, r, column++, value);
        if (set.measured)
            for (const double value : {patch.X, patch.Y, patch.Z})
                cmsIT8SetDataRowColDbl(h, r, column++, value);
    }
    // The first call has no buffer and just reports the size needed; the second fills a buffer of
    // that size.
    cmsUInt32Number size = 0;
    if (!cmsIT8SaveToMem(h, nullptr, &size) || size == 0)
        return {};
    std::string text(size, '\0');
    if (!cmsIT8SaveToMem(h, text.data(), &size))
        return {};
    // The size counts the terminating zero.
    text.resize(std::min<std::size_t>(text.find('\0'), text.size()));
    return text;
}

std::optional<PatchSet> ReadPatchSet(const std::string& path)
{
    {
        std::ifstream probe(path, std::ios::binary);
        if (!probe)
            return std::nullopt;
    }
    const It8Ptr it8(cmsIT8LoadFromFile(nullptr, path.c_str()));
    if (!it8)
        return std::nullopt;
    cmsHANDLE h = it8.get();
    PatchSet set;
    std::optional<std::vector<int>> device;
    // The first kind with all its columns present wins, so a file with both RGB and CMYK values is
    // read as RGB.
    for (const Colorants colorants : {Colorants::Rgb, Colorants::Cmyk, Colorants::Cmy, Colorants::Gray}) {
        device = Columns(h, DeviceFields(colorants));
        if (device) {
            set.colorants = colorants;
            break;
        }
    }
    if (!device)
        return std::nullopt;
    const auto xyz = Columns(h, {std::begin(kXyzFields), std::end(kXyzFields)});
    const auto lab = xyz ? std::nullopt : Columns(h, {std::begin(kLabFields), std::end(kLabFields)});
    // Without XYZ or L*a*b* the set counts as a target, and its patches keep XYZ at 0.
    set.measured = xyz || lab;
    const int rows = static_cast<int>(cmsIT8GetPropertyDbl(h, "NUMBER_OF_SETS"));
    for (int row = 0; row < rows; ++row) {
        Patch patch;
        for (const int column : *device)
            patch.device.push_back(cmsIT8GetDataRowColDbl(h, row, column));
        if (xyz) {
            patch.X = cmsIT8GetDataRowColDbl(h, row, (*xyz)[0]);
            patch.Y = cmsIT8GetDataRowColDbl(h, row, (*xyz)[1]);
            patch.Z = cmsIT8GetDataRowColDbl(h, row, (*xyz)[2]);
        } else if (lab) {
            const cmsCIELab value{cmsIT8GetDataRowColDbl(h, row, (*lab)[0]), cmsIT8GetDataRowColDbl(h, row, (*lab)[1]),
                                  cmsIT8GetDataRowColDbl(h, row, (*lab)[2])};
            cmsCIEXYZ result;
            // Little CMS returns XYZ with white at Y = 1, so L* = 100 gives Y = 1 and is stored as
            // 100.
            cmsLab2XYZ(cmsD50_XYZ(), &result, &value);
            patch.X = result.X * 100;
            patch.Y = result.Y * 100;
            patch.Z = result.Z * 100;
        }
        set.patches.push_back(std::move(patch));
    }
    return set;
}

}  // namespace toolsim
