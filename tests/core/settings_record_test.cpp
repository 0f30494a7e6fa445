/*
 * Checks that a fixed-size byte record keeps integers, floats and text at given offsets, low byte
 * first. Values go in and come out through field descriptors, while Data() shows the raw bytes
 * behind them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/settings_record.h"

TEST(SettingsRecord, StartsZeroedAndStoresLittleEndianIntegers)
{
    SettingsRecord record(16);
    EXPECT_EQ(record.Get(IntField{4}), 0);
    record.Set(IntField{4}, 0x01020304);
    record.Set(IntField{8}, -2);
    const unsigned char* b = record.Data();
    EXPECT_EQ((std::vector<int>{b[4], b[5], b[6], b[7]}), (std::vector<int>{4, 3, 2, 1}));
    // In two's complement -2 is 0xFFFFFFFE, so the low byte 0xfe comes first.
    EXPECT_EQ((std::vector<int>{b[8], b[9], b[10], b[11]}), (std::vector<int>{0xfe, 0xff, 0xff, 0xff}));
    EXPECT_EQ(record.Get(IntField{8}), -2);
}

TEST(SettingsRecord, StoresRealsAsLittleEndianIeeeFloats)
{
    SettingsRecord record(8);
    record.Set(RealField{4}, 0.5f);  // 0x3F000000
    const unsigned char* b = record.Data();
    EXPECT_EQ((std::vector<int>{b[4], b[5], b[6], b[7]}), (std::vector<int>{0, 0, 0, 0x3f}));
    EXPECT_EQ(record.Get(RealField{4}), 0.5f);
}

TEST(SettingsRecord, TextIsCutToItsFieldAndTheRestZeroed)
{
    SettingsRecord record(4 + 8 + 4);
    // A guard in bytes 12 to 15, right behind the text field's bytes 4 to 11.
    record.Set(IntField{12}, 0x7f7f7f7f);
    const TextField field{4, 8};
    record.Set(field, "abcdefghijkl");
    EXPECT_EQ(record.Get(field), "abcdefg");
    EXPECT_EQ(record.Data()[11], 0) << "the last byte of the field stays the terminator";
    EXPECT_EQ(record.Get(IntField{12}), 0x7f7f7f7f) << "nothing is written past the field";

    // The shorter text must also clear the "cdefg" left by the previous one.
    record.Set(field, "ab");
    for (int i = 6; i < 12; ++i)
        EXPECT_EQ(record.Data()[i], 0) << "byte " << i;
}

TEST(SettingsRecord, UnterminatedTextIsReadAsWidthLessOneBytes)
{
    SettingsRecord record(4 + 8 + 4);
    std::memset(record.Data() + 4, 'x', 12);  // no zero in the field, none after it
    EXPECT_EQ(record.Get(TextField{4, 8}), "xxxxxxx");
}

TEST(SettingsRecord, FieldsOutsideTheRecordAreRefused)
{
    SettingsRecord record(8);
    // 6 + 4 = 10 runs past the 8 bytes; the text field below ends at 9.
    EXPECT_THROW(record.Get(IntField{6}), std::out_of_range);
    EXPECT_THROW(record.Set(TextField{4, 5}, "x"), std::out_of_range);
    // Width zero is refused although offset 4 is inside.
    EXPECT_THROW(record.Get(TextField{4, 0}), std::out_of_range);
    EXPECT_THROW(SettingsRecord(2), std::invalid_argument);
}
