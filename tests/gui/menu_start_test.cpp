// Started from the system's menu: the newest working folder, or a new folder
// for the job in the documents folder; never the home folder unasked.
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/new_folder_dialog.h"
#include "app/recent_folders.h"
#include "app/user_folders.h"
#include "support/menu_start_fixture.h"

TEST_F(MenuStartTest, TheNewestWorkingFolderThatExistsOpensWithoutAQuestion)
{
    TempFolder older, newer;
    RecentFolders list;
    for (const wxString& used : {older.Path(), newer.Path(), newer.File("gone")})
        list.Use(used);
    ASSERT_TRUE(list.Save(UserRecentFoldersFile()));
    // The guard fails the test if the question shows.
    EXPECT_TRUE(EnterWorkingFolderFromMenu());
    EXPECT_EQ(wxGetCwd(), newer.Path());
}

#ifdef __WINDOWS__
// Windows names the documents folder itself, whatever the environment says.
TEST_F(MenuStartTest, TheFirstTimeANewFolderForTheJobIsOfferedInTheSystemsDocumentsFolder)
{
    RealModal modal;
    WhenModal<NewFolderDialog>([&](NewFolderDialog& dialog) {
        EXPECT_EQ(dialog.ParentFolder(), wxStandardPaths::Get().GetDocumentsDir());
        EXPECT_EQ(dialog.NameField()->GetValue(), "Tintra Job");
        PressEscape(dialog);
    });
    const wxString before = wxGetCwd();
    EXPECT_FALSE(EnterWorkingFolderFromMenu());
    EXPECT_EQ(wxGetCwd(), before);
}
#endif
