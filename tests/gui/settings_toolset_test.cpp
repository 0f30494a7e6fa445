/*
 * Drives the Settings dialog of a running main window and checks how it judges the bin folder and
 * the manual folder, and what a confirmed choice then does to the tool dialogs. InSettings opens
 * the dialog through the window's own command and acts inside the modal loop; DispcalPage then
 * builds a tool dialog and reads which page its doc pane holds. The choices pass from one window
 * to the next through files in the working folder, so a test that stores a ManualFolderSettings
 * itself does so before it opens the window.
 */
#include <wx/arrstr.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/htmlwin.h>
#include <wx/textctrl.h>

#include "app/Settings.h"
#include "app/manual_folder.h"
#include "app/single_tool.h"
#include "framework/executable_name.h"
#include "framework/tintrabase.h"
#include "support/gui_fixture.h"
#include "support/main_window.h"

namespace {

struct SettingsToolsetTest : GuiTest {
    // Runs the Settings dialog of the main window with the action inside it.
    void InSettings(TintraCMS& frame, std::function<void(Settings&)> action)
    {
        RealModal modal;
        // The action has to be registered before the command is sent, because ProcessCommand
        // returns only when the modal dialog has ended. For the same reason the action must end
        // the dialog itself, with EndModal, Close or a click on OK.
        WhenModal<Settings>(action);
        frame.ProcessCommand(ID_SETTINGS);
    }

    // The page the dispcal dialog's doc pane shows, as the menu opens it (a
    // file: address).
    wxString DispcalPage(TintraCMS& frame)
    {
        // A new dialog is built for each call and never shown, so the answer follows the folders
        // in force at that moment. The cast below is unchecked and needs an identifier whose
        // dialog derives from tintrabase.
        std::unique_ptr<wxDialog> dialog = MakeSingleTool(10012, &frame, frame.WorkingFolder(), frame.BinFolder());
        return static_cast<tintrabase&>(*dialog).DocPane()->GetHtmlWindow()->GetOpenedPage();
    }
};

// A folder as a file: address names it ("C:\\x" is "file:///C:/x/").
wxString AsAddress(const wxString& folder)
{
    // DirName takes the whole text as a folder; the plain wxFileName constructor would take the
    // last component for a file name.
    return wxFileSystem::FileNameToURL(wxFileName::DirName(folder));
}

// Where the window shows on the screen.
wxRect OnScreen(wxWindow* window)
{
    return window->GetScreenRect();
}

// Swaps the last component of the bin folder for "doc", so /t/empty gives /t/doc. GetPath adds no
// separator at the end, which matches the way the check line writes a folder.
wxString DocFolderBeside(const wxString& bin)
{
    wxFileName folder = wxFileName::DirName(bin);
    folder.RemoveLastDir();
    folder.AppendDir("doc");
    return folder.GetPath();
}

}  // namespace

// The check text is read while the dialog is still open, so it has to follow the fields and not
// the saved settings. With the manual field unset, the manual is looked for beside whatever bin
// folder is typed: <folder>/empty leads to <folder>/doc. Once the manual field names a folder,
// that one counts, while the programs stay at 0 of 15.
TEST_F(SettingsToolsetTest, CheckLineFollowsThePickerBeforeOk)
{
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    const wxString empty = folder.File("empty");
    wxFileName::Mkdir(empty);
    // The folder as the system names it, the way the check line shows it.
    const wxString doc = wxFileName::DirName(TOOLSIM_DOC_DIR).GetPath();
    InSettings(*frame, [&](Settings& dialog) {
        EXPECT_EQ(dialog.Toolset().CheckText(), "All 15 programs found.\nManual pages found in " + doc + ".");
        // SetValue sends the text event that typing would send; ChangeValue would not, and the
        // check line would have nothing to react to.
        dialog.Picker()->GetTextCtrl()->SetValue(empty);  // as typed
        EXPECT_EQ(dialog.Toolset().CheckText(),
                  "0 of 15 programs found: none of the toolset is here.\n"
                  "No manual pages in " +
                      DocFolderBeside(empty) + ".");
        dialog.Toolset().ManualPicker()->GetTextCtrl()->SetValue(TOOLSIM_DOC_DIR);
        EXPECT_EQ(dialog.Toolset().CheckText(),
                  "0 of 15 programs found: none of the toolset is here.\n"
                  "Manual pages found in " +
                      doc + ".");
        dialog.EndModal(wxID_CANCEL);
    });
}

TEST_F(SettingsToolsetTest, SettingsDialogKeepsItsWidthAndShowsEveryRow)
{
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    InSettings(*frame, [](Settings& dialog) {
        EXPECT_EQ(dialog.GetSize().x, 400);
        // The sizer's minimum is the height its rows need together, so a client area at least that
        // high cuts none of them off.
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
    // The temporary wxFile closes at the end of this statement, so the page is complete on disk
    // before a doc pane looks for it.
    wxFile(wxFileName(manual, "dispcal.html").GetFullPath(), wxFile::write).Write("<html><p>own</p></html>");
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    EXPECT_TRUE(DispcalPage(*frame).Contains(TOOLSIM_DOC_DIR)) << "unset: the doc folder beside the bin folder";

    InSettings(*frame, [&](Settings& dialog) {
        dialog.Toolset().ManualPicker()->SetPath(manual);
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(DispcalPage(*frame).Contains(AsAddress(manual))) << DispcalPage(*frame);
    // The manual folder is kept in a record file of its own, and the main settings file stays at
    // 1032 bytes with the new choice made.
    EXPECT_EQ(folder.ReadFile("tintracms.cfg").size(), 1032u);
    EXPECT_EQ(folder.ReadFile("tintradoc.cfg").size(), ManualFolderSettings::kRecordSize);

    // The first window is destroyed before the second is made, so the choice has to come back from
    // the files in the working folder.
    frame.reset();
    frame = OpenMainWindow();
    EXPECT_TRUE(DispcalPage(*frame).Contains(AsAddress(manual))) << "kept for the next start";

    InSettings(*frame, [&](Settings& dialog) {
        EXPECT_EQ(dialog.Toolset().ManualPicker()->GetPath(), manual);
        // An empty field confirmed with OK means "unset", not a folder with an empty name: the doc
        // pane goes back to the folder beside the bin folder.
        dialog.Toolset().ManualPicker()->GetTextCtrl()->SetValue("");
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_TRUE(DispcalPage(*frame).Contains(TOOLSIM_DOC_DIR)) << "emptied: unset again";
}

TEST_F(SettingsToolsetTest, AManualFolderPointingNowhereLeavesTheDocPaneEmptyWithoutAMessage)
{
    ManualFolderSettings settings(workingFolder);
    // This folder is never created. It is saved before the window opens, so that the window starts
    // with a choice that leads nowhere.
    settings.SetFolder(folder.File("gone"));
    settings.Save();
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    // Takes away what was logged while the window opened, so that the last check sees only
    // messages that come from the doc pane.
    TakeLoggedMessages();
    EXPECT_TRUE(DispcalPage(*frame).empty()) << "no falling back to the doc folder beside the bin folder";
    EXPECT_TRUE(TakeLoggedMessages().empty());
}

TEST_F(SettingsToolsetTest, TheCheckLinesWrapAndTheDialogGrowsToShowThemWhole)
{
    // 11 of the 15 programs: three missing, one that cannot be run; and a
    // doc folder path long enough to need breaking, without a blank in it.
    const wxString bin = folder.File("a-folder-name-long-enough-to-need-a-second-line") + "/bin";
    // Neither the long folder nor the "bin" inside it exists yet, and wxPATH_MKDIR_FULL makes
    // both.
    ASSERT_TRUE(wxFileName::Mkdir(bin, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    for (const char* program : kToolsetPrograms) {
        const wxString name(program);
        if (name == "dispread" || name == "logo2cgats" || name == "tiffgamut")
            continue;
        wxFileName path = ExecutablePath(bin, name);
#ifdef _WIN32
        // Windows files have no permission to run: a folder of the program's
        // name is what cannot be run there.
        if (name == "scanin") {
            wxFileName::Mkdir(path.GetFullPath());
            continue;
        }
#endif
        wxFile(path.GetFullPath(), wxFile::write).Write("#!/bin/sh\n");
        // Mode 0644 has no execute permission, so scanin is present but not runnable; 0755 gives
        // it to the others. The file must have been written first, since permissions can only be
        // set on something that exists.
        path.SetPermissions(name == "scanin" ? 0644 : 0755);
    }
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, bin);
    InSettings(*frame, [&](Settings& dialog) {
        Settle();
        EXPECT_EQ(dialog.GetSize().x, 400) << "the width stays";
        const wxString text = dialog.Toolset().CheckText();
        EXPECT_EQ(text.BeforeFirst('\n'),
                  "11 of 15 programs found; missing: dispread, logo2cgats, tiffgamut, scanin (not runnable).");
        wxStaticText* programs = dialog.Toolset().ProgramsLine();
        wxStaticText* manual = dialog.Toolset().ManualLine();
        EXPECT_TRUE(programs->GetLabel().Contains("\n")) << "it wraps";
        wxString joined = programs->GetLabel();
        joined.Replace("\n", " ");
        EXPECT_EQ(joined.utf8_string(), text.BeforeFirst('\n').utf8_string())
            << "broken only at blanks, nothing left out";
        // A long path is broken where it has no blank, while an ordinary break stands in place of
        // one. Taking both blanks and breaks out of both texts makes them comparable, and a lost
        // letter would still show.
        const auto letters = [](wxString shown) {
            shown.Replace("\n", "");
            shown.Replace(" ", "");
            return shown.utf8_string();
        };
        EXPECT_EQ(letters(manual->GetLabel()), letters(text.AfterFirst('\n'))) << "a long path is broken, not cut";
        // The break has to come straight after a path separator, so a folder name is not split
        // when there is a better place.
        EXPECT_TRUE(manual->GetLabel().Contains(wxFileName::GetPathSeparator() + wxString("\n")))
            << manual->GetLabel().utf8_string();

        // (On Windows the window's position is its frame's, above the client area.)
        const wxRect client(dialog.ClientToScreen(wxPoint(0, 0)), dialog.GetClientSize());
        for (wxStaticText* line : {programs, manual}) {
            // The '\0' turns off wxSplit's escape character, which is a backslash by default. A
            // Windows path broken after its separator has a backslash right before the line break,
            // and the two pieces would be joined again.
            for (const wxString& piece : wxSplit(line->GetLabel(), '\n', '\0'))
                EXPECT_LE(line->GetTextExtent(piece).x, line->GetSize().x) << piece;
            EXPECT_TRUE(client.Contains(OnScreen(line))) << line->GetLabel();
            EXPECT_GE(line->GetSize().y, line->GetBestSize().y) << "every line of it shows";
        }
        EXPECT_LT(OnScreen(manual).GetBottom(), OnScreen(dialog.Toolset().ManualPicker()).GetTop());
        EXPECT_TRUE(client.Contains(OnScreen(dialog.FindWindow(wxID_OK)))) << "the dialog grew to show it all";
        dialog.Close();
    });
}

TEST_F(SettingsToolsetTest, PickersShowALongFolderWhole)
{
    // Past the 32 characters a picker's field holds while it is made, and
    // past the 512 it holds after.
    const wxString bin = folder.File(wxString(60, 'b'));
    // Three components of 200 letters make over 600 characters, past the 512. One single name of
    // that length would not do, as common file systems stop at about 255.
    const wxString part(200, 'm');
    const wxString manual = folder.File(part) + "/" + part + "/" + part;
    ASSERT_TRUE(wxFileName::Mkdir(bin));
    ASSERT_TRUE(wxFileName::Mkdir(manual, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ManualFolderSettings settings(workingFolder);
    settings.SetFolder(manual);
    settings.Save();
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, bin);
    InSettings(*frame, [&](Settings& dialog) {
        EXPECT_EQ(dialog.Picker()->GetTextCtrl()->GetValue().utf8_string(), bin.utf8_string());
        EXPECT_EQ(dialog.Toolset().ManualPicker()->GetTextCtrl()->GetValue().utf8_string(), manual.utf8_string());
        // OK is pressed with nothing changed, so the fields' texts are what gets saved. A path cut
        // short in the picker would come back cut in BinFolder below.
        Click(dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(frame->BinFolder(), bin);
}
