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

TEST(RecordText, BytesThatAreNotUtf8SurviveTheWayThereAndBack)
{
    for (const std::string& bytes : {std::string("caf\xE9"), std::string("/opt/\xD6l/bin"), std::string("\xFF\xFE"),
                                     std::string("mixed \xC3\xA4 and \xE4")}) {
        const wxString text = FromRecordText(bytes);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(ToRecordText(text), bytes);
    }
    EXPECT_EQ(FromRecordText("caf\xE9").Left(3), "caf") << "the valid part shows as it is";
}
