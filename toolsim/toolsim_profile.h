// colprof's result: a real ICC display profile made with Little CMS, whose
// figures follow colprof's arguments (see README.md).
#pragma once

#include <string>
#include <vector>

namespace toolsim {

// The profile's bytes for colprof's arguments (argv[0] first); `name` is
// the output name, the description when no -D is given. Empty on failure.
std::string DisplayProfile(const std::vector<std::string>& args, const std::string& name);

}  // namespace toolsim
