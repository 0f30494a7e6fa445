// Started from the free desktops' menu: the documents folder is the one
// their own settings (xdg-user-dir) name, else the home folder.
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/new_folder_dialog.h"
#include "support/menu_start_fixture.h"

// Plays the first start from the menu twice, once making the new folder and once declining it.
// Each test notes the home folder's content, registers its answers with WhenModal and only then
// calls EnterWorkingFolderFromMenu, which brings the dialog up. The returned value, the current
// folder and a second look at the home folder then tell what was done.
TEST_F(MenuStartTest, TheFirstTimeANewFolderForTheJobIsOfferedInTheDocumentsFolder)
{
    // The desktop's own settings name the documents folder.
    ASSERT_TRUE(wxFileName::Mkdir(home.File("Docs")));
    // The temporary wxFile closes at the end of this statement, so the settings are on disk before
    // the dialog looks for them.
    wxFile(configHome.File("user-dirs.dirs"), wxFile::write).Write("XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
    const wxArrayString before = HomeContent();
    RealModal modal;
    WhenModal<NewFolderDialog>([&](NewFolderDialog& dialog) {
        EXPECT_EQ(dialog.ParentFolder(), home.File("Docs"));
        EXPECT_EQ(dialog.NameField()->GetValue(), "Tintra Job");
        dialog.NameField()->SetValue("Printer/March");
        EXPECT_FALSE(dialog.TryCreate()) << "no folder of that name";
        EXPECT_TRUE(dialog.IsModal());
        dialog.NameField()->SetValue("Printer March");
        EXPECT_TRUE(dialog.TryCreate());
    });
    EXPECT_TRUE(EnterWorkingFolderFromMenu());
    const wxString made = home.File("Docs") + "/Printer March";
    EXPECT_TRUE(wxDirExists(made));
    EXPECT_EQ(wxGetCwd(), made);
    wxArrayString after = HomeContent();
    // Remove asserts on a missing entry, so HomeContent has to list full paths, including those
    // inside Docs.
    after.Remove(made);
    EXPECT_EQ(after, before) << "nothing else written in the home folder";
}

TEST_F(MenuStartTest, DecliningTheNewFolderWritesNothingAnywhere)
{
    const wxString before = wxGetCwd();
    const wxArrayString homeBefore = HomeContent();
    RealModal modal;
    WhenModal<NewFolderDialog>([&](NewFolderDialog& dialog) {
        EXPECT_EQ(dialog.ParentFolder(), home.Path()) << "no documents folder: the home folder";
        PressEscape(dialog);
    });
    EXPECT_FALSE(EnterWorkingFolderFromMenu());
    EXPECT_EQ(wxGetCwd(), before);
    EXPECT_EQ(HomeContent(), homeBefore);
}
