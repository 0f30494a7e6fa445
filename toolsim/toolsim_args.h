// Reading the simulated programs' arguments.
#pragma once

#include <string>
#include <vector>

namespace toolsim {

// The option's value when an argument starts with it; the last one counts.
inline std::string LastValue(const std::vector<std::string>& args, const std::string& option,
                             const std::string& otherwise)
{
    std::string value = otherwise;
    for (std::size_t i = 1; i < args.size(); ++i)
        if (args[i].compare(0, option.size(), option) == 0)
            value = args[i].substr(option.size());
    return value;
}

}  // namespace toolsim
