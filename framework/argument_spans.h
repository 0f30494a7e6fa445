#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where one argument of a command's display text lies: bytes [begin, end).
struct ByteSpan {
    std::size_t begin = 0;
    std::size_t end = 0;

    bool operator==(const ByteSpan& other) const { return begin == other.begin && end == other.end; }
};

// The arguments of a display text (UTF-8), as a shell would split it: at
// blanks outside double quotes, so that a quoted name with blanks is one.
std::vector<ByteSpan> ArgumentSpans(const std::string& text);

// The arguments that a line of so many characters can hold whole, so that a
// preview can keep each of them on one line; a longer one (a long path) has
// to break somewhere, or its end could not be seen.
std::vector<ByteSpan> SpansToKeepWhole(const std::string& text, std::size_t charactersPerLine);
