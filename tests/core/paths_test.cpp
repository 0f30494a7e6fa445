/*
 * Checks how the path of a manual page and the file name of a program are built. ManualPagePath
 * works from the bin folder unless SetManualFolder has named another folder; that choice lasts
 * from call to call, so the test that makes it also takes it back.
 */
#include <gtest/gtest.h>

#include "framework/doc_path.h"
#include "framework/executable_name.h"

TEST(ManualPagePath, IsTheDocFolderBesideTheBinFolder)
{
    struct Case {
        const char* bin;
        const char* expected;
    };
    // The last directory is replaced by doc, and a trailing slash does not count as one more
    // directory. An empty bin folder gives a relative path.
    const Case cases[] = {
        {"/opt/toolset/bin", "/opt/toolset/doc/dispcal.html"},
        {"/opt/toolset/bin/", "/opt/toolset/doc/dispcal.html"},
        {"/bin", "/doc/dispcal.html"},
        {"/", "/doc/dispcal.html"},  // no directory to remove
        {"", "doc/dispcal.html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ManualPagePath(c.bin, "dispcal.html").GetFullPath(wxPATH_UNIX), c.expected) << c.bin;
}

TEST(ManualPagePath, AChosenManualFolderTakesThePlaceOfTheDocFolder)
{
    struct Case {
        const char* manual;
        const char* expected;
    };
    const Case cases[] = {
        {"/usr/share/doc/tintra", "/usr/share/doc/tintra/dispcal.html"},
        {"/usr/share/doc/tintra/", "/usr/share/doc/tintra/dispcal.html"},
        {"", "/usr/doc/dispcal.html"},  // unset: beside the bin folder
    };
    for (const Case& c : cases) {
        SetManualFolder(c.manual);
        EXPECT_EQ(ManualPagePath("/usr/bin", "dispcal.html").GetFullPath(wxPATH_UNIX), c.expected) << c.manual;
    }
    // Reset here whatever the last case was, or later tests in the same process would get the
    // chosen folder.
    SetManualFolder("");
}

TEST(ExecutableName, FollowsThePlatformAndNamesTheFileInTheMessage)
{
#ifdef __WINDOWS__
    EXPECT_EQ(ExecutableFileName("dispcal"), "dispcal.exe");
#else
    EXPECT_EQ(ExecutableFileName("dispcal"), "dispcal");
    EXPECT_EQ(ExecutablePath("/opt/t bin", "colprof").GetFullPath(), "/opt/t bin/colprof");
#endif
    EXPECT_EQ(MissingExecutableMessage("dispcal"),
              "There is a problem finding Tintra bin folder or " + ExecutableFileName("dispcal"));
}
