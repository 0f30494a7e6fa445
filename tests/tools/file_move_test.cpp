/*
 * Checks MoveFileReplacing against real files: a plain move, a replaced target, a missing source,
 * a target that is the source, an unwritable target and a move between file systems. The tests
 * look at the return value and, where one is passed, the error text, then at what is left on disk.
 * On failure the file that existed before must still hold its content.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "framework/file_move.h"
#include "support/temp_folder.h"

TEST(MoveFileReplacing, MovesAndReplacesAnExistingTarget)
{
    struct Case {
        const char* what;
        bool targetThere;
    };
    for (const Case& c : {Case{"new target", false}, Case{"target already there", true}}) {
        // A new folder per case keeps the file moved in the first round from serving as the
        // existing target of the second.
        TempFolder folder;
        folder.WriteFile("tintraprofile.icm", "new profile");
        if (c.targetThere)
            folder.WriteFile("my.icm", "old profile");
        wxString error;
        EXPECT_TRUE(MoveFileReplacing(folder.File("tintraprofile.icm"), folder.File("my.icm"), &error)) << c.what;
        EXPECT_TRUE(error.empty()) << c.what;
        EXPECT_EQ(folder.ReadFile("my.icm"), "new profile") << c.what;
        EXPECT_FALSE(folder.Has("tintraprofile.icm")) << c.what;
    }
}

TEST(MoveFileReplacing, MissingSourceFailsAndLeavesTheTargetAlone)
{
    TempFolder folder;
    folder.WriteFile("my.icm", "old profile");
    wxString error;
    EXPECT_FALSE(MoveFileReplacing(folder.File("tintraprofile.icm"), folder.File("my.icm"), &error));
    // The message has to name the file that was missing, so that the user can tell which one it
    // was.
    EXPECT_TRUE(error.Contains("tintraprofile.icm")) << error;
    EXPECT_EQ(folder.ReadFile("my.icm"), "old profile");
}

TEST(MoveFileReplacing, TheSameFileAsTargetIsKept)
{
    TempFolder folder;
    folder.WriteFile("p.icm", "profile");
    // The extra /./ makes the two paths differ as text while they name one file. Deleting the
    // target first, or the source afterwards, would lose that file. Passing nullptr also shows
    // that the error text is optional.
    EXPECT_TRUE(MoveFileReplacing(folder.File("p.icm"), folder.Path() + "/./p.icm", nullptr));
    EXPECT_EQ(folder.ReadFile("p.icm"), "profile");
}

TEST(MoveFileReplacing, ATargetThatCannotBeWrittenKeepsTheSource)
{
    TempFolder folder;
    folder.WriteFile("tintraprofile.icm", "new profile");
    wxString error;
    EXPECT_FALSE(MoveFileReplacing(folder.File("tintraprofile.icm"), folder.Path() + "/no such folder/my.icm", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(folder.ReadFile("tintraprofile.icm"), "new profile");
    // The missing folder must not be created as a side effect of the failed move.
    EXPECT_FALSE(folder.Has("no such folder"));
}

TEST(MoveFileReplacing, AcrossFileSystemsTheFileIsCopiedThenTheSourceDeleted)
{
    // /dev/shm is a memory file system: a rename from there to the temporary
    // folder is refused by the system, which forces the copy.
    if (!wxDirExists("/dev/shm") || !wxIsWritable("/dev/shm"))
        GTEST_SKIP() << "no second file system to move across";
    // This call creates the file as well as choosing its name, so the source already exists from
    // here on.
    const wxString source = wxFileName::CreateTempFileName("/dev/shm/tintramove");
    ASSERT_FALSE(source.empty());
    {
        // The inner block closes the file before the move, so its content is written out by then.
        wxFile out(source, wxFile::write);
        out.Write("new profile");
    }
    TempFolder folder;
    folder.WriteFile("my.icm", "old profile");
    wxString error;
    const bool moved = MoveFileReplacing(source, folder.File("my.icm"), &error);
    // The result is noted before the clean-up below, which would otherwise hide a source left
    // behind.
    const bool sourceLeft = wxFileExists(source);
    if (sourceLeft)
        wxRemoveFile(source);
    EXPECT_TRUE(moved) << error;
    EXPECT_FALSE(sourceLeft);
    EXPECT_EQ(folder.ReadFile("my.icm"), "new profile");
    wxArrayString left;
    // The folder must hold my.icm and nothing else, so the expected count is 1.
    EXPECT_EQ(wxDir::GetAllFiles(folder.Path(), &left), 1u) << "no temporary copy stays behind";
}
