/*
 * Pins where WithMnemonics puts the '&' that marks a label's key, and that VisibleText turns the
 * marked label back into the original. Each case hands over a whole group of labels, because a key
 * given to an earlier label is no longer free for a later one.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/mnemonics.h"

TEST(Mnemonics, EachLabelGetsAKeyOfItsOwnAndShowsAsWritten)
{
    struct Case {
        const char* what;
        std::vector<const char*> labels;  // UTF-8
        std::vector<const char*> marked;
    };
    // In the second case M goes to "Main" and U to "Misc Utilities"; "Mpplu" then gets P, and "Mu"
    // stays unmarked because both its letters are taken.
    const Case cases[] = {
        {"first letters", {"File", "Tintra", "Help"}, {"&File", "&Tintra", "&Help"}},
        {"another word's first letter, then any letter",
         {"Main Utilities", "Misc Utilities", "Mpplu", "Mu"},
         {"&Main Utilities", "Misc &Utilities", "M&pplu", "Mu"}},
        {"letters count alike in either case", {"dispcal", "Dispread"}, {"&dispcal", "D&ispread"}},
        {"digits too, not punctuation", {"a", "A1", "...", "a!"}, {"&a", "A&1", "...", "a!"}},
        {"an ampersand of the text is doubled", {"Black & White", "B&W"}, {"&Black && White", "B&&&W"}},
        {"the ellipsis is left alone",
         {"Open Working Folder\xE2\x80\xA6", "Open"},
         {"&Open Working Folder\xE2\x80\xA6", "O&pen"}},
    };
    for (const Case& c : cases) {
        std::vector<wxString> labels;
        for (const char* label : c.labels)
            labels.push_back(wxString::FromUTF8(label));
        std::vector<wxString> expected;
        for (const char* label : c.marked)
            expected.push_back(wxString::FromUTF8(label));
        const std::vector<wxString> marked = WithMnemonics(labels);
        EXPECT_EQ(marked, expected) << c.what;
        // A wrong count does not end the test above, so both sizes bound the index.
        for (std::size_t i = 0; i < marked.size() && i < labels.size(); ++i)
            EXPECT_EQ(VisibleText(marked[i]), labels[i]) << c.what;
    }
}
