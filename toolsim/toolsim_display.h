// The simulated display every reading program measures, and the targets
// targen makes for it (see README.md).
#pragma once

#include <string>
#include <vector>

#include "toolsim_cgats.h"

namespace toolsim {

// The display's fixed figures: the xy chromaticities of its primaries and
// white, the exponent of its tone curve, its black as a share of white, and
// the size of the measuring noise as a share of each value.
struct SimulatedDisplay {
    // A wide-gamut panel: its greens and reds reach well past sRGB's.
    static constexpr double kRed[2] = {0.685, 0.310};
    static constexpr double kGreen[2] = {0.205, 0.715};
    static constexpr double kBlue[2] = {0.150, 0.050};
    static constexpr double kWhite[2] = {0.3127, 0.3290};
    static constexpr double kGamma = 2.2;
    static constexpr double kBlack = 0.0015;
    static constexpr double kNoise = 0.002;
};

// Measures every patch of the set on the simulated display: XYZ scaled so
// that its white has Y = 100, with noise that depends only on the patch's
// place in the set, so that two runs measure alike. Ink colorants are shown
// through a simple conversion to RGB.
void Measure(PatchSet& set);

// The target targen's arguments ask for (argv[0] first): colorants from -d,
// then -e white patches, -s steps per channel, -g grey steps, -m grid
// steps per channel and -f patches spread over the device space, in that
// order. With no count given, a grid of 4 steps per channel. Empty with
// `error` set when the counts are not sensible.
PatchSet MakeTarget(const std::vector<std::string>& args, std::string& error);

}  // namespace toolsim
