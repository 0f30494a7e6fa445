/*
 * Checks in a temporary folder that the bin folder survives a save and a load by a second settings
 * object, and that a path too long for its field is refused.
 */
#include <gtest/gtest.h>

#include "app/app_settings.h"
#include "support/temp_folder.h"

TEST(AppSettings, SavesTheBinFolderInAFileOf1032Bytes)
{
    TempFolder folder;
    AppSettings settings(folder.Path());
    EXPECT_FALSE(settings.FileExists());
    ASSERT_TRUE(settings.SetBinFolder("/opt/tintra/bin"));
    ASSERT_TRUE(settings.Save());

    const std::string bytes = folder.ReadFile("tintracms.cfg");
    ASSERT_EQ(bytes.size(), 1032u);
    // 0x0408 in little-endian order is 1032, the size of the file. The explicit length keeps the
    // zero bytes in the expected string.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x08\x04\0\0", 4));
    EXPECT_EQ(bytes.substr(4, 16), std::string("/opt/tintra/bin\0", 16));

    AppSettings again(folder.Path());
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.BinFolder(), "/opt/tintra/bin");
}

TEST(AppSettings, RefusesAPathTheFieldCannotHoldWhole)
{
    TempFolder folder;
    AppSettings settings(folder.Path());
    ASSERT_TRUE(settings.SetBinFolder("/kept"));
    // 1023 characters with the slash; one more is refused and leaves the earlier value.
    const wxString longest = "/" + wxString(1022, 'a');
    EXPECT_TRUE(AppSettings::FitsBinFolderField(longest));
    EXPECT_FALSE(settings.SetBinFolder(longest + "b"));
    EXPECT_EQ(settings.BinFolder(), "/kept");
    EXPECT_TRUE(settings.SetBinFolder(longest));
    EXPECT_EQ(settings.BinFolder(), longest);
}
