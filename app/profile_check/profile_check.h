#pragma once

#include <optional>
#include <vector>

#include <wx/string.h>

#include "app/profile_check/colour_difference.h"
#include "app/profile_check/delta_statistics.h"
#include "app/profile_check/measurement_file.h"

// One patch checked: what the profile predicts for its device values and
// how far that lies from what was measured.
struct PatchCheck {
    Lab predicted;
    double deltaE76 = 0;
    double deltaE00 = 0;
};

// A profile checked against a measurement file, patch by patch.
struct CheckResult {
    wxString profilePath;
    wxString profileName;             // its description, or its file's name
    std::vector<PatchCheck> patches;  // in the file's order
    DeltaSummary deltaE00, deltaE76;
    Histogram histogram;  // of ΔE00

    // The patches' places, worst ΔE00 first (ties in reading order).
    std::vector<std::size_t> WorstFirst() const;
};

// Either the result or a message saying why the check cannot be made.
struct CheckOutcome {
    std::optional<CheckResult> result;
    wxString error;
};

// Reads the profile and predicts every patch of the file through it: device
// to PCS, relative colorimetric, by Little CMS. The profile must be a device
// profile for the file's device values, and the file must hold measurements.
CheckOutcome CheckProfile(const wxString& profilePath, const MeasurementFile& file);
