/*
 * Checks two short texts: a folder with the home part shortened, and a summary of a toolset check.
 * Both are compared through tables of inputs and expected strings.
 */
#include <gtest/gtest.h>

#include "app/status_line.h"

TEST(StatusLine, TheHomeFolderShowsAsTilde)
{
    struct Case {
        const char* folder;
        const char* home;
        const char* shown;
    };
    // Home must match whole path components, so "/home/anna" is not inside "/home/ann". An empty
    // home or "/" shortens nothing, and on Windows the folder stays as it is.
    const Case cases[] = {
#ifdef _WIN32
        {"C:\\Users\\ann", "C:\\Users\\ann", "C:\\Users\\ann"},
        {"C:\\Users\\ann\\jobs\\printer", "C:\\Users\\ann", "C:\\Users\\ann\\jobs\\printer"},
        {"D:\\jobs", "C:\\Users\\ann", "D:\\jobs"},
#else
        {"/home/ann", "/home/ann", "~"},
        {"/home/ann", "/home/ann/", "~"},
        {"/home/ann/jobs/printer", "/home/ann", "~/jobs/printer"},
        {"/home/anna/jobs", "/home/ann", "/home/anna/jobs"},
        {"/srv/jobs", "/home/ann", "/srv/jobs"},
        {"/srv/jobs", "", "/srv/jobs"},
        {"/srv/jobs", "/", "/srv/jobs"},
#endif
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShownFolder(c.folder, c.home), c.shown) << c.folder << " with home " << c.home;
}

TEST(StatusLine, TheToolsetInAFewWords)
{
    ToolsetCheck none;
    ToolsetCheck all;
    all.folderExists = true;
    // The brief text depends on how many programs were found, so fifteen equal names will do.
    all.found.assign(15, "dispcal");
    ToolsetCheck some = all;
    some.found.resize(13);
    // An existing folder without programs reads "0 of 15", unlike a folder that is not there.
    ToolsetCheck empty;
    empty.folderExists = true;
    struct Case {
        const char* bin;
        ToolsetCheck check;
        const char* brief;
    };
    const Case cases[] = {
        {"", none, "No bin folder"},
        {"/gone/bin", none, "Bin folder not found"},
        {"/opt/tintra/bin", all, "15 of 15 programs"},
        {"/opt/tintra/bin", some, "13 of 15 programs"},
        {"/home/ann", empty, "0 of 15 programs"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolsetInBrief(c.bin, c.check), c.brief) << c.brief;
}
