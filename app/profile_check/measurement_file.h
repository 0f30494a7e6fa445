#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "app/profile_check/colour_difference.h"

// The device values a target or measurement file carries.
enum class DeviceSpace { Rgb, Cmyk, Cmy, Gray };

// One patch as the file gives it.
struct MeasuredPatch {
    wxString id;                 // SAMPLE_ID, or the patch's place when the file has none
    std::vector<double> device;  // 0..100, in the order of the file's device fields
    // The measurement relative to the file's white (the brightest patch of
    // the device's white, or the brightest of all when the file has no such
    // patch), taken to D50 and L* = 100, the way a profile's relative
    // colorimetric intent sees colours. None in a target.
    std::optional<Lab> lab;
};

// A target (.ti1, .ti2) or measurement file (.ti3) read through Little CMS.
struct MeasurementFile {
    wxString path;
    wxString sheetType;  // "CTI1", "CTI3", ... as the file names it
    DeviceSpace space = DeviceSpace::Rgb;
    std::vector<wxString> deviceFields;  // "RGB_R", "RGB_G", "RGB_B", ...
    wxString measuredAs;                 // "XYZ" or "L*a*b*"; empty for a target
    std::vector<MeasuredPatch> patches;
    // The patch a measurement file's measurements are relative to, and
    // whether its device values are the device's white: when no patch's are,
    // the brightest patch of all stands in, which a user must be told.
    std::size_t whitePatch = 0;
    bool whiteIsTheDevicesWhite = false;

    bool Measured() const { return !measuredAs.empty(); }
};

// Either the file or a message naming it and saying what is wrong or missing.
struct MeasurementReadResult {
    std::optional<MeasurementFile> file;
    wxString error;
};

MeasurementReadResult ReadMeasurementFile(const wxString& path);
// The same for a file's bytes already in memory; `path` names it in messages.
MeasurementReadResult ReadMeasurementText(const std::vector<unsigned char>& bytes, const wxString& path);

// "RGB", "CMYK", "CMY" or "Gray".
wxString DeviceSpaceName(DeviceSpace space);
