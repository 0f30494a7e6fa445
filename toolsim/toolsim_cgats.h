// The simulator's targets and measurements as CGATS text files, written and
// read with Little CMS's IT8 functions, the way the real programs pass them
// from one step to the next.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace toolsim {

// One patch: device values 0..100 in the set's channel order and, once
// measured, its XYZ (white Y = 100).
struct Patch {
    std::vector<double> device;
    double X = 0, Y = 0, Z = 0;
};

// The colorant kinds the simulator knows, by their CGATS field prefix.
enum class Colorants { Gray, Rgb, Cmy, Cmyk };

struct PatchSet {
    Colorants colorants = Colorants::Rgb;
    std::vector<Patch> patches;
    bool measured = false;  // XYZ filled in
};

// The fields of the device values ("RGB_R", "RGB_G", "RGB_B", ...).
std::vector<std::string> DeviceFields(Colorants colorants);

// The text of a target (sheet "CTI1") or, once measured, of a measurement
// file (sheet "CTI3", with XYZ). Empty when Little CMS cannot make it.
std::string PatchSetText(const PatchSet& set, const std::string& originator);

// Reads a target or measurement file written by any CGATS writer. XYZ is
// taken when present, else L*a*b* (D50) converted to XYZ. None when the file
// is missing, not CGATS, or lacks device values.
std::optional<PatchSet> ReadPatchSet(const std::string& path);

}  // namespace toolsim
