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

TEST(RecordText, BytesThatAreNotUtf8StillShow)
{
    EXPECT_EQ(FromRecordText("caf\xE9"), wxString::FromUTF8("caf\xC3\xA9"));
}
