// colprof's result: a real ICC display profile made with Little CMS. From a
// measurement file it is fitted to the measurements; without one its
// figures follow colprof's arguments (see README.md).
#pragma once

#include <string>
#include <vector>

#include "toolsim_cgats.h"

namespace toolsim {

// The profile's bytes for colprof's arguments (argv[0] first); `name` is
// the output name, the description when no -D is given. Empty on failure.
std::string DisplayProfile(const std::vector<std::string>& args, const std::string& name);

// A matrix/curves profile fitted to RGB measurements by least squares: the
// primaries' XYZ and one gamma per channel; the white is the three
// primaries together. Texts as for DisplayProfile. Empty when the set is not
// RGB, not measured, or too small or too odd to fit.
std::string FittedProfile(const PatchSet& measurements, const std::vector<std::string>& args, const std::string& name);

}  // namespace toolsim
