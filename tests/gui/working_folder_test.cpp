// "File" / "Open Working Folder…" and "Recent Working Folders": the program
// works in another folder as if it had been started there, and remembers the
// folders it worked in.
#include <string>
#include <vector>

#include <wx/dirdlg.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include "app/TintraCMS.h"
#include "app/recent_folders.h"
#include "app/user_folders.h"
#include "framework/executable_name.h"
#include "support/expect_bin_chooser.h"
#include "support/gui_fixture.h"
#include "support/main_window.h"
#include "tools/dispcal.h"

namespace {

// Moves one main window between folders and checks the traces a move leaves: the status line, the
// process's current directory, the bin folder in use and the list of recent folders on disk. Each
// test saves a bin folder for the starting folder before it opens the window, because the window
// takes its bin folder from the settings it finds there. Listed() reads the stored list and
// RecentItems() the menu built from it, so the two can be checked apart. HOME is shared by the
// whole process, so the fixture saves it and puts it back around each test.
struct WorkingFolderTest : GuiTest {
    void SetUp() override
    {
        GuiTest::SetUp();
        wxGetEnv("HOME", &m_home);
    }
    void TearDown() override
    {
        // Two tests point HOME elsewhere. It is put back before the base class cleans up, so that
        // neither the clean-up nor a later test sees the changed value.
        wxSetEnv("HOME", m_home);
        GuiTest::TearDown();
    }

    static void StoreBinFolder(const wxString& workingFolder, const wxString& bin)
    {
        AppSettings settings(workingFolder);
        settings.SetBinFolder(bin);
        settings.Save();
    }

    // Loads the file anew on each call, so a test sees what was really stored and not what the
    // window remembers.
    static std::vector<wxString> Listed() { return RecentFolders::Load(UserRecentFoldersFile()).Folders(); }

    static std::vector<std::string> RecentItems(TintraCMS& frame)
    {
        // Filling decides which items are enabled, so a folder removed since the last fill only
        // shows as disabled after this call.
        frame.FillRecentFoldersMenu();
        std::vector<std::string> items;
        // GetItemLabel keeps the "&" of the mnemonic, which is why the expected labels read "&1 "
        // and so on.
        for (const wxMenuItem* item : frame.RecentFoldersMenu()->GetMenuItems())
            items.push_back((item->IsEnabled() ? "" : "(disabled) ") + item->GetItemLabel().utf8_string());
        return items;
    }

    wxString m_home;
};

}  // namespace

TEST_F(WorkingFolderTest, TheFolderStaysOnTheStatusLineWhileAMenuIsOpen)
{
    StoreBinFolder(workingFolder, binFolder);
    MainWindow frame = OpenMainWindow();
    const wxString folder = frame->GetStatusBar()->GetStatusText(0);
    // An empty text here would let the comparisons below pass without proving anything.
    ASSERT_FALSE(folder.empty());
    // By default a wxFrame answers a highlight by writing the item's help text to the status bar,
    // and puts the earlier text back when the menu closes. Both events are sent by hand, so no
    // menu has to open.
    wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, wxID_EXIT, frame->GetMenuBar()->GetMenu(0));
    frame->ProcessWindowEvent(highlight);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), folder);
    wxMenuEvent close(wxEVT_MENU_CLOSE, 0, frame->GetMenuBar()->GetMenu(0));
    frame->ProcessWindowEvent(close);
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), folder);
}

TEST_F(WorkingFolderTest, SwitchingWorksAsIfStartedThereAndFilesLandInTheNewFolder)
{
    TempFolder next;
    // The starting folder names a bin folder that does not exist and the next one the real one, so
    // a setting carried over by mistake would show.
    StoreBinFolder(workingFolder, "/nowhere/bin");
    StoreBinFolder(next.Path(), binFolder);
    // The home folder shows as "~" on the status line; Windows shows it in full.
    wxSetEnv("HOME", wxFileName(next.Path()).GetPath());
    MainWindow frame = OpenMainWindow();
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "Bin folder not found");

    ASSERT_TRUE(frame->SwitchWorkingFolder(next.Path()));
    EXPECT_EQ(frame->WorkingFolder(), next.Path());
    // Files named without a path land in the process's current directory, so it has to move
    // together with the window's own idea of the folder.
    EXPECT_EQ(wxGetCwd(), next.Path());
    EXPECT_EQ(frame->BinFolder(), binFolder) << "the new folder's own settings";
#ifdef _WIN32
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), next.Path());
#else
    // HOME is the parent of the new folder: with HOME at /tmp and the folder at /tmp/abc, the
    // status line reads "~/abc".
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(0), "~/" + wxFileName(next.Path()).GetFullName());
#endif
    EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "15 of 15 programs");
    EXPECT_EQ(frame->GetTitle(), "Tintra CMS GUI");

    RealModal modal;
    // The click is arranged before the dispatch, which returns only once the modal dialog has
    // closed.
    WhenModal<dispcal>([](dispcal& dialog) { Click(dialog.NextButton()); });
    ASSERT_TRUE(frame->DispatchSingleTool(10012));
    for (const char* file : {"dispcal.cfg", "dispcal.txt", "toolsim.log"}) {
        EXPECT_TRUE(next.Has(file)) << file << " lands in the new folder";
        EXPECT_FALSE(folder.Has(file)) << file << " not in the old one";
    }
    EXPECT_EQ(Listed(), (std::vector<wxString>{next.Path(), workingFolder}));
}

TEST_F(WorkingFolderTest, AFolderWithoutSettingsAsksForTheBinFolderAsAFirstStartDoes)
{
    StoreBinFolder(workingFolder, binFolder);
    MainWindow frame = OpenMainWindow();
    struct Case {
        const char* what;
        int answer;
        wxString bin;
        const char* toolset;
    };
    const Case cases[] = {
        {"cancelled", wxID_CANCEL, "", "No bin folder"},
        {"confirmed", wxID_OK, binFolder, "15 of 15 programs"},
    };
    // One window goes through both cases, so the second switch starts from the folder whose
    // chooser was cancelled.
    for (const Case& c : cases) {
        TempFolder fresh;
        {
            // Cancelling the chooser does not undo the switch: the call still returns true, and
            // the window works in the new folder without a bin folder.
            wxTEST_DIALOG(EXPECT_TRUE(frame->SwitchWorkingFolder(fresh.Path())), ExpectBinChooser(binFolder, c.answer));
        }
        EXPECT_EQ(frame->BinFolder(), c.bin) << c.what << ": the old folder's bin folder is not carried over";
        EXPECT_EQ(fresh.Has("tintracms.cfg"), c.answer == wxID_OK) << c.what;
        EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), c.toolset) << c.what;
    }
    AppSettings old(workingFolder);
    ASSERT_TRUE(old.Load());
    EXPECT_EQ(old.BinFolder(), binFolder) << "the old folder's settings are left alone";
}

TEST_F(WorkingFolderTest, TheRecentMenuListsFoldersNewestFirstWithMissingOnesDisabled)
{
    StoreBinFolder(workingFolder, binFolder);
    TempFolder second, third;
    StoreBinFolder(second.Path(), binFolder);
    StoreBinFolder(third.Path(), binFolder);
    const wxString gone = second.File("gone");
    ASSERT_TRUE(wxFileName::Mkdir(gone));
    // The folder gets settings of its own so that switching to it asks nothing. It then holds a
    // file, so removing it has to be recursive.
    StoreBinFolder(gone, binFolder);
    wxSetEnv("HOME", "/nonexistent-home");

    MainWindow frame = OpenMainWindow();
    for (const wxString& next : {second.Path(), gone, third.Path()})
        ASSERT_TRUE(frame->SwitchWorkingFolder(next));
    ASSERT_TRUE(wxFileName::Rmdir(gone, wxPATH_RMDIR_RECURSIVE));
    EXPECT_EQ(RecentItems(*frame),
              (std::vector<std::string>{"&1 " + third.Path().utf8_string(), "(disabled) &2 " + gone.utf8_string(),
                                        "&3 " + second.Path().utf8_string(), "&4 " + workingFolder.utf8_string()}));

    // Choosing the fourth works there, and it moves to the top.
    frame->ProcessCommand(ID_RECENT_FOLDER_FIRST + 3);
    EXPECT_EQ(frame->WorkingFolder(), workingFolder);
    // The missing folder keeps its place in the stored list; it is disabled in the menu, not
    // dropped.
    EXPECT_EQ(Listed(), (std::vector<wxString>{workingFolder, third.Path(), gone, second.Path()}));

    // A folder gone between showing the menu and choosing it is reported; the
    // working folder stays.
    RecentItems(*frame);
    // The menu was filled while this folder, now second in the list, still existed, so its item is
    // enabled although the folder is gone.
    ASSERT_TRUE(wxFileName::Rmdir(third.Path(), wxPATH_RMDIR_RECURSIVE));
    {
        wxTEST_DIALOG(frame->ProcessCommand(ID_RECENT_FOLDER_FIRST + 1), wxExpectModal<wxMessageDialog>(wxID_OK));
    }
    EXPECT_EQ(frame->WorkingFolder(), workingFolder);
    EXPECT_EQ(wxGetCwd(), workingFolder);
}

TEST_F(WorkingFolderTest, ADamagedOrMissingListNeverStopsTheStartAndIsReplaced)
{
    StoreBinFolder(workingFolder, binFolder);
    const wxString file = UserRecentFoldersFile();
    // The explicit length keeps the zero bytes, at which a plain C string would end. The empty
    // string stands for no file at all.
    for (const std::string& content : {std::string("\x89PNG\r\n\x1a\n\0\0garbage", 16), std::string()}) {
        wxFileName::Mkdir(wxFileName(file).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // Opening the window in the first round writes a good list, which has to go before the
        // second round can start without one.
        wxRemoveFile(file);
        if (!content.empty())
            wxFile(file, wxFile::write).Write(content.data(), content.size());
        MainWindow frame = OpenMainWindow();
        EXPECT_EQ(RecentItems(*frame), (std::vector<std::string>{"&1 " + workingFolder.utf8_string()}));
    }
}

TEST_F(WorkingFolderTest, TheFolderCannotChangeWhileAToolDialogOrChainIsOpen)
{
    StoreBinFolder(workingFolder, binFolder);
    TempFolder other;
    StoreBinFolder(other.Path(), binFolder);
    MainWindow frame = OpenMainWindow();
    wxMenuBar* bar = frame->GetMenuBar();
    const auto checkWhileOpen = [&](const char* what) {
        EXPECT_FALSE(bar->IsEnabled(ID_OPEN_WORKING_FOLDER)) << what;
        EXPECT_FALSE(bar->IsEnabled(ID_RECENT_WORKING_FOLDERS)) << what;
        // The call itself has to refuse too, not just the menu items. The other folder has valid
        // settings, so only the open dialog can be the reason.
        EXPECT_FALSE(frame->SwitchWorkingFolder(other.Path())) << what;
    };
    RealModal modal;
    WhenModal<dispcal>([&](dispcal& dialog) {
        checkWhileOpen("a dialog from the menu");
        PressEscape(dialog);
    });
    frame->DispatchSingleTool(10012);
    EXPECT_TRUE(bar->IsEnabled(ID_OPEN_WORKING_FOLDER));

    WhenModal<dispcal>([&](dispcal& dialog) {
        checkWhileOpen("a chain");
        PressEscape(dialog);
    });
    PressWorkflowButton(*frame, ID_DISPLAYS);
    EXPECT_TRUE(bar->IsEnabled(ID_OPEN_WORKING_FOLDER));
    EXPECT_TRUE(bar->IsEnabled(ID_RECENT_WORKING_FOLDERS));
    EXPECT_EQ(frame->WorkingFolder(), workingFolder);
}
