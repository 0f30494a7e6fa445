#pragma once

#include <string>

// A text as the simulator's JSON log writes it: quotes and backslashes (the
// separators of Windows paths) escaped.
inline std::string InJson(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out;
}
