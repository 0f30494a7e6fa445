/*
 * Checks line wrapping against a measure passed in by the caller, which makes the expected breaks
 * countable by hand.
 */
#include <gtest/gtest.h>
#include <wx/arrstr.h>

#include "framework/text_wrap.h"

TEST(TextWrap, BreaksAtBlanksAndBreaksOnlyTheWordsThatCannotFit)
{
    // One unit per character, as a fixed-width font measures.
    const auto measure = [](const wxString& text) { return int(text.length()); };
    struct Case {
        const char* what;
        const char* text;
        int width;
        const char* wrapped;
    };
    // Widths are inclusive: "defgh" fits in 5 and "/work/build/" in 12. A word too long for a line
    // breaks after a separator if it has one, otherwise at the width, so "abcdefghij" at 4 gives
    // pieces of 4, 4 and 2.
    const Case cases[] = {
        {"fits", "All 15 programs found.", 40, "All 15 programs found."},
        {"at blanks", "11 of 15 programs found; missing: dispread, logo2cgats.", 20,
         "11 of 15 programs\nfound; missing:\ndispread,\nlogo2cgats."},
        {"a word exactly as wide", "abc defgh", 5, "abc\ndefgh"},
        {"a path after its separators", "in /work/build/toolsim/doc.", 12, "in\n/work/build/\ntoolsim/doc."},
        {"a word with no separator", "abcdefghij", 4, "abcd\nefgh\nij"},
        {"line ends kept", "one line.\nand another one.", 10, "one line.\nand\nanother\none."},
        {"blanks run together", "a   b", 10, "a b"},
        {"empty", "", 10, ""},
    };
    for (const Case& c : cases) {
        const wxString wrapped = WrapText(c.text, c.width, measure);
        EXPECT_EQ(wrapped.utf8_string(), c.wrapped) << c.what;
        // The '\0' turns off wxSplit's escape character, so a backslash would not join two lines.
        for (const wxString& line : wxSplit(wrapped, '\n', '\0'))
            EXPECT_LE(measure(line), c.width) << c.what << ": " << line.utf8_string();
    }
}
