/*
 * Checks the conversion between wxString and the bytes of a stored record where those are UTF-8.
 * ToRecordText can be given a width in bytes and then keeps only whole characters that fit.
 * FromRecordText must accept bytes that are not valid UTF-8 and keep them recoverable, so that
 * reading a record and writing it again changes nothing.
 */
#include <gtest/gtest.h>

#include "framework/record_text.h"

TEST(RecordText, RoundTripsAndCutsOnCharacterBoundaries)
{
    const wxString text = wxString::FromUTF8("Farbr\xC3\xA4ume");  // 9 characters, 10 bytes
    EXPECT_EQ(FromRecordText(ToRecordText(text)), text);
    EXPECT_EQ(ToRecordText(text, 6), "Farbr") << "the two-byte character does not fit whole";
    EXPECT_EQ(ToRecordText(text, 7), "Farbr\xC3\xA4");
    EXPECT_EQ(ToRecordText("abc", 0), "");
    EXPECT_EQ(ToRecordText(wxString(2000, 'p'), 1023).size(), 1023u);
}

TEST(RecordText, AFullFieldOfWideCharactersIsCutToTheLongestWholePrefix)
{
    // A full field of two-byte characters: only half of them fit.
    const wxString wide(1023, wxUniChar(0xE9));
    // 511 characters take 1022 bytes. The one byte left of 1023 cannot hold another, so it stays
    // unused.
    EXPECT_EQ(ToRecordText(wide, 1023), ToRecordText(wxString(511, wxUniChar(0xE9))));

    // The literals are split before "b" because b is a hex digit and would be read as part of
    // \xAC. The characters end at bytes 1, 4, 5 and 9, so width 8 still gives only the first five
    // bytes.
    const wxString mixed = wxString::FromUTF8("a\xE2\x82\xAC"
                                              "b\xF0\x9F\x98\x80");  // 1+3+1+4 bytes
    for (const auto& [width, expected] :
         std::initializer_list<std::pair<std::size_t, const char*>>{{0, ""},
                                                                    {1, "a"},
                                                                    {3, "a"},
                                                                    {4, "a\xE2\x82\xAC"},
                                                                    {5,
                                                                     "a\xE2\x82\xAC"
                                                                     "b"},
                                                                    {8,
                                                                     "a\xE2\x82\xAC"
                                                                     "b"},
                                                                    {9,
                                                                     "a\xE2\x82\xAC"
                                                                     "b\xF0\x9F\x98\x80"}})
        EXPECT_EQ(ToRecordText(mixed, width), expected) << "width " << width;
}

TEST(RecordText, BytesThatAreNotUtf8SurviveTheWayThereAndBack)
{
    // Among these, \xED\xA0\x80 encodes a surrogate, \xC0\xAF is an overlong slash and
    // \xF4\xA2\xA2\xA2 lies above U+10FFFF. The last one is well formed, U+100080, and has to come
    // back as its own four bytes, not as a single one.
    for (const std::string& bytes : {std::string("caf\xE9"), std::string("/opt/\xD6l/bin"), std::string("\xFF\xFE"),
                                     std::string("mixed \xC3\xA4 and \xE4"),
                                     // forms a lenient decoder takes as one character
                                     std::string("\xFC\xA2\xA2\xA2\xA2\xA2x"), std::string("\xF4\xA2\xA2\xA2"),
                                     std::string("\xED\xA0\x80"), std::string("\xC0\xAF"),
                                     // a character that stands for a lone byte elsewhere
                                     std::string("\xF4\x80\x82\x80")}) {
        const wxString text = FromRecordText(bytes);
        // wxString::FromUTF8 gives an empty string for invalid input, which would lose the text;
        // this catches such a result.
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(ToRecordText(text), bytes);
    }
    EXPECT_EQ(FromRecordText("caf\xE9").Left(3), "caf") << "the valid part shows as it is";
}
