/*
 * Checks the steps behind a start from the desktop menu: telling such a start by its arguments,
 * turning printed text into a documents folder, proposing a job folder name and judging a typed
 * one. Three tests run tables of cases, while the one for proposed names fills a folder step by
 * step. Where the answer depends on what exists on disk, a TempFolder supplies real folders and
 * files.
 */
#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filename.h>

#include "app/menu_start.h"
#include "support/temp_folder.h"

TEST(MenuStart, OnlyTheLaunchersOptionCountsAsAStartFromTheMenu)
{
    struct Case {
        std::vector<const char*> arguments;
        bool fromMenu;
    };
    const Case cases[] = {
        {{"tintracms"}, false},
        {{"tintracms", "--from-menu"}, true},
        {{"tintracms", "--from-menu", "extra"}, true},
        {{"tintracms", "--from-menus"}, false},
        {{"--from-menu"}, false},  // the program's own name
    };
    for (const Case& c : cases) {
        // The program name comes first, as in argv: the option counts at index 1, with or without
        // more after it, but not at index 0.
        wxArrayString arguments;
        for (const char* argument : c.arguments)
            arguments.Add(argument);
        EXPECT_EQ(StartedFromMenu(arguments), c.fromMenu) << wxJoin(arguments, ' ');
    }
}

TEST(MenuStart, TheDocumentsFolderIsTheOneXdgUserDirNamesOrElseTheHomeFolder)
{
    TempFolder home;
    const wxString documents = home.File("Documents");
    ASSERT_TRUE(wxFileName::Mkdir(documents));
    struct Case {
        const char* what;
        wxString printed;
        wxString folder;
    };
    // Only an absolute path to an existing folder is taken. "Documents" does exist under home, yet
    // its relative spelling falls back to home.
    const Case cases[] = {
        {"an existing folder", documents + "\n", documents},
        {"with a trailing separator", documents + "/", documents},
        {"the home folder itself", home.Path(), home.Path()},
        {"nothing printed", "", home.Path()},
        {"a folder that does not exist", home.File("Dokumente"), home.Path()},
        {"a relative path", "Documents", home.Path()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DocumentsFolder(c.printed, home.Path()), c.folder) << c.what;
}

TEST(MenuStart, TheProposedNameIsFreeInItsFolder)
{
    TempFolder parent;
    EXPECT_EQ(ProposedJobFolderName(parent.Path()), "Tintra Job");
    ASSERT_TRUE(wxFileName::Mkdir(parent.File("Tintra Job")));
    EXPECT_EQ(ProposedJobFolderName(parent.Path()), "Tintra Job 2");
    // A plain file takes up a name just as a folder does, so the number moves on from 2 to 3.
    parent.WriteFile("Tintra Job 2", "a file");
    EXPECT_EQ(ProposedJobFolderName(parent.Path()), "Tintra Job 3");
}

TEST(MenuStart, ANewFolderNeedsAUsableName)
{
    TempFolder parent;
    ASSERT_TRUE(wxFileName::Mkdir(parent.File("existing")));
    parent.WriteFile("file", "");
    struct Case {
        const char* name;
        bool usable;
    };
    // An existing folder may be chosen again, an existing file may not. Blanks at either end are
    // refused, not trimmed away.
    const Case cases[] = {
        {"Printer March", true}, {"existing", true}, {"", false},   {"   ", false}, {".", false},
        {"..", false},           {"a/b", false},     {" x", false}, {"x ", false},  {"file", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WhyNotAFolderName(parent.Path(), c.name).empty(), c.usable) << '"' << c.name << '"';
}
