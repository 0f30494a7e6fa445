/*
 * Checks the list of recently used working folders: how Use orders and limits it, how it is kept
 * in a file, and how it finds the newest folder still there. Entries go in through Use, out to
 * disk through Save and back through Load, while FromText applies the same rules to a text without
 * a file. Spelled and Folders turn the POSIX paths of the tables into the system's own, so one
 * table serves every platform.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/recent_folders.h"
#include "framework/record_text.h"
#include "support/temp_folder.h"

namespace {

// A folder as this system spells it: "/jobs/a" here, "C:\jobs\a" on Windows.
std::string Spelled(std::string posix)
{
#ifdef _WIN32
    // Only absolute paths get a drive. "jobs/b" and "" pass through unchanged, since the cases
    // that use them need a relative and an empty path.
    if (!posix.empty() && posix[0] == '/') {
        std::replace(posix.begin(), posix.end(), '/', '\\');
        posix = "C:" + posix;
    }
#endif
    return posix;
}

std::vector<wxString> Folders(std::initializer_list<const char*> names)
{
    std::vector<wxString> folders;
    for (const char* name : names)
        folders.push_back(Spelled(name));
    return folders;
}

// The damaged files below start with this line where the heading is not what is being tested, so
// that the fault named in the case is the reason for the empty list.
const std::string kHeader = "# Tintra CMS GUI: working folders, newest first\n";

}  // namespace

TEST(RecentFolders, NewestFirstEachFolderOnceAndAtMostEight)
{
    struct Case {
        const char* what;
        std::vector<wxString> used;
        std::vector<wxString> listed;
    };
    // In the fifth case the list is full with /8 to /1 when /1 is used again and moves to the
    // front. /2 is then the oldest, and /9 pushes it out. A trailing separator is dropped before
    // comparing, so "/jobs/a/" and "/jobs/a" make one entry.
    const Case cases[] = {
        {"newest first", Folders({"/a", "/b", "/c"}), Folders({"/c", "/b", "/a"})},
        {"a folder used again moves to the front", Folders({"/a", "/b", "/c", "/a"}), Folders({"/a", "/c", "/b"})},
        {"one spelling per folder", Folders({"/jobs/a/", "/jobs/b", "/jobs/a"}), Folders({"/jobs/a", "/jobs/b"})},
        {"the ninth pushes the oldest out", Folders({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"}),
         Folders({"/9", "/8", "/7", "/6", "/5", "/4", "/3", "/2"})},
        {"the oldest used again stays, the next oldest goes",
         Folders({"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/1", "/9"}),
         Folders({"/9", "/1", "/8", "/7", "/6", "/5", "/4", "/3"})},
        {"relative and empty paths are not taken", Folders({"/a", "jobs/b", "", "/c"}), Folders({"/c", "/a"})},
    };
    for (const Case& c : cases) {
        RecentFolders list;
        for (const wxString& folder : c.used)
            list.Use(folder);
        EXPECT_EQ(list.Folders(), c.listed) << c.what;
    }
#ifdef _WIN32
    RecentFolders list;
    list.Use(L"C:\\jobs\\\u4E2D");
    EXPECT_TRUE(list.Folders().empty()) << "a folder the code page cannot hold is not kept mangled";
#endif
}

TEST(RecentFolders, ASavedListReadsBackInOrderWithItsFolderMade)
{
    TempFolder home;
    // Nothing has made the config folder yet, so the first Save must create what is missing on the
    // way to the file.
    const wxString file = RecentFoldersFile(home.File("config"), home.Path());
    RecentFolders list;
    // A folder named in bytes that are not UTF-8 (Latin-1 "Ö") keeps its bytes.
    const wxString latin1 = FromRecordText(Spelled("/jobs/\xD6l"));
    for (const wxString& folder : {wxString(Spelled("/jobs/with blank")), latin1, wxString(Spelled("/jobs/a"))})
        list.Use(folder);
    ASSERT_TRUE(list.Save(file));
    const std::vector<wxString> read = RecentFolders::Load(file).Folders();
    EXPECT_EQ(read, list.Folders());
    // Stops the test before read[1] could go out of range. Index 1 is the Latin-1 folder, used
    // second of three.
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(ToRecordText(read[1]), Spelled("/jobs/\xD6l"));

    list.Use(Spelled("/jobs/b"));
    ASSERT_TRUE(list.Save(file));
    const std::vector<wxString> expected = {Spelled("/jobs/b"), Spelled("/jobs/a"), latin1,
                                            Spelled("/jobs/with blank")};
    EXPECT_EQ(RecentFolders::Load(file).Folders(), expected) << "the file is replaced whole";
    wxArrayString leftovers;
    // The search goes into subfolders too, so it finds the list and anything left next to it at
    // whatever depth they lie.
    wxDir::GetAllFiles(home.File("config"), &leftovers);
    EXPECT_EQ(leftovers.size(), 1u) << "no temporary file left beside it";
}

TEST(RecentFolders, AMissingOrDamagedFileGivesAnEmptyList)
{
    struct Case {
        const char* what;
        std::string content;  // written as the file; "-" for no file at all
    };
    // One bad line empties the whole list, even when a good "/jobs/a" stands before it. Nine
    // folders are refused, not cut to eight, and a last line without its newline counts as cut
    // off. The binary case gives its length, 16, because the text holds zero bytes that would
    // otherwise end it early.
    const Case cases[] = {
        {"no file", "-"},
        {"an empty file", ""},
        {"no heading", "/jobs/a\n"},
        {"another heading", "# recent\n/jobs/a\n"},
        {"a relative path", kHeader + "/jobs/a\njobs/b\n"},
        {"an empty line", kHeader + "/jobs/a\n\n"},
        {"a control character", kHeader + "/jobs/a\tb\n"},
        {"a carriage return", kHeader + "/jobs/a\r\n"},
        {"cut off in a line", kHeader + "/jobs/a\n/jobs/b"},
        {"binary bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
        {"nine folders", kHeader + "/1\n/2\n/3\n/4\n/5\n/6\n/7\n/8\n/9\n"},
        {"far too large", kHeader + std::string(70000, 'a') + "\n"},
    };
    for (const Case& c : cases) {
        TempFolder home;
        const wxString file = home.File("recent-folders");
        // With "-" no file is written and Load meets a missing one. FromText below still gets the
        // "-" itself, a text without the heading, and must return an empty list too.
        if (c.content != "-")
            home.WriteFile("recent-folders", c.content);
        EXPECT_TRUE(RecentFolders::Load(file).Folders().empty()) << c.what;
        EXPECT_TRUE(RecentFolders::FromText(c.content).Folders().empty()) << c.what;
    }

    // A folder where the file should be reads as empty and cannot be written.
    TempFolder home;
    const wxString file = home.File("recent-folders");
    ASSERT_TRUE(wxFileName::Mkdir(file));
    EXPECT_TRUE(RecentFolders::Load(file).Folders().empty());
    RecentFolders list;
    list.Use("/jobs/a");
    wxString reason;
    // A failed save must both return false and fill in the reason for the caller to show.
    EXPECT_FALSE(list.Save(file, &reason));
    EXPECT_FALSE(reason.empty());
}

TEST(RecentFolders, TheNewestExistingFolderSkipsThoseThatAreGone)
{
    TempFolder older, newer;
    RecentFolders list;
    // An empty list gives an empty path, not an error.
    EXPECT_EQ(list.NewestExisting(), "");
    list.Use(older.Path());
    list.Use(newer.Path());
    // This folder is never created. It is the newest entry, so the search has to pass over it to
    // reach the next one.
    list.Use(older.File("gone"));
    EXPECT_EQ(list.NewestExisting(), newer.Path());
    list.Use(older.Path());
    EXPECT_EQ(list.NewestExisting(), older.Path());
}

#ifndef _WIN32
// The free desktops' rule; Windows keeps the list in its application data.
TEST(RecentFoldersFile, LivesInTheUsersConfigurationFolder)
{
    struct Case {
        const char* configHome;
        const char* file;
    };
    // A relative configuration folder is treated like an unset one: both fall back to .config
    // under the home folder.
    const Case cases[] = {
        {"/home/ann/.cfg", "/home/ann/.cfg/tintracms/recent-folders"},
        {"/home/ann/.cfg/", "/home/ann/.cfg/tintracms/recent-folders"},
        {"", "/home/ann/.config/tintracms/recent-folders"},
        {"relative/cfg", "/home/ann/.config/tintracms/recent-folders"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecentFoldersFile(c.configHome, "/home/ann"), c.file) << '"' << c.configHome << '"';
}
#endif
