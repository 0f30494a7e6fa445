/*
 * Checks the main window: its menus and buttons, its two folders, and how the program folder is
 * chosen, stored and changed. The tests open a window either with a given program folder or from
 * the stored settings, where a first start brings up a chooser. The Settings dialog is reached
 * through the frame's menu command, with the user's part registered beforehand because the command
 * blocks while the dialog is open. Results are read from the frame and, where storage matters,
 * from tintracms.cfg again, so that memory and disk are both covered.
 */
#include <functional>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/dirdlg.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "app/Settings.h"
#include "app/TintraCMS.h"
#include "framework/executable_name.h"
#include "framework/settings_file.h"
#include "support/expect_bin_chooser.h"
#include "support/gui_fixture.h"
#include "support/main_window.h"
#include "tools/dispcal.h"

namespace {

struct MainWindowTest : GuiTest {
    using Window = MainWindow;

    // Takes the program folder from tintracms.cfg. Without that file the folder chooser appears,
    // so a test of a first start must have an expectation for it in place.
    Window Open() { return OpenMainWindow(); }
    Window OpenWithBinFolder(const wxString& bin) { return OpenMainWindowWithBinFolder(workingFolder, bin); }
};

// Turns a menu into a list of "label identifier" texts, with "sep" for a separator, so that order,
// wording and numbers are compared at once. GetItemLabelText() leaves out mnemonics and shortcut
// keys, so changing those does not break the lists.
std::vector<std::string> Describe(const wxMenu* menu)
{
    std::vector<std::string> items;
    for (const wxMenuItem* item : menu->GetMenuItems()) {
        if (item->IsSeparator())
            items.push_back("sep");
        else
            items.push_back(item->GetItemLabelText().utf8_string() + " " + std::to_string(item->GetId()));
    }
    return items;
}

}  // namespace

TEST_F(MainWindowTest, MenusHoldEveryItemWithItsIdentifierInOrder)
{
    Window frame = OpenWithBinFolder(binFolder);
    const wxMenuBar* bar = frame->GetMenuBar();
    // Asserted, because the lines below fetch the menus by position.
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabelText(0), "File");
    EXPECT_EQ(bar->GetMenuLabelText(1), "Tintra");
    EXPECT_EQ(bar->GetMenuLabelText(2), "Help");
    // The label ends in the single ellipsis character, written as its three UTF-8 bytes. The blank
    // after \xA6 also ends the escape, which would otherwise go on through any hex digits that
    // follow.
    EXPECT_EQ(Describe(bar->GetMenu(0)),
              (std::vector<std::string>{"Open Working Folder\xE2\x80\xA6 10051", "Recent Working Folders 10052", "sep",
                                        "Settings 10006", "Exit 5006"}));
    EXPECT_EQ(Describe(bar->GetMenu(2)), (std::vector<std::string>{"Help 5009", "About 5014"}));
    EXPECT_EQ(Describe(bar->GetMenu(1)),
              (std::vector<std::string>{"Main Utilities 10007", "Color Utilities 10008", "View Utilities 10009",
                                        "Diagnostic Utilities 10010", "Misc Utilities 10011"}));

    const auto submenu = [&](int id) { return Describe(bar->GetMenu(1)->FindItem(id)->GetSubMenu()); };
    EXPECT_EQ(submenu(10007),
              (std::vector<std::string>{"Dispcal 10012",
                                        "sep",
                                        "Targen 10013",
                                        "Filmtarg 10014",
                                        "Printtarg 10015",
                                        "sep",
                                        "Printread 10016",
                                        "Dispread 10017",
                                        "Filmread 10018",
                                        "Scanin 10019",
                                        "FakeRead 10020",
                                        "Synthread 10021",
                                        "cb2cgats 10022",
                                        "Kodak2cgats 10023",
                                        "Logo2cgats 10024",
                                        "sep",
                                        "FakeCMY 10025",
                                        "sep",
                                        "Profile 10026",
                                        "Mpprof 10027",
                                        "Sepgen 10028",
                                        "Revfix 10029",
                                        "sep",
                                        "Icclink 10030"}));
    EXPECT_EQ(submenu(10008),
              (std::vector<std::string>{"Cctiff 10031", "Icclu 10032", "Xicclu 10033", "Mpplu 10034", "Greytiff 10035",
                                        "sep", "Refine 10036"}));
    EXPECT_EQ(submenu(10009), (std::vector<std::string>{"Iccgamut 1037", "Tiffgamut 1038", "Viewgam 1039"}));
    EXPECT_EQ(submenu(10010),
              (std::vector<std::string>{"Iccdump 10040", "Profcheck 10041", "Invprofcheck 10042", "Splitscgats 10043",
                                        "Timage 10044", "Mppcheck 10045", "Spotread 10046", "Vreify 10047",
                                        "Displin 10048"}));
    EXPECT_EQ(submenu(10011), (std::vector<std::string>{"Dispwin 10049", "Spec2cie 10050"}));
}

TEST_F(MainWindowTest, ItemsWithoutADialogDoNothing)
{
    Window frame = OpenWithBinFolder(binFolder);
    // The guard fails the test if any of these shows a dialog.
    for (int id : {10021, 10025, 10027, 10028, 10029, 10031, 10036, 1037, 1039, 10040, 10048, 10049, 10050})
        EXPECT_FALSE(frame->DispatchSingleTool(id)) << id;
    EXPECT_FALSE(folder.Has("dispcal.cfg"));
}

TEST_F(MainWindowTest, WindowHasNoMinimiseOrMaximiseBoxAndTheButtonGridAsMinimumSize)
{
    Window frame = OpenWithBinFolder(binFolder);
    EXPECT_EQ(frame->GetId(), ID_MAIN_WINDOW);
    EXPECT_EQ(frame->GetTitle(), "Tintra CMS GUI");
    const long style = frame->GetWindowStyleFlag();
    EXPECT_FALSE(style & wxMINIMIZE_BOX);
    EXPECT_FALSE(style & wxMAXIMIZE_BOX);
    EXPECT_TRUE(style & wxCLOSE_BOX);
    EXPECT_TRUE(style & wxRESIZE_BORDER);

    wxWindow* panel = frame->FindWindow(ID_BUTTON_PANEL);
    ASSERT_TRUE(panel);
    // The button panel alone decides the minimum: the frame can be made larger but must not cut
    // off a button.
    EXPECT_EQ(frame->GetSizer()->GetMinSize(), panel->GetBestSize());
    // The menu bar's height joins the frame's minimum once the window system
    // has measured it; the width is the button grid's alone.
    EXPECT_EQ(frame->GetMinClientSize().x, panel->GetBestSize().x);
    EXPECT_GE(frame->GetMinClientSize().y, panel->GetBestSize().y);
    for (int id : {ID_DISPLAYS, ID_SCANNERS, ID_PRINTERS, ID_LINK}) {
        // The cast gives null both when the window is missing and when it is another kind of
        // control; the assertion stops the test before either is used.
        auto* button = dynamic_cast<wxBitmapButton*>(frame->FindWindow(id));
        ASSERT_TRUE(button) << id;
        EXPECT_TRUE(button->GetBitmap().IsOk()) << id;
    }
    EXPECT_EQ(dynamic_cast<wxBitmapButton*>(frame->FindWindow(ID_LINK))->GetBitmap().GetSize(), wxSize(150, 75));
}

TEST_F(MainWindowTest, WorkingFolderIsWhereTheProgramStarted)
{
    Window frame = OpenWithBinFolder("/somewhere/else/bin");
    // The two folders are independent. The program folder is taken as given, even though it need
    // not exist, and has no influence on the working folder.
    EXPECT_EQ(frame->WorkingFolder(), workingFolder);
    EXPECT_EQ(frame->BinFolder(), "/somewhere/else/bin");
}

TEST_F(MainWindowTest, FirstStartAsksForTheBinFolderAndStoresIt)
{
    // Declared outside the block so that the window lives on after the expected dialog has been
    // dealt with.
    Window frame;
    {
        wxTEST_DIALOG(frame = Open(), ExpectBinChooser(binFolder));
    }
    EXPECT_EQ(frame->BinFolder(), binFolder);
    const std::string bytes = folder.ReadFile("tintracms.cfg");
    ASSERT_EQ(bytes.size(), 1032u);
    // The record begins with its own size, low byte first: 0x08 + 0x04 * 256 = 8 + 1024 = 1032.
    // The length 4 is passed because the text contains zero bytes and would otherwise end at the
    // first one.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x08\x04\0\0", 4));
    // One byte more than the path is compared, so the closing zero is checked too.
    EXPECT_EQ(bytes.substr(4, binFolder.length() + 1), binFolder.utf8_string() + '\0');

    // The first window goes before the second opens, so the second can know the folder only from
    // the file.
    frame.reset();
    Window second = Open();  // the guard fails the test if the chooser shows again
    EXPECT_EQ(second->BinFolder(), binFolder);
}

TEST_F(MainWindowTest, CancelledFirstStartWritesNothingAndStillOpens)
{
    Window frame;
    {
        // The chooser carries a path but is cancelled; the path must not be taken, neither into
        // the frame nor into a file.
        wxTEST_DIALOG(frame = Open(), ExpectBinChooser("/ignored", wxID_CANCEL));
    }
    EXPECT_TRUE(frame->BinFolder().empty());
    EXPECT_FALSE(folder.Has("tintracms.cfg"));
}

TEST_F(MainWindowTest, AFolderPathTooLongForTheFieldIsRefused)
{
    // A slash and 1023 letters make 1024 characters. The chooser is followed by a message box, and
    // afterwards all is as if the chooser had been cancelled: no folder and no file.
    const wxString tooLong = "/" + wxString(1023, 'a');
    Window frame;
    {
        wxTEST_DIALOG(frame = Open(), ExpectBinChooser(tooLong), wxExpectModal<wxMessageDialog>(wxID_OK));
    }
    EXPECT_TRUE(frame->BinFolder().empty());
    EXPECT_FALSE(folder.Has("tintracms.cfg"));
}

TEST_F(MainWindowTest, SettingsDialogTakesThePickedFolderOnOk)
{
    Window frame = OpenWithBinFolder("/old/bin");
    const wxString chosen = folder.Path();
    RealModal modal;
    // Must come before ProcessCommand(), which returns only after the dialog has closed. The
    // action therefore has to close it.
    WhenModal<Settings>([&](Settings& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "Settings");
        EXPECT_EQ(dialog.GetId(), 10008);
        EXPECT_EQ(dialog.Picker()->GetPath(), "/old/bin");
        dialog.Picker()->SetPath(chosen);
        Click(dialog.FindWindow(wxID_OK));
    });
    frame->ProcessCommand(ID_SETTINGS);
    EXPECT_EQ(frame->BinFolder(), chosen);
    // A fresh object that loads the file, to show that the new folder was written and not merely
    // kept in the frame.
    AppSettings stored(workingFolder);
    stored.Load();
    EXPECT_EQ(stored.BinFolder(), chosen);
}

TEST_F(MainWindowTest, SettingsDialogKeepsTheFolderOnCloseBoxOrEmptiedPath)
{
    Window frame = OpenWithBinFolder(binFolder);
    RealModal modal;
    WhenModal<Settings>([](Settings& dialog) { dialog.Close(); });
    frame->ProcessCommand(ID_SETTINGS);
    EXPECT_EQ(frame->BinFolder(), binFolder);

    WhenModal<Settings>([](Settings& dialog) {
        // OK with an empty path means "no change", not "no folder": the old one stays in the frame
        // and in the file.
        dialog.Picker()->GetTextCtrl()->SetValue("");
        Click(dialog.FindWindow(wxID_OK));
    });
    frame->ProcessCommand(ID_SETTINGS);
    EXPECT_EQ(frame->BinFolder(), binFolder);
    AppSettings stored(workingFolder);
    stored.Load();
    EXPECT_EQ(stored.BinFolder(), binFolder);
}

TEST_F(MainWindowTest, BackingOutOfSettingsKeepsTheBinFolderWhateverWasTyped)
{
    // The dialog's only button is "OK"; backing out must not press it.
    struct Case {
        const char* what;
        std::function<void(Settings&)> backOut;
    };
    const Case cases[] = {
        {"Escape", [](Settings& dialog) { PressEscape(dialog); }},
        {"the close box", [](Settings& dialog) { dialog.Close(); }},
    };
    for (const Case& c : cases) {
        Window frame = OpenWithBinFolder(binFolder);
        RealModal modal;
        WhenModal<Settings>([&](Settings& dialog) {
            // The typed folder exists and OK would accept it. If it is not taken, the way of
            // leaving the dialog is the only possible reason.
            dialog.Picker()->GetTextCtrl()->SetValue(folder.Path());
            c.backOut(dialog);
        });
        frame->ProcessCommand(ID_SETTINGS);
        EXPECT_EQ(frame->BinFolder(), binFolder) << c.what;
        AppSettings stored(workingFolder);
        stored.Load();
        EXPECT_EQ(stored.BinFolder(), binFolder) << c.what;
    }
}

TEST_F(MainWindowTest, SettingsDialogTakesATypedFolderOnlyWhenItExists)
{
    struct Case {
        const char* what;
        wxString typed;
        bool taken;
    };
    // The last case exists on disk but is a program, not a folder, so the check must ask for a
    // folder and not just for something of that name.
    const Case cases[] = {
        {"an existing folder", folder.Path(), true},
        {"a folder that does not exist", "/nonexistent/bin", false},
        {"an existing file", ExecutablePath(TOOLSIM_BIN_DIR, "dispcal").GetFullPath(), false},
    };
    for (const Case& c : cases) {
        Window frame = OpenWithBinFolder(binFolder);
        const std::string stored = folder.ReadFile("tintracms.cfg");
        RealModal modal;
        WhenModal<Settings>([&](Settings& dialog) {
            dialog.Picker()->GetTextCtrl()->SetValue(c.typed);
            Click(dialog.FindWindow(wxID_OK));
        });
        frame->ProcessCommand(ID_SETTINGS);
        EXPECT_EQ(frame->BinFolder(), c.taken ? c.typed : binFolder) << c.what;
        AppSettings again(workingFolder);
        again.Load();
        // Holds for all three cases: whether the text was taken or not, the file and the frame
        // must name the same folder.
        EXPECT_EQ(again.BinFolder(), frame->BinFolder()) << c.what;
    }
}

// Bytes outside UTF-8 are a matter of systems whose texts are UTF-8; the
// Windows build keeps texts in the ANSI code page, where every byte is a
// character (RecordTextAnsi).
#ifndef _WIN32
TEST_F(MainWindowTest, ABinFolderNamedInBytesThatAreNotUtf8IsFoundAndWrittenBackUnchanged)
{
    // Latin-1 "Ö", as a folder made under another code page holds it.
    const std::string bin = folder.Path().utf8_string() + "/\xD6l-bin";
    // Made with the system call so that the raw byte reaches the disk unconverted. In UTF-8, 0xD6
    // opens a two-byte character and the "l" after it cannot continue one, so the name is invalid
    // there. The "l" is no hex digit either, so it ends the escape.
    ASSERT_EQ(mkdir(bin.c_str(), 0755), 0);
    // The link puts a runnable dispcal into the oddly named folder, so that the lookup and the run
    // below go through that name.
    ASSERT_EQ(symlink(TOOLSIM_BIN_DIR "/dispcal", (bin + "/dispcal").c_str()), 0);
    SettingsRecord record(AppSettings::kRecordSize);
    // The bytes go straight into the record, as a file from an earlier session would hold them,
    // without passing through a wxString.
    record.Set(AppSettings::kBinFolder, bin);
    ASSERT_TRUE(SaveRecordFile(folder.File("tintracms.cfg"), record));

    Window frame = Open();
    RealModal modal;
    // Leaving the dialog by Escape changes nothing, yet the comparison below covers the whole way
    // of the name: read from the file, held as a wxString, and turned back into bytes.
    WhenModal<Settings>([](Settings& dialog) { PressEscape(dialog); });
    frame->ProcessCommand(ID_SETTINGS);
    EXPECT_EQ(folder.ReadFile("tintracms.cfg").substr(4, bin.size() + 1), bin + '\0')
        << "the same bytes are written back";

    EXPECT_TRUE(wxDirExists(frame->BinFolder())) << "names the folder on disk";
    ASSERT_TRUE(ExecutablePath(frame->BinFolder(), "dispcal").FileExists()) << "the program is found";
    // The converted name must also work in use: dispcal is opened by its menu number, 10012, and
    // its Next button starts the program from this folder.
    WhenModal<dispcal>([](dispcal& dialog) { Click(dialog.NextButton()); });
    frame->DispatchSingleTool(10012);
    EXPECT_TRUE(folder.Has("toolsim.log")) << "the program runs";
    EXPECT_NE(folder.ReadFile("dispcal.txt").find(bin + "/dispcal"), std::string::npos) << "run log names its bytes";
}
#endif
