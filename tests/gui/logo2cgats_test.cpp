// The Logo/X-Rite converter: a window of its own on the shared settings file
// and run protocol.
#include <functional>
#include <memory>
#include <string>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "app/single_tool.h"
#include "framework/executable_name.h"
#include "framework/settings_file.h"
#include "framework/step_codes.h"
#include "support/expect_file_chosen.h"
#include "support/expect_message.h"
#include "support/gui_fixture.h"
#include "support/json_text.h"
#include "support/record_bytes.h"
#include "tools/logo2cgats.h"

namespace {

// Indexes for dialog->Picker(). The three inputs and the output keep this same order in the
// record's path fields and on the command line, so the loops and the expected command lines below
// rely on it.
constexpr std::size_t kCmykTarget = 0, kCie = 1, kSpectral = 2, kOutput = 3;
const char* const kRefusal = "You need to set at least one input file and the output name.";

// Fixture for the converter dialog. The folder, workingFolder and binFolder members are inherited
// from GuiTest. The helpers split a test into preparing the stored settings, opening the dialog on
// them, and acting on it while it is modal. Settings must be written before Open(), because the
// controls are filled from the file when the dialog is built.
struct Logo2cgatsTest : GuiTest {
    std::unique_ptr<logo2cgats> Open(int chainFlag = logo2cgats::kAlone)
    {
        // The dialog gets pointers to the fixture's two folder strings and no parent window. A
        // test that wants another program folder assigns binFolder before it calls Open().
        return std::make_unique<logo2cgats>(nullptr, &workingFolder, &binFolder, chainFlag, wxID_ANY,
                                            logo2cgats::kTitle);
    }

    // Runs the action inside the dialog's real modal loop; returns the code it ended with.
    int ShowAndDo(logo2cgats& dialog, std::function<void(logo2cgats&)> action)
    {
        RealModal modal;
        // The action has to be registered before ShowModal(), which does not return until the
        // dialog has been ended. The action must therefore end the dialog itself, by Convert,
        // Cancel, Escape or Close. It is copied into the handler, while the dialog is held by
        // reference and has to outlive the call.
        WhenShown(dialog, [&dialog, action] { action(dialog); });
        return dialog.ShowModal();
    }

    // A settings file as an earlier session left it: the defaults, changed.
    void WriteSettings(const std::function<void(SettingsRecord&)>& change)
    {
        // Starting from the defaults means a test names only what it changes: without an edit,
        // verbose stays on and the output stays "tintraprofile", which is why " -v" and that name
        // turn up in so many expected command lines.
        SettingsRecord record = logo2cgats::Defaults();
        change(record);
        // ASSERT_TRUE may be used here because the function returns void. A failure leaves only
        // this helper, is recorded as fatal, and the calling test still goes on. The helpers that
        // return a value use EXPECT instead.
        ASSERT_TRUE(SaveRecordFile(folder.File("logo2cgats.cfg"), record));
    }

    // An input file that exists, as the pickers want; its name has a blank.
    wxString InputFile(const char* name)
    {
        folder.WriteFile(name, "CMYK data\n");
        return folder.File(name);
    }

    // Start of the expected command lines. The program's path stands there without quotes, while
    // the file names after it are quoted.
    std::string Program() const { return ExecutablePath(binFolder, "logo2cgats").GetFullPath().utf8_string(); }

    // An existing file whose path is exactly `length` bytes long, in folders
    // of the test's folder.
    wxString FileWithPathOfLength(std::size_t length)
    {
        // The length must exceed that of the test folder's path by more than 5, room for a slash,
        // ".txt" and at least one letter. The subtraction in the loop is unsigned, so a shorter
        // length would wrap round to a huge number instead of going negative.
        wxString path = folder.Path();
        const wxString part(200, 'd');
        // Each round adds 201 characters, a slash and 200 letters, and stops once 250 or fewer are
        // missing. That keeps the last name below the 255 bytes common file systems allow. With a
        // folder path of 20 and a length of 1023, the missing part goes 1003, 802, 601, 400, 199,
        // so four folders are made.
        while (length - path.length() > 250) {
            path += "/" + part;
            EXPECT_TRUE(wxFileName::Mkdir(path));
        }
        // The slash and ".txt" take 5 of the missing characters and the letters fill the rest:
        // with 199 missing, 194 letters give 1 + 194 + 4 = 199. The characters are plain ASCII, so
        // characters and bytes count the same.
        path += "/" + wxString(length - path.length() - 5, 'f') + ".txt";
        EXPECT_EQ(path.length(), length);
        // The wxFile is a temporary, so it is closed at the end of this statement and the file is
        // complete before its path is returned.
        wxFile(path, wxFile::write).Write("CMYK data\n");
        return path;
    }
};

}  // namespace

TEST_F(Logo2cgatsTest, FirstOpeningWritesTheDefaultsEvenWhenCancelled)
{
    auto dialog = Open();
    EXPECT_EQ(ShowAndDo(*dialog, [](logo2cgats& d) { Click(d.CancelButton()); }), kCancelCode);

    const std::string bytes = folder.ReadFile("logo2cgats.cfg");
    // The size is asserted because the lines below read at fixed offsets. The record is 20 bytes
    // of numbers followed by four path fields of 1024 bytes: 20 + 4 * 1024 = 4116. The first
    // number repeats that total.
    ASSERT_EQ(bytes.size(), 4116u);
    EXPECT_EQ(IntAt(bytes, 0), 4116);
    EXPECT_EQ(IntAt(bytes, 4), 1) << "verbose";
    EXPECT_EQ(TextAt(bytes, 3092, 1024), "tintraprofile");
    std::string rest = bytes;
    // Blanks out what was checked above, the size and verbose numbers in bytes 0 to 7 and the 13
    // letters of "tintraprofile" at 3092. Comparing the remainder with zeros then covers the other
    // numbers, the three input paths and the unused tail of the output field in one go.
    rest.replace(0, 8, 8, '\0');
    rest.replace(3092, 13, 13, '\0');
    EXPECT_EQ(rest, std::string(4116, '\0')) << "every other byte is zero";

    EXPECT_EQ(dialog->GetTitle(), "Logo2cgats");
    EXPECT_TRUE(dialog->VerboseBox()->GetValue());
    EXPECT_FALSE(dialog->DummyTi2Box()->GetValue());
    EXPECT_FALSE(dialog->DisplayDataBox()->GetValue());
    EXPECT_TRUE(dialog->DisplayDataBox()->IsEnabled());
    EXPECT_EQ(dialog->InkLimitField()->GetValue(), "0");
    for (std::size_t input : {kCmykTarget, kCie, kSpectral})
        EXPECT_TRUE(dialog->Picker(input)->GetPath().empty()) << input;
    EXPECT_EQ(dialog->Picker(kOutput)->GetPath(), "tintraprofile");
    // -1 is the status of a dialog that has run no program. A run replaces it with the program's
    // own exit code, so 0 cannot be mistaken for "never ran".
    EXPECT_EQ(dialog->ExitStatus(), -1);
    EXPECT_FALSE(folder.Has("logo2cgats.txt"));
}

TEST_F(Logo2cgatsTest, StoredSettingsFillTheControls)
{
    // The values differ from the defaults on purpose: verbose is turned off, the others are set. A
    // control that ignored the file would show its default and fail. The CMYK target is left out
    // to show that an empty field gives an empty picker.
    WriteSettings([](SettingsRecord& r) {
        r.Set(logo2cgats::kVerbose, 0);
        r.Set(logo2cgats::kDummyTi2, 1);
        r.Set(logo2cgats::kTotalInkLimit, 260);
        r.Set(logo2cgats::kCieFile, "/data/cie.txt");
        r.Set(logo2cgats::kOutputFile, "mine");
    });
    auto dialog = Open();
    EXPECT_FALSE(dialog->VerboseBox()->GetValue());
    EXPECT_TRUE(dialog->DummyTi2Box()->GetValue());
    EXPECT_EQ(dialog->InkLimitField()->GetValue(), "260");
    EXPECT_TRUE(dialog->Picker(kCmykTarget)->GetPath().empty());
    EXPECT_EQ(dialog->Picker(kCie)->GetPath(), "/data/cie.txt");
    EXPECT_EQ(dialog->Picker(kOutput)->GetPath(), "mine");
}

TEST_F(Logo2cgatsTest, TheChainFlagDisablesDisplayDataAndItsPieceWhateverIsStored)
{
    struct Case {
        int chainFlag;
        bool enabled, checked;
        const char* pieces;
    };
    // Both cases store display data as 1, so only the flag can cause the difference. Alone, the
    // box is enabled and checked and " -d" follows " -v"; in a chain it is disabled and unchecked,
    // and " -d" is missing from the command line.
    for (const Case& c :
         {Case{logo2cgats::kAlone, true, true, " -v -d"}, Case{logo2cgats::kInChain, false, false, " -v"}}) {
        // Written anew for each case, because Convert saves the dialog's state: the second case
        // must not start from what the first one left behind.
        WriteSettings([&](SettingsRecord& r) {
            r.Set(logo2cgats::kDisplayData, 1);
            r.Set(logo2cgats::kCmykTargetFile, InputFile("target.txt").utf8_string());
        });
        auto dialog = Open(c.chainFlag);
        EXPECT_EQ(dialog->DisplayDataBox()->IsEnabled(), c.enabled) << c.chainFlag;
        EXPECT_EQ(dialog->DisplayDataBox()->GetValue(), c.checked) << c.chainFlag;
        EXPECT_EQ(ShowAndDo(*dialog, [](logo2cgats& d) { Click(d.ConvertButton()); }), kOkCode);
        EXPECT_EQ(folder.ReadFile("logo2cgats.txt"),
                  Program() + c.pieces + " \"" + folder.File("target.txt").utf8_string() + "\" \"tintraprofile\"")
            << c.chainFlag;
    }
}

TEST_F(Logo2cgatsTest, WithoutAnInputOrAnOutputConvertRefusesAndTheDialogStaysOpen)
{
    struct Case {
        const char* what;
        std::function<void(SettingsRecord&)> stored;
    };
    // Each case lacks just one half of what Convert needs. The first keeps the default output name
    // but has no input. The second has a spectral file, which alone counts as an input, and an
    // emptied output name.
    const Case cases[] = {
        {"no input", [](SettingsRecord&) {}},
        {"no output",
         [this](SettingsRecord& r) {
             r.Set(logo2cgats::kSpectralFile, InputFile("spectral data.txt").utf8_string());
             r.Set(logo2cgats::kOutputFile, "");
         }},
    };
    for (const Case& c : cases) {
        WriteSettings(c.stored);
        auto dialog = Open();
        bool stillOpen = false;
        const int code = ShowAndDo(*dialog, [&](logo2cgats& d) {
            // An edit made before the refused Convert. Finding 123 in the file afterwards shows
            // that this refusal comes after the settings were saved, unlike the refusal of an
            // input that names no file, which saves nothing.
            d.InkLimitField()->SetValue("123");
            {
                wxTEST_DIALOG(Click(d.ConvertButton()), ExpectMessage(kRefusal));
            }
            // Has to be read before Cancel is clicked, since that click ends the modal loop and
            // the answer would then be lost.
            stillOpen = IsStillModal(d);
            Click(d.CancelButton());
        });
        EXPECT_TRUE(stillOpen) << c.what;
        EXPECT_EQ(code, kCancelCode) << c.what;
        EXPECT_EQ(dialog->ExitStatus(), -1) << c.what;
        EXPECT_FALSE(folder.Has("logo2cgats.txt")) << c.what << ": nothing runs";
        EXPECT_FALSE(folder.Has("toolsim.log")) << c.what;
        EXPECT_EQ(IntAt(folder.ReadFile("logo2cgats.cfg"), 16), 123)
            << c.what << ": the settings are saved all the same";
    }
}

TEST_F(Logo2cgatsTest, ARunEndsWithOkAndKeepsTheProgramsExitStatus)
{
    for (const char* exitCode : {"0", "3"}) {
        wxSetEnv("TOOLSIM_EXIT", exitCode);
        // Removes the previous round's log, so that the log read further down must come from this
        // round's run.
        wxRemoveFile(folder.File("toolsim.log"));
        const wxString input = InputFile("my target.txt");
        auto dialog = Open();
        const int code = ShowAndDo(*dialog, [&](logo2cgats& d) {
            // The blank in "my target.txt" matters: the run log must show the path in quotes,
            // while the program must receive it as one argument without them.
            d.Picker(kCmykTarget)->SetPath(input);
            d.InkLimitField()->SetValue("399");
            Click(d.ConvertButton());
        });
        EXPECT_EQ(code, kOkCode) << exitCode << ": whatever the status";
        EXPECT_EQ(dialog->ExitStatus(), std::stoi(exitCode));
        EXPECT_EQ(folder.ReadFile("logo2cgats.txt"),
                  Program() + " -v -l399 \"" + input.utf8_string() + "\" \"tintraprofile\"")
            << "the run log holds the command line, no line end";
        const std::string log = folder.ReadFile("toolsim.log");
        // Looks at the arguments as they reached the program: the quotes of the run log are gone,
        // and the ink limit is joined to its switch as a single argument, "-l399". InJson() brings
        // the paths into the form they have inside the JSON log.
        EXPECT_NE(log.find("\"argv\":[\"" + InJson(Program()) + "\",\"-v\",\"-l399\",\"" + InJson(input.utf8_string()) +
                           "\",\"tintraprofile\"]"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("\"cwd\":\"" + InJson(workingFolder.utf8_string()) + "\""), std::string::npos) << log;
        EXPECT_TRUE(folder.Has("tintraprofile.ti3"));
        const std::string stored = folder.ReadFile("logo2cgats.cfg");
        // Offset 20 is the CMYK target, the first path field, and offset 16 the ink limit just
        // before it. Both were entered in the dialog only, so they are in the file because Convert
        // saved them.
        EXPECT_EQ(TextAt(stored, 20, 1024), input.utf8_string());
        EXPECT_EQ(IntAt(stored, 16), 399);
    }
}

TEST_F(Logo2cgatsTest, AnEmptiedInputPickerDropsItsFileAndAnEmptiedOutputPickerKeepsTheName)
{
    // Two inputs are stored so that one can be emptied and Convert still has the other. Otherwise
    // it would refuse for want of an input and nothing could be seen on the command line.
    WriteSettings([&](SettingsRecord& r) {
        r.Set(logo2cgats::kCmykTargetFile, InputFile("a.txt").utf8_string());
        r.Set(logo2cgats::kCieFile, InputFile("b.txt").utf8_string());
        r.Set(logo2cgats::kOutputFile, "mine");
    });
    auto dialog = Open();
    EXPECT_EQ(ShowAndDo(*dialog,
                        [](logo2cgats& d) {
                            d.Picker(kCie)->SetPath("");
                            d.Picker(kOutput)->SetPath("");
                            Click(d.ConvertButton());
                        }),
              kOkCode);
    EXPECT_EQ(folder.ReadFile("logo2cgats.txt"),
              Program() + " -v \"" + folder.File("a.txt").utf8_string() + "\" \"mine\"");
    const std::string stored = folder.ReadFile("logo2cgats.cfg");
    // 1044 is 20 + 1024, the second path field, and 3092 is 20 + 3 * 1024, the fourth. The emptied
    // input is cleared in the file as well as on the command line, whereas the emptied output
    // leaves "mine" in both.
    EXPECT_EQ(TextAt(stored, 1044, 1024), "");
    EXPECT_EQ(TextAt(stored, 3092, 1024), "mine");
}

TEST_F(Logo2cgatsTest, AMissingProgramIsReportedAndEndsTheDialogAsCancelled)
{
    // Points to a folder that is never created, so the lookup of the program fails. It is set
    // before Open() because the dialog is built with this folder.
    binFolder = folder.File("nowhere");
    auto dialog = Open();
    const wxString input = InputFile("target.txt");
    const int code = ShowAndDo(*dialog, [&](logo2cgats& d) {
        d.Picker(kCmykTarget)->SetPath(input);
        wxTEST_DIALOG(Click(d.ConvertButton()), ExpectMessage(MissingExecutableMessage("logo2cgats")));
    });
    // Nobody clicks Cancel here. Convert ends the dialog with the cancel code once the message is
    // answered, unlike the refusals over input, after which the dialog stays open.
    EXPECT_EQ(code, kCancelCode);
    EXPECT_EQ(dialog->ExitStatus(), -1);
    EXPECT_FALSE(folder.Has("logo2cgats.txt"));
    EXPECT_EQ(TextAt(folder.ReadFile("logo2cgats.cfg"), 20, 1024), input.utf8_string()) << "saved before the lookup";
}

TEST_F(Logo2cgatsTest, CancelEscapeAndTheCloseBoxEndWithCancelAndSaveNothing)
{
    struct Case {
        const char* how;
        std::function<void(logo2cgats&)> act;
    };
    const Case cases[] = {
        {"Cancel", [](logo2cgats& d) { Click(d.CancelButton()); }},
        {"Escape", [](logo2cgats& d) { PressEscape(d); }},
        {"close box", [](logo2cgats& d) { d.Close(); }},
    };
    // Opening alone writes the defaults when there is no file. Doing that first gives a stable
    // content to compare with, so a later difference can only come from the way the dialog was
    // left.
    Open().reset();  // the settings file now exists
    const std::string before = folder.ReadFile("logo2cgats.cfg");
    for (const Case& c : cases) {
        auto dialog = Open();
        EXPECT_EQ(ShowAndDo(*dialog,
                            [&](logo2cgats& d) {
                                d.InkLimitField()->SetValue("77");
                                c.act(d);
                            }),
                  kCancelCode)
            << c.how;
        EXPECT_EQ(folder.ReadFile("logo2cgats.cfg"), before) << c.how;
        EXPECT_FALSE(folder.Has("logo2cgats.txt")) << c.how;
    }
}

TEST_F(Logo2cgatsTest, DocToggleShowsAndHidesTheManualPanelAndRefitsTheWindow)
{
    struct Case {
        const char* bin;
        bool hasManual;
    };
    // The second case has no manual in its folder, so DocWindow() is null. The panel must still
    // open, widen the window and close again.
    for (const Case& c : {Case{TOOLSIM_BIN_DIR, true}, Case{"/", false}}) {
        binFolder = c.bin;
        auto dialog = Open();
        EXPECT_EQ(dialog->DocWindow() != nullptr, c.hasManual) << c.bin;
        if (c.hasManual) {
            EXPECT_TRUE(dialog->DocWindow()->GetHtmlWindow()->GetOpenedPage().Contains("logo2cgats.html"));
        }
        dialog->Show();
        Settle();
        // The width is taken after Settle() and before the first toggle. It serves twice: the
        // window must be wider than this with the panel open, and have exactly this width again
        // once it is hidden.
        const int firstWidth = dialog->GetSize().x;
        EXPECT_FALSE(dialog->DocPanel()->IsShown());

        Click(dialog->DocToggleButton());
        Settle();
        EXPECT_TRUE(dialog->DocPanel()->IsShown()) << c.bin;
        EXPECT_GE(dialog->DocPanel()->GetSize().x, 350) << c.bin;
        EXPECT_GT(dialog->GetSize().x, firstWidth) << c.bin;
        if (c.hasManual) {
            EXPECT_EQ(dialog->DocWindow()->GetSize(), dialog->DocPanel()->GetClientSize());
        }

        Click(dialog->DocToggleButton());
        Settle();
        EXPECT_FALSE(dialog->DocPanel()->IsShown()) << c.bin;
        EXPECT_EQ(dialog->GetSize().x, firstWidth) << c.bin << ": no empty strip is left";
    }
    EXPECT_TRUE(TakeLoggedMessages().empty()) << "a missing manual says nothing";
}

TEST_F(Logo2cgatsTest, TheDocToggleAloneShowsTheManualPage)
{
    // The manual is built when first shown: the toggle must build it, with
    // nothing else having asked for it before.
    binFolder = TOOLSIM_BIN_DIR;
    auto dialog = Open();
    dialog->Show();
    Settle();
    Click(dialog->DocToggleButton());
    Settle();
    wxHtmlHelpWindow* shown = nullptr;
    // Searches the panel's children instead of calling DocWindow(), since that call could itself
    // build the manual and hide a toggle that does not. DocWindow() is called only at the end, to
    // show that it returns this same window and not a second one.
    for (wxWindow* child : dialog->DocPanel()->GetChildren())
        if (auto* help = dynamic_cast<wxHtmlHelpWindow*>(child))
            shown = help;
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->IsShownOnScreen());
    EXPECT_TRUE(shown->GetHtmlWindow()->GetOpenedPage().Contains("logo2cgats.html"));
    EXPECT_EQ(shown->GetSize(), dialog->DocPanel()->GetClientSize());
    EXPECT_EQ(dialog->DocWindow(), shown);
}

TEST_F(Logo2cgatsTest, TheMenuEntryOpensTheConverterOutsideTheChain)
{
    // Stands in for the user when the converter is shown modally. OnInvoked() notes the dialog's
    // state and its return value becomes the result of ShowModal(), so no click is needed. The
    // template argument also demands the type: another kind of dialog would fail the test.
    class ExpectConverter : public wxExpectModalBase<logo2cgats, ExpectConverter> {
    public:
        explicit ExpectConverter(wxString* seen) : m_seen(seen) {}

    protected:
        int OnInvoked(logo2cgats* dialog) const override
        {
            *m_seen = dialog->GetTitle() + (dialog->DisplayDataBox()->IsEnabled() ? " display" : " no display") +
                (dialog->DocWindow() ? " manual" : " no manual");
            return kCancelCode;
        }

    private:
        // Points to the test's string, which must outlive the expectation. A pointer is needed
        // because OnInvoked() is const and could not change a string held as a member.
        wxString* m_seen;
    };
    wxString seen;
    bool shown = false;
    {
        // 10024 is the identifier of the Logo2cgats menu item. The call returns true although the
        // dialog ended with the cancel code, so its result tells that a dialog was shown, not how
        // it ended.
        wxTEST_DIALOG(shown = ShowSingleTool(10024, nullptr, workingFolder, binFolder), ExpectConverter(&seen));
    }
    EXPECT_TRUE(shown);
    // "display" means the display data box is enabled, which is the state for kAlone and not for
    // kInChain.
    EXPECT_EQ(seen, "Logo2cgats display manual");
    EXPECT_TRUE(folder.Has("logo2cgats.cfg"));
}

TEST_F(Logo2cgatsTest, ThePreviewFollowsEveryControlAndShowsWhatConvertRuns)
{
    const wxString input = InputFile("my target.txt");
    auto dialog = Open();
    const auto shown = [&] { return dialog->Preview()->Text().utf8_string(); };
    // The preview does not wait for a complete set of files: with no input chosen it already shows
    // the command, although Convert would refuse to run it.
    EXPECT_EQ(shown(), Program() + " -v \"tintraprofile\"") << "as opened";

    struct Case {
        const char* what;
        std::function<void(logo2cgats&)> edit;
        std::string pieces;
    };
    // The edits add up, as the cases share one dialog: once verbose is off, " -v" stays away. The
    // limit starts as "0", which adds no piece; appending "3" makes the text "03", which reads as
    // 3 and gives " -l3".
    const Case cases[] = {
        {"a check box", [](logo2cgats& d) { d.VerboseBox()->SetValue(false); }, " \"tintraprofile\""},
        {"the ink limit, each keystroke", [](logo2cgats& d) { d.InkLimitField()->AppendText("3"); },
         " -l3 \"tintraprofile\""},
        {"a file typed into a picker", [&](logo2cgats& d) { d.Picker(kCmykTarget)->GetTextCtrl()->SetValue(input); },
         " -l3 \"" + input.utf8_string() + "\" \"tintraprofile\""},
    };
    for (const Case& c : cases) {
        c.edit(*dialog);
        // Check boxes set from code announce nothing; a click does.
        wxCommandEvent toggled(wxEVT_CHECKBOX, dialog->VerboseBox()->GetId());
        toggled.SetEventObject(dialog->VerboseBox());
        dialog->VerboseBox()->ProcessWindowEvent(toggled);
        EXPECT_EQ(shown(), Program() + c.pieces) << c.what;
    }

    // Taken before Convert, so that the text on screen is compared with what was really run, not
    // with a second expectation written out by hand.
    const std::string previewed = shown();
    const int code = ShowAndDo(*dialog, [](logo2cgats& d) { Click(d.ConvertButton()); });
    EXPECT_EQ(code, kOkCode);
    EXPECT_EQ(folder.ReadFile("logo2cgats.txt"), previewed) << "the run log holds what the preview showed";
}

TEST_F(Logo2cgatsTest, APickerShowsItsStoredPathWholeAndConvertPassesExactlyThat)
{
    struct Case {
        const char* what;
        std::function<wxString()> file;
    };
    // The files are given as functions, so each is made only when its round begins. 1023 bytes is
    // the longest path a field of 1024 can hold, as the last byte is needed for the closing zero.
    const Case cases[] = {
        {"short", [this] { return wxFileName(InputFile("s.txt")).GetFullName(); }},  // found in the working folder
        {"past 32 bytes", [this] { return FileWithPathOfLength(60); }},
        {"1023 bytes, all its field holds", [this] { return FileWithPathOfLength(1023); }},
    };
    for (const Case& c : cases) {
        wxRemoveFile(folder.File("logo2cgats.txt"));
        const wxString path = c.file();
        // The same path goes into all four fields, the output included, so every field is tried at
        // each length and the command line must repeat the quoted path four times.
        WriteSettings([&](SettingsRecord& r) {
            for (TextField field : {logo2cgats::kCmykTargetFile, logo2cgats::kCieFile, logo2cgats::kSpectralFile,
                                    logo2cgats::kOutputFile})
                r.Set(field, path.utf8_string());
        });
        auto dialog = Open();
        for (std::size_t picker : {kCmykTarget, kCie, kSpectral, kOutput}) {
            // Text and path are checked separately, since the picker keeps them in two controls, a
            // text field and a button. One could hold the whole path while the other has lost part
            // of it.
            EXPECT_EQ(dialog->Picker(picker)->GetTextCtrl()->GetValue(), path) << c.what << ", picker " << picker;
            EXPECT_EQ(dialog->Picker(picker)->GetPath(), path) << c.what << ", picker " << picker;
        }
        const std::string quoted = " \"" + path.utf8_string() + "\"";
        const std::string expected = Program() + " -v" + quoted + quoted + quoted + quoted;
        EXPECT_EQ(dialog->Preview()->Text().utf8_string(), expected) << c.what;
        EXPECT_EQ(ShowAndDo(*dialog, [](logo2cgats& d) { Click(d.ConvertButton()); }), kOkCode) << c.what;
        EXPECT_EQ(folder.ReadFile("logo2cgats.txt"), expected) << c.what;
    }
}

TEST_F(Logo2cgatsTest, ConvertRefusesATypedInputThatIsNoFileAndSavesNothing)
{
    struct Case {
        const char* what;
        std::size_t picker;
        wxString typed;
        const char* says;  // nullptr: taken
    };
    // "/" exists but is a folder, so a mere test for existence would not do. The output is the
    // exception: it names something still to be written and is taken though no such file exists.
    const Case cases[] = {
        {"a CMYK target that does not exist", kCmykTarget, "/nowhere/target.txt",
         "\"CMYK Target File\" names no existing file:\n/nowhere/target.txt\n"},
        {"a spectral file that does not exist", kSpectral, "missing spectral.txt",
         "\"Spectral Data File\" names no existing file"},
        {"a folder", kCie, "/", "names no existing file"},
        {"a new output name: the program writes it", kOutput, "fresh output", nullptr},
    };
    for (const Case& c : cases) {
        wxRemoveFile(folder.File("logo2cgats.txt"));
        const wxString input = InputFile("target.txt");
        // A valid CMYK target is stored in every round. When another picker is at fault there is
        // still one good input, so the refusal cannot be the one for having no input at all.
        WriteSettings([&](SettingsRecord& r) { r.Set(logo2cgats::kCmykTargetFile, input.utf8_string()); });
        const std::string stored = folder.ReadFile("logo2cgats.cfg");
        auto dialog = Open();
        bool stillOpen = false;
        const int code = ShowAndDo(*dialog, [&](logo2cgats& d) {
            d.Picker(c.picker)->GetTextCtrl()->SetValue(c.typed);
            // An edit that would show up in the file if anything were saved. In the case that is
            // taken, it is also the reason why the expected command line has no " -v".
            d.VerboseBox()->SetValue(false);
            if (c.says) {
                wxTEST_DIALOG(Click(d.ConvertButton()), ExpectRefusal(c.says));
                stillOpen = IsStillModal(d);
                EXPECT_EQ(d.Picker(c.picker)->GetTextCtrl()->GetValue(), c.typed) << c.what << ": left to correct";
                Click(d.CancelButton());
            } else {
                Click(d.ConvertButton());
            }
        });
        if (c.says) {
            EXPECT_EQ(code, kCancelCode) << c.what;
            EXPECT_TRUE(stillOpen) << c.what;
            EXPECT_FALSE(folder.Has("logo2cgats.txt")) << c.what << ": nothing ran";
            EXPECT_EQ(folder.ReadFile("logo2cgats.cfg"), stored) << c.what << ": nothing saved";
        } else {
            EXPECT_EQ(code, kOkCode) << c.what;
            EXPECT_EQ(folder.ReadFile("logo2cgats.txt"),
                      Program() + " \"" + input.utf8_string() + "\" \"" + c.typed.utf8_string() + "\"")
                << c.what;
        }
    }
}

TEST_F(Logo2cgatsTest, APathLongerThanItsFieldIsRefusedWithTheLimitChosenOrTyped)
{
    // One byte more than a field can hold. The file really exists, so its length is the only
    // ground for refusing it.
    const wxString tooLong = FileWithPathOfLength(1024);
    struct Case {
        const char* what;
        std::size_t picker;
        std::function<void(wxFilePickerCtrl&)> give;
    };
    const Case cases[] = {
        {"chosen with Browse", kCmykTarget,
         [&](wxFilePickerCtrl& p) {
             // Two dialogs follow from one click and are expected in this order: the file chooser,
             // which returns the long path, then the refusal.
             wxTEST_DIALOG(Click(p.GetPickerCtrl()), ExpectFileChosen(tooLong),
                           ExpectRefusal("holds at most 1023 bytes"));
         }},
        {"typed", kSpectral,
         [&](wxFilePickerCtrl& p) {
             wxTEST_DIALOG(p.GetTextCtrl()->SetValue(tooLong),
                           ExpectRefusal("The path is 1024 bytes long, but \""
                                         "Spectral Data File\" holds at most 1023 bytes"));
         }},
        {"typed as the output", kOutput,
         [&](wxFilePickerCtrl& p) {
             wxTEST_DIALOG(p.GetTextCtrl()->SetValue(tooLong), ExpectRefusal("holds at most 1023 bytes"));
         }},
    };
    for (const Case& c : cases) {
        const wxString before = InputFile("kept.txt");
        WriteSettings([&](SettingsRecord& r) {
            r.Set(logo2cgats::kCmykTargetFile, before.utf8_string());
            r.Set(logo2cgats::kSpectralFile, before.utf8_string());
            r.Set(logo2cgats::kOutputFile, before.utf8_string());
        });
        auto dialog = Open();
        std::string previewed;
        ShowAndDo(*dialog, [&](logo2cgats& d) {
            // The refusal comes as soon as the path is given, with no click on Convert. The picker
            // then goes back to its former path, whereas a typed name of a missing file is left in
            // place to be corrected.
            c.give(*d.Picker(c.picker));
            EXPECT_EQ(d.Picker(c.picker)->GetTextCtrl()->GetValue(), before)
                << c.what << ": the picker shows its path again";
            EXPECT_EQ(d.Picker(c.picker)->GetPath(), before) << c.what;
            previewed = d.Preview()->Text().utf8_string();
            Click(d.CancelButton());
        });
        EXPECT_EQ(previewed.find(tooLong.utf8_string()), std::string::npos) << c.what;
    }
}
