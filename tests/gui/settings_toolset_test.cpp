#include <wx/file.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/textctrl.h>

#include "app/Settings.h"
#include "app/manual_folder.h"
#include "app/single_tool.h"
#include "framework/tintrabase.h"
#include "support/gui_fixture.h"
#include "support/main_window.h"

namespace {

struct SettingsToolsetTest : GuiTest {
    // Runs the Settings dialog of the main window with the action inside it.
    void InSettings(TintraCMS& frame, std::function<void(Settings&)> action)
    {
        RealModal modal;
        WhenModal<Settings>(action);
        frame.ProcessCommand(ID_SETTINGS);
    }

    // The page the dispcal dialog's doc pane shows, as the menu opens it (a
    // file: address).
    wxString DispcalPage(TintraCMS& frame)
    {
        std::unique_ptr<wxDialog> dialog = MakeSingleTool(10012, &frame, frame.WorkingFolder(), frame.BinFolder());
        return static_cast<tintrabase&>(*dialog).DocPane()->GetHtmlWindow()->GetOpenedPage();
    }
};

wxString DocFolderBeside(const wxString& bin)
{
    wxFileName folder = wxFileName::DirName(bin);
    folder.RemoveLastDir();
    folder.AppendDir("doc");
    return folder.GetPath();
}

}  // namespace

TEST_F(SettingsToolsetTest, CheckLineFollowsThePickerBeforeOk)
{
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    const wxString empty = folder.File("empty");
    wxFileName::Mkdir(empty);
    InSettings(*frame, [&](Settings& dialog) {
        EXPECT_EQ(dialog.Toolset().CheckText(),
                  "All 15 programs found.\nManual pages found in " + wxString(TOOLSIM_DOC_DIR) + ".");
        dialog.Picker()->GetTextCtrl()->SetValue(empty);  // as typed
        EXPECT_EQ(dialog.Toolset().CheckText(),
                  "0 of 15 programs found: none of the toolset is here.\n"
                  "No manual pages in " +
                      DocFolderBeside(empty) + ".");
        dialog.Toolset().ManualPicker()->GetTextCtrl()->SetValue(TOOLSIM_DOC_DIR);
        EXPECT_EQ(dialog.Toolset().CheckText(),
                  "0 of 15 programs found: none of the toolset is here.\n"
                  "Manual pages found in " +
                      wxString(TOOLSIM_DOC_DIR) + ".");
        dialog.EndModal(wxID_CANCEL);
    });
}

TEST_F(SettingsToolsetTest, SettingsDialogKeepsItsWidthAndShowsEveryRow)
{
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    InSettings(*frame, [](Settings& dialog) {
        EXPECT_EQ(dialog.GetSize().x, 400);
        EXPECT_GE(dialog.GetClientSize().y, dialog.GetSizer()->GetMinSize().y);
        wxWindow* ok = dialog.FindWindow(wxID_OK);
        EXPECT_LE(ok->GetRect().GetBottom(), dialog.GetClientSize().y);
        EXPECT_GT(ok->GetPosition().y, dialog.Toolset().ManualPicker()->GetRect().GetBottom());
        dialog.Close();
    });
}

TEST_F(SettingsToolsetTest, ManualFolderServesTheDocPanesWhenSetAndOnlyThen)
{
    const wxString manual = folder.File("manual");
    wxFileName::Mkdir(manual);
    wxFile(wxFileName(manual, "dispcal.html").GetFullPath(), wxFile::write).Write("<html><p>own</p></html>");
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    EXPECT_TRUE(DispcalPage(*frame).Contains(TOOLSIM_DOC_DIR)) << "unset: the doc folder beside the bin folder";

    InSettings(*frame, [&](Settings& dialog) {
        dialog.Toolset().ManualPicker()->SetPath(manual);
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(DispcalPage(*frame).Contains(manual)) << DispcalPage(*frame);
    EXPECT_EQ(folder.ReadFile("tintracms.cfg").size(), 1032u);
    EXPECT_EQ(folder.ReadFile("tintradoc.cfg").size(), ManualFolderSettings::kRecordSize);

    frame.reset();
    frame = OpenMainWindow();
    EXPECT_TRUE(DispcalPage(*frame).Contains(manual)) << "kept for the next start";

    InSettings(*frame, [&](Settings& dialog) {
        EXPECT_EQ(dialog.Toolset().ManualPicker()->GetPath(), manual);
        dialog.Toolset().ManualPicker()->GetTextCtrl()->SetValue("");
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(DispcalPage(*frame).Contains(TOOLSIM_DOC_DIR)) << "emptied: unset again";
}

TEST_F(SettingsToolsetTest, AManualFolderPointingNowhereLeavesTheDocPaneEmptyWithoutAMessage)
{
    ManualFolderSettings settings(workingFolder);
    settings.SetFolder(folder.File("gone"));
    settings.Save();
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    TakeLoggedMessages();
    EXPECT_TRUE(DispcalPage(*frame).empty()) << "no falling back to the doc folder beside the bin folder";
    EXPECT_TRUE(TakeLoggedMessages().empty());
}
