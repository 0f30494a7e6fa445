#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "app/profile_info/chromaticity.h"

// What the profile window shows of one ICC profile, read with Little CMS.
struct ProfileInfo {
    struct Tag {
        wxString signature;        // four characters, trailing blanks kept
        std::uint32_t offset = 0;  // as the tag table gives them
        std::uint32_t size = 0;
        bool damaged = false;  // its data lie (partly) outside the profile
    };
    struct Primary {
        wxString name;  // "Red", "Green", "Blue"
        Xyz XYZ;
        XyPoint xy;
    };
    struct ToneCurve {
        wxString channel;             // "Red", ..., "Gray"
        std::vector<double> samples;  // output for inputs spread evenly over 0..1
        double gamma = -1;            // the gamma that fits it, -1 when none does
    };

    wxString path;
    wxString description, manufacturer, model, copyright;  // empty when absent
    wxString deviceClass;                                  // "Display (mntr)"
    wxString colourSpace;                                  // "RGB", "CMYK", ...
    wxString connectionSpace;                              // "XYZ" or "Lab"
    wxString version;                                      // "4.3.0"
    wxString renderingIntent;
    wxString created;  // "2024-05-01 10:20:30", empty when not set
    std::uint64_t size = 0;
    std::vector<Tag> tags;

    // The device's white: the media white point, taken back through the
    // profile's chromatic adaptation when it has one (a display profile
    // stores D50 there and its own white only by way of that adaptation).
    Xyz whitePoint;
    XyPoint whiteXy;
    double cct = 0;                       // kelvin; 0 when the point lies outside the range it is defined for
    std::optional<Xyz> storedWhitePoint;  // the tag as written, when present
    bool adapted = false;                 // a chromatic adaptation tag was applied

    std::vector<Primary> primaries;  // RGB profiles only: colorants, or the corners of a table
    XyPolygon gamut;                 // empty when the profile describes no device gamut
    wxString gamutKind;              // how the gamut was found, or why there is none
    std::vector<ReferenceFigures> references;
    std::vector<ToneCurve> curves;
};

// Either the profile or a message naming the file and saying what is wrong.
struct ProfileReadResult {
    std::optional<ProfileInfo> info;
    wxString error;
};

ProfileReadResult ReadProfileFile(const wxString& path);
ProfileReadResult ReadProfileBytes(const std::vector<unsigned char>& bytes, const wxString& path);
