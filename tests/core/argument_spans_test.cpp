/*
 * Checks how a command line is cut into byte ranges, one for each argument, and which of them are
 * kept whole for a given line width. The ranges are turned back into text before comparing, so a
 * failure shows the pieces and not offsets.
 */
#include "framework/argument_spans.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Pieces(const std::string& text, const std::vector<ByteSpan>& spans)
{
    std::vector<std::string> pieces;
    // The end is one past the last byte, so the difference is the length.
    for (const ByteSpan& span : spans)
        pieces.push_back(text.substr(span.begin, span.end - span.begin));
    return pieces;
}

}  // namespace

TEST(ArgumentSpans, SplitAtBlanksOutsideQuotes)
{
    struct Case {
        std::string text;
        std::vector<std::string> arguments;
    };
    // Quotes stay part of a piece, and a quoted blank does not split it.
    const Case cases[] = {
        {"", {}},
        {"dispcal", {"dispcal"}},
        {"dispcal -v -p0.50,0.50,1.0 -dinp", {"dispcal", "-v", "-p0.50,0.50,1.0", "-dinp"}},
        {"colprof -o\"my display\" \"two words\"", {"colprof", "-o\"my display\"", "\"two words\""}},
        {"  a \t b  ", {"a", "b"}},
        {"a \"\" b", {"a", "\"\"", "b"}},
        // A quote left open keeps the rest together, as the shell would.
        {"a \"open b c", {"a", "\"open b c"}},
        {"a b\"c d\"e f", {"a", "b\"c d\"e", "f"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pieces(c.text, ArgumentSpans(c.text)), c.arguments) << c.text;
}

TEST(ArgumentSpans, OnlyWhatALineHoldsIsKeptWhole)
{
    // "é" is two bytes but one character.
    const std::string text = "prog -dinp \"/a/long/path/name\" -é1234";
    // The last piece is 7 bytes but 6 characters, so it just fits; the quoted path, 19 characters
    // long, does not.
    EXPECT_EQ(Pieces(text, SpansToKeepWhole(text, 6)), (std::vector<std::string>{"prog", "-dinp", "-é1234"}));
    EXPECT_EQ(Pieces(text, SpansToKeepWhole(text, 4)), (std::vector<std::string>{"prog"}));
    EXPECT_EQ(SpansToKeepWhole(text, 100).size(), ArgumentSpans(text).size());
    EXPECT_TRUE(SpansToKeepWhole(text, 0).empty());
}
