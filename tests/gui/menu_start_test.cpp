// Started from the desktop's menu: the newest working folder, or a new folder
// for the job in the documents folder; never the home folder unasked.
#include <wx/dir.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/new_folder_dialog.h"
#include "app/recent_folders.h"
#include "app/user_folders.h"
#include "support/gui_fixture.h"

namespace {

struct MenuStartTest : GuiTest {
    void SetUp() override
    {
        GuiTest::SetUp();
        wxGetEnv("HOME", &m_home);
        wxSetEnv("HOME", home.Path());
    }
    void TearDown() override
    {
        wxSetEnv("HOME", m_home);
        GuiTest::TearDown();
    }

    // What the home folder holds, folders and everything in them included.
    wxArrayString HomeContent() const
    {
        struct Collect : wxDirTraverser {
            wxArrayString found;
            wxDirTraverseResult OnFile(const wxString& name) override
            {
                found.Add(name);
                return wxDIR_CONTINUE;
            }
            wxDirTraverseResult OnDir(const wxString& name) override
            {
                found.Add(name);
                return wxDIR_CONTINUE;
            }
        } collect;
        wxDir(home.Path()).Traverse(collect, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        collect.found.Sort();
        return collect.found;
    }

    TempFolder home;
    wxString m_home;
};

}  // namespace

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

TEST_F(MenuStartTest, TheFirstTimeANewFolderForTheJobIsOfferedInTheDocumentsFolder)
{
    // The desktop's own settings name the documents folder.
    ASSERT_TRUE(wxFileName::Mkdir(home.File("Docs")));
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
