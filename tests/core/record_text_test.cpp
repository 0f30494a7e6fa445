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
    // A field of bytes that are not UTF-8 shows one character per byte, each
    // stored back as two bytes: only half of them fit again.
    const std::string stored(1023, '\xE9');
    const std::string back = ToRecordText(FromRecordText(stored), 1023);
    EXPECT_EQ(back.size(), 1022u);
    EXPECT_EQ(FromRecordText(back), wxString(511, wxUniChar(0xE9)));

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

TEST(RecordText, BytesThatAreNotUtf8StillShow)
{
    EXPECT_EQ(FromRecordText("caf\xE9"), wxString::FromUTF8("caf\xC3\xA9"));
}
