/*
 * Reads a CGATS file through the IT8 parser of Little CMS and turns it into patches with device
 * values and, where measured, relative L*a*b*. ReadMeasurementFile loads the bytes and hands them
 * to ReadMeasurementText, which finds the columns by name, then reads row by row. Measurements are
 * first gathered as XYZ beside the patches, because the white they are scaled to can be chosen
 * only after the last row. Any problem ends the reading with a message and no file, so a caller
 * never gets a partly read one.
 */
#include "app/profile_check/measurement_file.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <lcms2.h>

#include "app/profile_info/lcms_handles.h"
#include "framework/file_read.h"

namespace {

// Spectral files of a few thousand patches stay well under this.
constexpr std::size_t kLargestFile = 64 * 1024 * 1024;

struct DeviceFamily {
    DeviceSpace space;
    std::vector<const char*> fields;
};

// The order of families is their priority: a file with complete RGB and CMYK columns is read as
// RGB. The order of the names within a family becomes the order of each patch's device values.
const std::vector<DeviceFamily>& DeviceFamilies()
{
    static const std::vector<DeviceFamily> families = {
        {DeviceSpace::Rgb, {"RGB_R", "RGB_G", "RGB_B"}},
        {DeviceSpace::Cmyk, {"CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K"}},
        {DeviceSpace::Cmy, {"CMY_C", "CMY_M", "CMY_Y"}},
        {DeviceSpace::Gray, {"GRAY_G"}},
    };
    return families;
}

// The order matters here and in kLabFields: the three values read are put into the Little CMS
// structures by position.
const std::vector<const char*> kXyzFields = {"XYZ_X", "XYZ_Y", "XYZ_Z"};
const std::vector<const char*> kLabFields = {"LAB_L", "LAB_A", "LAB_B"};

// The first problem Little CMS reports is the one that explains a failure.
void KeepFirstMessage(cmsContext context, cmsUInt32Number, const char* text)
{
    // The user data is the address of the string that ReadMeasurementText gave to
    // cmsCreateContext. Later messages find it filled and are dropped.
    auto* first = static_cast<std::string*>(cmsGetContextUserData(context));
    if (first && first->empty() && text)
        *first = text;
}

// Expects the rest of a sentence without its full stop, such as "is empty", and puts the quoted
// path in front.
wxString Problem(const wxString& path, const wxString& what)
{
    return wxString::Format("\"%s\" %s.", path, what);
}

wxString Joined(const std::vector<const char*>& names)
{
    wxString text;
    // Three names give "A, B and C", two give "A and B", and one stands alone.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + wxString(names[i]);
    return text;
}

// Where each field is, or -1.
std::vector<int> Columns(cmsHANDLE it8, const std::vector<const char*>& names)
{
    // The result has one entry for each name, in the same order; Missing relies on this to match
    // them by index.
    std::vector<int> columns;
    for (const char* name : names)
        columns.push_back(cmsIT8FindDataFormat(it8, name));
    return columns;
}

bool All(const std::vector<int>& columns)
{
    return std::all_of(columns.begin(), columns.end(), [](int c) { return c >= 0; });
}

// Any without All is how the reader recognises a set of fields that is only partly there.
bool Any(const std::vector<int>& columns)
{
    return std::any_of(columns.begin(), columns.end(), [](int c) { return c >= 0; });
}

// "lacks XYZ_Z" for a family found only in part.
wxString Missing(const std::vector<const char*>& names, const std::vector<int>& columns)
{
    std::vector<const char*> missing;
    for (std::size_t i = 0; i < names.size(); ++i)
        if (columns[i] < 0)
            missing.push_back(names[i]);
    return "lacks the field" + wxString(missing.size() > 1 ? "s " : " ") + Joined(missing);
}

// A measurement taken to the relative scale: the white to D50 with Y = 1.
Lab Relative(const cmsCIEXYZ& value, const cmsCIEXYZ& white)
{
    // Divides by the white's Y, which the caller has checked to be above zero. A patch with X, Y
    // and Z at half the white's comes to Y = 0.5 and L* of about 76; the white itself comes to L*
    // = 100 with a* and b* at 0.
    const cmsCIEXYZ scaled{value.X / white.Y, value.Y / white.Y, value.Z / white.Y};
    const cmsCIEXYZ source{white.X / white.Y, 1.0, white.Z / white.Y};
    // Starts as the scaled value, so that a failed adaptation leaves a defined colour to convert.
    cmsCIEXYZ adapted = scaled;
    cmsAdaptToIlluminant(&adapted, &source, cmsD50_XYZ(), &scaled);
    cmsCIELab lab;
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &adapted);
    return {lab.L, lab.a, lab.b};
}

// The device's own white: full light for RGB and grey, no ink for inks.
bool IsDeviceWhite(DeviceSpace space, const std::vector<double>& device)
{
    const double white = space == DeviceSpace::Cmyk || space == DeviceSpace::Cmy ? 0 : 100;
    // Every channel must be within 0.01 of the white value, so an RGB patch at 99.995 in each
    // still counts.
    return std::all_of(device.begin(), device.end(), [white](double v) { return std::fabs(v - white) < 0.01; });
}

// Takes the patch the measurements are relative to: the brightest of those
// that show the device's white, or the brightest of all when none does.
void TakeWhitePatch(MeasurementFile& file, const std::vector<cmsCIEXYZ>& measured)
{
    // Both are tracked in one pass, with measured[i] belonging to patches[i]. The strict
    // comparison keeps the earliest of equally bright patches. If the device's white measures Y =
    // 85 and some other patch 88, the one with 85 is taken.
    std::optional<std::size_t> white, brightest;
    for (std::size_t i = 0; i < measured.size(); ++i) {
        if (!brightest || measured[i].Y > measured[*brightest].Y)
            brightest = i;
        if (IsDeviceWhite(file.space, file.patches[i].device) && (!white || measured[i].Y > measured[*white].Y))
            white = i;
    }
    file.whiteIsTheDevicesWhite = white.has_value();
    file.whitePatch = white.value_or(brightest.value_or(0));
}

}  // namespace

wxString DeviceSpaceName(DeviceSpace space)
{
    switch (space) {
    case DeviceSpace::Cmyk:
        return "CMYK";
    case DeviceSpace::Cmy:
        return "CMY";
    case DeviceSpace::Gray:
        return "Gray";
    // Leaves the switch for the return at the end. With no default case, a compiler can warn when
    // a new space is not handled.
    case DeviceSpace::Rgb:
        break;
    }
    return "RGB";
}

MeasurementReadResult ReadMeasurementFile(const wxString& path)
{
    std::vector<unsigned char> bytes;
    wxString reason;
    if (!ReadWholeFile(path, kLargestFile, bytes, &reason))
        return {std::nullopt, Problem(path, "cannot be read: " + reason)};
    return ReadMeasurementText(bytes, path);
}

MeasurementReadResult ReadMeasurementText(const std::vector<unsigned char>& bytes, const wxString& path)
{
    if (bytes.empty())
        return {std::nullopt, Problem(path, "is empty, not a CGATS file")};
    std::string firstMessage;
    // Declared after the string it writes to and before the IT8 handle, so destruction runs in the
    // order handle, context, string.
    const ContextPtr context(cmsCreateContext(nullptr, &firstMessage));
    if (!context)
        return {std::nullopt, Problem(path, "cannot be read: Little CMS could not start")};
    // Must be in place before the load, or the parser's reason for refusing the text would not
    // reach firstMessage.
    cmsSetLogErrorHandlerTHR(context.get(), KeepFirstMessage);
    const It8Ptr it8(cmsIT8LoadFromMem(context.get(), bytes.data(), static_cast<cmsUInt32Number>(bytes.size())));
    if (!it8)
        return {std::nullopt,
                Problem(path,
                        firstMessage.empty() ? wxString("is not a CGATS file")
                                             : "is not a readable CGATS file: " + wxString(firstMessage).Trim())};
    cmsHANDLE h = it8.get();
    char** names = nullptr;
    const int fieldCount = cmsIT8EnumDataFormat(h, &names);
    if (fieldCount <= 0)
        return {std::nullopt, Problem(path, "is not a CGATS file: it holds no table of data")};

    MeasurementFile file;
    file.path = path;
    file.sheetType = wxString(cmsIT8GetSheetType(h)).Trim();

    std::vector<int> device;
    for (const DeviceFamily& family : DeviceFamilies()) {
        const std::vector<int> columns = Columns(h, family.fields);
        if (All(columns)) {
            file.space = family.space;
            device = columns;
            for (const char* name : family.fields)
                file.deviceFields.push_back(name);
            break;
        }
        // A family found in part ends the reading rather than letting a later one match: RGB_R and
        // RGB_G alone give "lacks the field RGB_B of its device values".
        if (Any(columns))
            return {std::nullopt, Problem(path, Missing(family.fields, columns) + " of its device values")};
    }
    if (device.empty())
        return {std::nullopt,
                Problem(path,
                        "lacks the device values: it has none of the fields RGB_R, CMYK_C, "
                        "CMY_C or GRAY_G")};

    const std::vector<int> xyz = Columns(h, kXyzFields);
    const std::vector<int> lab = Columns(h, kLabFields);
    if (Any(xyz) && !All(xyz))
        return {std::nullopt, Problem(path, Missing(kXyzFields, xyz) + " of its XYZ measurements")};
    // Incomplete L*a*b* columns matter only when XYZ is not there to be used instead.
    if (!All(xyz) && Any(lab) && !All(lab))
        return {std::nullopt, Problem(path, Missing(kLabFields, lab) + " of its L*a*b* measurements")};
    // XYZ wins when both are complete. With neither, this refers to columns that were not found,
    // measuredAs stays empty and the file counts as a target.
    const std::vector<int>& measured = All(xyz) ? xyz : lab;
    if (All(measured))
        file.measuredAs = All(xyz) ? "XYZ" : "L*a*b*";
    const int idColumn = cmsIT8FindDataFormat(h, "SAMPLE_ID");

    // A negative count is taken as no rows.
    const int rows = std::max(0, static_cast<int>(cmsIT8GetPropertyDbl(h, "NUMBER_OF_SETS")));
    std::vector<cmsCIEXYZ> absolute;
    for (int row = 0; row < rows; ++row) {
        MeasuredPatch patch;
        const char* id = idColumn >= 0 ? cmsIT8GetDataRowCol(h, row, idColumn) : nullptr;
        patch.id = id ? wxString::FromUTF8(id) : wxString::Format("%d", row + 1);
        // Returns an empty string on success and the whole message otherwise. ToCDouble expects a
        // decimal dot in any locale and refuses trailing characters, so "12.5x" is an error.
        const auto value = [&](int column, const wxString& field, double& number) {
            const char* text = cmsIT8GetDataRowCol(h, row, column);
            if (text && wxString(text).ToCDouble(&number))
                return wxString();
            return Problem(path,
                           wxString::Format("gives patch %s a %s of \"%s\", which is not a number", patch.id, field,
                                            text ? wxString::FromUTF8(text) : wxString()));
        };
        for (std::size_t c = 0; c < device.size(); ++c) {
            double number = 0;
            if (const wxString error = value(device[c], file.deviceFields[c], number); !error.empty())
                return {std::nullopt, error};
            patch.device.push_back(number);
        }
        if (file.Measured()) {
            double v[3];
            for (int k = 0; k < 3; ++k)
                if (const wxString error = value(measured[k], (All(xyz) ? kXyzFields : kLabFields)[k], v[k]);
                    !error.empty())
                    return {std::nullopt, error};
            cmsCIEXYZ XYZ{v[0], v[1], v[2]};
            // L*a*b* becomes XYZ so that choosing the white and scaling work on one form. L* = 100
            // gives Y = 1 here, while XYZ in a file may run to 100; the difference cancels when
            // Relative divides by the white.
            if (!All(xyz)) {
                const cmsCIELab fromFile{v[0], v[1], v[2]};
                cmsLab2XYZ(cmsD50_XYZ(), &XYZ, &fromFile);
            }
            absolute.push_back(XYZ);
        }
        file.patches.push_back(std::move(patch));
    }
    if (file.Measured() && !file.patches.empty()) {
        TakeWhitePatch(file, absolute);
        const std::size_t white = file.whitePatch;
        // Written as a negated comparison so that a Y that is not a number is refused along with
        // zero and negative ones. Relative divides by this value.
        if (!(absolute[white].Y > 0))
            return {std::nullopt, Problem(path, "has no patch brighter than black to take as its white")};
        for (std::size_t i = 0; i < file.patches.size(); ++i)
            file.patches[i].lab = Relative(absolute[i], absolute[white]);
    }
    return {std::move(file), {}};
}
