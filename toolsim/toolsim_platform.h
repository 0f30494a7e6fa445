// The few things the simulator needs from the operating system, kept apart so
// the rest of it stays plain standard C++.
#pragma once

#include <string>

namespace toolsim {

// Appends `data` to `path` in one write, so lines from programs running at the
// same time never interleave. On failure returns false and sets `error`.
bool appendWhole(const std::string& path, const std::string& data, std::string& error);

// Prints `prompt` to stdout and reads one key from the controlling terminal
// without echo or waiting for Enter, the way the real programs ask to go on.
// Returns false with `error` set when there is no terminal to read from.
bool promptKey(const std::string& prompt, char& key, std::string& error);

}  // namespace toolsim
