// The profile dialog: its two settings files, the names it takes from the
// chain's earlier steps, its grid, and the naming of the new profile.
#include <functional>
#include <string>
#include <vector>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/msgdlg.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>

#include "app/single_tool.h"
#include "framework/executable_name.h"
#include "framework/save_path.h"
#include "framework/settings_file.h"
#include "support/expect_save_dialog.h"
#include "support/gui_fixture.h"
#include "support/record_bytes.h"
#include "tools/dispread.h"
#include "tools/logo2cgats.h"
#include "tools/printread.h"
#include "tools/profile.h"
#include "tools/targen.h"
#include "workflows/chain.h"

namespace {

// The save dialog of the naming step, answered with a path.
ExpectSaveDialog ExpectSave(const wxString& path, int answer = wxID_OK)
{
    // The title and the filter string are pinned here, so a change to either one fails every
    // naming test that goes through this helper.
    return ExpectSaveDialog("Name and Save New ICC Profile", "ICC files (*.icm,*.icc)|*.icm;*.icc", path, answer);
}

// Answers the error box of the naming step. The message is compared only by its start, so a test
// need not know what follows it, such as a path or a reason.
class ExpectRenameError : public wxExpectModalBase<wxMessageDialog, ExpectRenameError> {
public:
    explicit ExpectRenameError(const wxString& textStart) : m_textStart(textStart) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        // EXPECT rather than ASSERT: a wrong title is recorded, and the dialog still gets its
        // answer so that the test can end.
        EXPECT_EQ(dialog->GetTitle(), "Rename Error");
        EXPECT_TRUE(dialog->GetMessage().StartsWith(m_textStart)) << dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString m_textStart;
};

// Looks at the profile dialog a caller shows, then cancels it.
class ExpectProfile : public wxExpectModalBase<profile, ExpectProfile> {
public:
    // The look function runs while the dialog is up and is the only chance to examine a dialog
    // that the caller creates for itself.
    explicit ExpectProfile(std::function<void(profile&)> look) : m_look(std::move(look)) {}

protected:
    int OnInvoked(profile* dialog) const override
    {
        m_look(*dialog);
        // Ending with the cancel code means the caller's dialog is left without starting a run.
        return kCancelCode;
    }

private:
    std::function<void(profile&)> m_look;
};

// Tests write the records of earlier steps, open the dialog on them, read or set rows through its
// binding, and call Perform directly, so no modal loop is needed for the profile dialog itself.
struct ProfileTest : GuiTest {
    // The dialog receives the addresses of the two folders, so a test that wants another working
    // folder has to assign workingFolder before calling this.
    std::unique_ptr<profile> Open(int mode)
    {
        return std::make_unique<profile>(mode, nullptr, &workingFolder, &binFolder, 1, 0);
    }

    // Saves a zero-based record under the name a dialog looks for. It has to come before Open,
    // because the dialog reads its settings and its neighbours' names while it is constructed. The
    // ASSERT leaves only this helper, not the calling test.
    void WriteRecord(const wxString& baseName, std::size_t size, const std::function<void(SettingsRecord&)>& fill)
    {
        SettingsRecord record(size);
        fill(record);
        ASSERT_TRUE(SaveRecordFile(SettingsFilePath(workingFolder, baseName), record));
    }

    // Finds a row or a category by its label. A missing one is reported with EXPECT, since ASSERT
    // cannot be used in a function that returns a value.
    static wxPGProperty* Row(const profile& dialog, const std::string& label)
    {
        wxPGProperty* property = dialog.Binding().PropertyFor(label);
        EXPECT_TRUE(property) << label;
        return property;
    }
    static wxString Shown(const profile& dialog, const std::string& label)
    {
        return Row(dialog, label)->GetValueAsString();
    }
    static long IntShown(const profile& dialog, const std::string& label)
    {
        return Row(dialog, label)->GetValue().GetLong();
    }

    // The recorded command line starts with this path, so expected texts are built from it and do
    // not depend on where the programs lie.
    std::string Program() const { return ExecutablePath(binFolder, "colprof").GetFullPath().utf8_string(); }
};

const char* const kInputOutput = "Input/Output File";
const char* const kInkLimitRow = "Ink Limit 0 == (default from .ti3) (-l)";

}  // namespace

TEST_F(ProfileTest, DisplaysKeepASettingsFileOfTheirOwnWrittenAtFirstOpening)
{
    struct Case {
        int mode;
        const char* file;
        const char* other;
        int blackGeneration;
        const char* name;
    };
    // The two modes differ in file name, black generation (0 against 4) and default name; the
    // remaining values are expected to be the same in both.
    for (const Case& c : {Case{profile::kDisplays, "colprof display.cfg", "colprof.cfg", 0, "tintradisplay"},
                          Case{profile::kMenu, "colprof.cfg", "colprof display.cfg", 4, "tintraprofile"}}) {
        // A new folder for each case makes the check for the other file meaningful: nothing from
        // the previous case can be lying there.
        TempFolder fresh;
        workingFolder = fresh.Path();
        // The returned dialog is destroyed at once. Neither Ok nor Perform is involved, so the
        // file must come from opening alone.
        Open(c.mode);
        const std::string bytes = fresh.ReadFile(c.file);
        // ASSERT, because the reads below use fixed offsets; the last one covers bytes 5868 to
        // 6891 and needs the full 6908.
        ASSERT_EQ(bytes.size(), 6908u) << c.file;
        EXPECT_FALSE(fresh.Has(c.other)) << c.file;
        // The record's first number is its own size in bytes.
        EXPECT_EQ(IntAt(bytes, 0), 6908);
        EXPECT_EQ(IntAt(bytes, 4), 1) << "verbose";
        EXPECT_EQ(IntAt(bytes, 520), 1) << "quality";
        // These five numbers have no row in the grid. They are present after the first opening but
        // become 0 once Ok rebuilds the record from the grid, as the test of Ok shows.
        EXPECT_EQ(std::vector<int>(
                      {IntAt(bytes, 528), IntAt(bytes, 532), IntAt(bytes, 536), IntAt(bytes, 540), IntAt(bytes, 544)}),
                  std::vector<int>({0, 13, 4096, 33, 4096}))
            << "reserved";
        EXPECT_EQ(IntAt(bytes, 560), c.blackGeneration) << c.file;
        EXPECT_EQ(IntAt(bytes, 592), 100) << "black limit";
        EXPECT_EQ(IntAt(bytes, 604), 1) << "illuminant";
        // The field is a float read here as an integer. 0x3f000000 has exponent bits 126 and an
        // empty fraction, which gives 2 to the power -1, or 0.5.
        EXPECT_EQ(IntAt(bytes, 1640), 0x3f000000) << "average deviation 0.5";
        EXPECT_EQ(IntAt(bytes, 5740), 5);
        EXPECT_EQ(IntAt(bytes, 5744), 7);
        EXPECT_EQ(TextAt(bytes, 5868, 1024), c.name) << c.file;
    }
}

TEST_F(ProfileTest, EachModeTakesItsNamesFromItsOwnStepWithoutSavingThem)
{
    // All four steps have a file at the same time, each with a name of its own, so a mode that
    // looked at the wrong step would show the wrong name.
    WriteRecord("targen", targen::kRecordSize, [](SettingsRecord& r) {
        r.Set(targen::kInkLimit, 260);
        r.Set(targen::kOutputFile, "mychart");
    });
    WriteRecord("printread", printread::kRecordSize,
                [](SettingsRecord& r) { r.Set(printread::kOutputFile, "myprint"); });
    // This step supplies both a name and a limit; 300 differs from targen's 260, so the limit
    // shown tells which record it was taken from.
    WriteRecord("logo2cgats", logo2cgats::kRecordSize, [](SettingsRecord& r) {
        r.Set(logo2cgats::kTotalInkLimit, 300);
        r.Set(logo2cgats::kOutputFile, "mylogo");
    });
    WriteRecord("dispread", dispread::kRecordSize,
                [](SettingsRecord& r) { r.Set(dispread::kOutputFile, "mydisplay"); });

    struct Case {
        int mode;
        const char* name;
        long inkLimit;
    };
    // Mode 4 combines two records: the name comes from printread and the ink limit 260 from
    // targen. Modes 1, 2, 6 and 7 ignore the files and keep the default name and limit 0.
    const Case cases[] = {{1, "tintraprofile", 0}, {2, "tintraprofile", 0}, {3, "mylogo", 300},     {4, "myprint", 260},
                          {5, "mydisplay", 0},     {6, "tintraprofile", 0}, {7, "tintraprofile", 0}};
    for (const Case& c : cases) {
        // The cases share one working folder. A name saved by mode 3 would therefore turn up again
        // in the stored file checked for modes 4, 6 and 7.
        auto dialog = Open(c.mode);
        EXPECT_EQ(Shown(*dialog, kInputOutput), c.name) << "mode " << c.mode;
        EXPECT_EQ(IntShown(*dialog, kInkLimitRow), c.inkLimit) << "mode " << c.mode;
        // The path is asked of the dialog because mode 5 stores in a different file from the
        // others.
        const std::string stored = ReadWholeFile(dialog->SettingsPath());
        EXPECT_EQ(TextAt(stored, 5868, 1024), c.mode == 5 ? "tintradisplay" : "tintraprofile")
            << "mode " << c.mode << ": taken names reach the file only on Ok";
    }
}

TEST_F(ProfileTest, PrinterReadingTakesTargensNameWithoutPrintreadAndKeepsTheStoredInkLimitForZero)
{
    // 180 is neither of targen's limits below, so seeing it proves that the stored value was kept.
    WriteRecord("colprof", profile::kRecordSize, [](SettingsRecord& r) {
        r = profile::Defaults(profile::kAfterPrintread);
        r.Set(profile::kInkLimit, 180);
    });
    struct Case {
        int targenInkLimit;
        long shown;
    };
    // A targen limit of 0 counts as no limit given: 0 leaves the stored 180 in place, while 240
    // replaces it.
    for (const Case& c : {Case{0, 180}, Case{240, 240}}) {
        WriteRecord("targen", targen::kRecordSize, [&c](SettingsRecord& r) {
            r.Set(targen::kInkLimit, c.targenInkLimit);
            r.Set(targen::kOutputFile, "mychart");
        });
        // With no printread record in the folder, the name falls back to the one in targen's.
        auto dialog = Open(profile::kAfterPrintread);
        EXPECT_EQ(Shown(*dialog, kInputOutput), "mychart");
        EXPECT_EQ(IntShown(*dialog, kInkLimitRow), c.shown) << c.targenInkLimit;
    }
}

TEST_F(ProfileTest, DisplaysClearBlackGenerationInkLimitAndFluorescenceWithOrWithoutDispread)
{
    // Both rounds expect the same clearing; only the name depends on whether the dispread record
    // exists.
    for (bool dispreadThere : {false, true}) {
        TempFolder fresh;
        workingFolder = fresh.Path();
        // Each field that must be cleared starts with a value other than its cleared one, so a
        // field the dialog forgets to reset shows up.
        WriteRecord("colprof display", profile::kRecordSize, [](SettingsRecord& r) {
            r = profile::Defaults(profile::kDisplays);
            r.Set(profile::kBlackGeneration, 3);
            for (RealField value : {profile::kKLevelAtWhite, profile::kKTransitionStart, profile::kKTransitionEnd,
                                    profile::kKLevelAtBlack, profile::kKShape})
                r.Set(value, 0.5f);
            r.Set(profile::kTargetIsKLocus, 1);
            r.Set(profile::kInkLimit, 250);
            r.Set(profile::kFluorescent, 1);
            // Quality and the name are the counterparts: they must not be cleared. Quality 3
            // appears in the grid as Ultra.
            r.Set(profile::kQuality, 3);
            r.Set(profile::kInputOutputFile, "stored");
        });
        if (dispreadThere)
            WriteRecord("dispread", dispread::kRecordSize,
                        [](SettingsRecord& r) { r.Set(dispread::kOutputFile, "mydisplay"); });

        auto dialog = Open(profile::kDisplays);
        const std::string what = dispreadThere ? "with dispread.cfg" : "without dispread.cfg";
        // Without a dispread record the name stays as stored instead of going back to the default.
        EXPECT_EQ(Shown(*dialog, kInputOutput), dispreadThere ? "mydisplay" : "stored") << what;
        EXPECT_EQ(Shown(*dialog, "Black Generation (-k)"), "Not Set") << what;
        for (const char* label : {"K level at white (-kp stle....)", "Start point of K transition (-kp .stpo...)",
                                  "End Point of K transition (-kp ..enpo..)", "K level at black (-kp ...enle.)",
                                  "Shape <1 concave, >1 convex (-kp ....shape)"})
            EXPECT_EQ(Row(*dialog, label)->GetValue().GetDouble(), 0.0) << label << " " << what;
        EXPECT_FALSE(Row(*dialog, "Target is K locus (-K)")->GetValue().GetBool()) << what;
        EXPECT_EQ(IntShown(*dialog, kInkLimitRow), 0) << what;
        EXPECT_FALSE(Row(*dialog, "Fluorescent Compensation (-f)")->GetValue().GetBool()) << what;
        EXPECT_EQ(Shown(*dialog, "Quality (-q)"), "Ultra") << "other settings stay";
    }
}

TEST_F(ProfileTest, GridHasFourCategoriesWithOnlyTheFirstOpen)
{
    auto dialog = Open(profile::kMenu);
    wxPropertyGrid& grid = *dialog->Grid();

    std::vector<wxString> topLevel;
    // Only the direct children of the root are listed, so this fixes the top-level categories and
    // their order.
    for (unsigned i = 0; i < grid.GetRoot()->GetChildCount(); ++i)
        topLevel.push_back(grid.GetRoot()->Item(i)->GetLabel());
    EXPECT_EQ(topLevel,
              (std::vector<wxString>{"Basic Profile Parameters", "Advanced Settings", "Black Generation",
                                     "Percepual and Saturation Settings"}));

    std::vector<wxString> open;
    int collapsed = 0;
    // The walk has to enter closed categories too; one limited to visible rows would miss every
    // category nested inside them.
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
        if (!(*it)->IsCategory())
            continue;
        if ((*it)->IsExpanded())
            open.push_back((*it)->GetLabel());
        else
            ++collapsed;
    }
    EXPECT_EQ(open, std::vector<wxString>{"Basic Profile Parameters"});
    // Three of these are the other top-level categories, so ten more are nested below the top
    // level.
    EXPECT_EQ(collapsed, 13);

    struct Placement {
        const char* row;
        const char* parent;
    };
    // Samples from each top-level category. The output flare rows go deepest: the y value lies in
    // the flare colour, that in the output override, and that in the fourth top-level category.
    const Placement placements[] = {
        {"Input/Output File", "Basic Profile Parameters"},
        {"Average deviation (-r)", "Advanced Settings"},
        {"Target is K locus (-K)", "Black Generation"},
        {"Output viewing conditions  (-d)", "Percepual and Saturation Settings"},
        {"Override input viewing conditions", "Percepual and Saturation Settings"},
        {"Input Surrond (-cs:)", "Override input viewing conditions"},
        {"Input Flare (-cf:", "Override input viewing conditions"},
        {"Input Flare xy - y", "Input Flare Color xy (-cf:x:y)"},
        {"Override output viewing conditions", "Percepual and Saturation Settings"},
        {"Output Flare Color xy (-df:x:y)", "Override output viewing conditions"},
        {"Output Flare xy - y", "Output Flare Color xy (-df:x:y)"},
        {"Create Gamut wrl file (-P)", "Output Flare Color xy (-df:x:y)"},
    };
    for (const Placement& p : placements) {
        wxPGProperty* row = Row(*dialog, p.row);
        // The next line dereferences the row, so a missing one has to stop the test here.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->GetParent(), Row(*dialog, p.parent)) << p.row;
    }
    wxPGProperty* lastSub = Row(*dialog, "Output Flare Color xy (-df:x:y)");
    // The parent alone would not show the position; Last gives the final child of the category.
    EXPECT_EQ(lastSub->Last(), Row(*dialog, "Create Gamut wrl file (-P)")) << "the wrl row comes last in its category";
    EXPECT_EQ(Row(*dialog, "Create Gamut wrl file (-P)")->GetAttribute(wxPG_BOOL_USE_CHECKBOX).GetLong(), 1);
}

TEST_F(ProfileTest, OkRunsTheDefaultsAndReadingTheGridClearsWhatHasNoRow)
{
    // Two texts are stored first and then emptied in the grid, which shows that an empty row
    // overwrites the old text instead of leaving it.
    WriteRecord("colprof display", profile::kRecordSize, [](SettingsRecord& r) {
        r = profile::Defaults(profile::kDisplays);
        r.Set(profile::kManufacturer, "Acme");
        r.Set(profile::kGamutFile, "image.gam");
    });
    auto dialog = Open(profile::kDisplays);
    Row(*dialog, "Manufacturer (-A)")->SetValue(wxString());
    Row(*dialog, "Gamut File (-g)")->SetValue(wxString());
    Row(*dialog, kInputOutput)->SetValue(wxString());
    // The one setting switched on; it is followed into the command line, the file and a second
    // dialog.
    Row(*dialog, "Don't create input curves (-ni)")->SetValue(true);
    {
        // A successful run leads to the naming step, so its save dialog must be expected even
        // though this test is not about it. Cancelling leaves the result code at kNextCode.
        wxTEST_DIALOG(EXPECT_EQ(dialog->Perform(kNextCode), kNextCode), ExpectSave("", wxID_CANCEL));
    }
    EXPECT_EQ(dialog->ExitStatus(), 0);
    // The ticked row gives -ni. The emptied manufacturer and gamut file give no -A or -g, and an
    // ink limit of 0 gives no -l.
    EXPECT_EQ(folder.ReadFile("profile.txt"),
              Program() + " -v -qm -ni -L100 -al -iD50 -o1931_2 -tp -Ts \"tintraprofile\"")
        << "an emptied name is tintraprofile, displays included";

    const std::string bytes = folder.ReadFile("colprof display.cfg");
    ASSERT_EQ(bytes.size(), 6908u);
    EXPECT_EQ(IntAt(bytes, 0), 6908);
    // Opening the dialog had these at 0, 13, 4096, 33 and 4096 by default; no row carries them, so
    // they are lost when the grid is read.
    for (std::size_t reserved : {528, 532, 536, 540, 544})
        EXPECT_EQ(IntAt(bytes, reserved), 0) << reserved;
    EXPECT_EQ(TextAt(bytes, 8, 128), "");
    EXPECT_EQ(TextAt(bytes, 3692, 1024), "");
    EXPECT_EQ(TextAt(bytes, 5868, 1024), "tintraprofile");
    EXPECT_EQ(IntAt(bytes, 552), 1);

    // A second dialog reads the file again, so the tick must have been stored and not just held by
    // the first one.
    auto again = Open(profile::kDisplays);
    EXPECT_TRUE(Row(*again, "Don't create input curves (-ni)")->GetValue().GetBool()) << "remembered";
}

TEST_F(ProfileTest, NamingStepMovesTheNewProfileWhereTheUserSays)
{
    TempFolder out;
    TempFolder elsewhere;
    struct Case {
        const char* what;
        const char* extension;  // what the simulator writes
        bool targetThere;
        bool absoluteName;
    };
    for (const Case& c :
         {Case{".icm moved", "icm", false, false}, Case{".icc when there is no .icm", "icc", false, false},
          Case{"existing target replaced", "icm", true, false}, Case{"absolute input name", "icm", false, true}}) {
        // The simulator inherits this variable and picks the extension of the profile it writes,
        // so it must be set before Perform.
        wxSetEnv("TOOLSIM_PROFILE_EXT", c.extension);
        const wxString target = out.File(wxString("my.") + c.extension);
        // The old content serves as a marker: the check below can tell a replaced target from one
        // left untouched.
        if (c.targetThere)
            out.WriteFile(wxFileName(target).GetFullName(), "old profile");
        auto dialog = Open(profile::kMenu);
        // An absolute name puts the new profile outside the working folder, and the move has to
        // find it there.
        const wxString name = c.absoluteName ? elsewhere.File("chart") : wxString("tintraprofile");
        Row(*dialog, kInputOutput)->SetValue(name);
        {
            wxTEST_DIALOG(dialog->Perform(kNextCode), ExpectSave(target));
        }
        EXPECT_EQ(dialog->ExitStatus(), 0) << c.what;
        EXPECT_FALSE(wxFileExists(name + "." + c.extension)) << c.what;
        ASSERT_TRUE(wxFileExists(target)) << c.what;
        EXPECT_NE(ReadWholeFile(target), "old profile") << c.what;
        // Three cases use my.icm as their target, so it must be gone before the next one begins.
        wxRemoveFile(target);
    }
}

TEST_F(ProfileTest, NamingStepLeavesTheProfileWhenItCannotMoveIt)
{
    TempFolder out;
    struct Case {
        const char* what;
        const char* extension;
        bool answer;
        wxString target;
        const char* message;  // start of the message shown, or none
        bool profileStays;
    };
    // Only the first case reaches the branch without a message, so the answer field matters there
    // alone; the other two confirm the dialog and then meet the error box.
    const Case cases[] = {
        {"save dialog cancelled", "icm", false, out.File("my.icm"), nullptr, true},
        {"no profile written", "none", true, out.File("my.icm"), "Error - Seeing tintra icc file for rename", false},
        {"target is a folder", "icm", true, out.File("folder.icm"), "The new profile could not be saved", true},
    };
    // A folder already bearing the target name makes the move fail. The later check still holds,
    // as wxFileExists is false for a folder.
    wxFileName::Mkdir(out.File("folder.icm"));
    for (const Case& c : cases) {
        wxSetEnv("TOOLSIM_PROFILE_EXT", c.extension);
        auto dialog = Open(profile::kMenu);
        if (c.message) {
            // Two dialogs are expected in this order: the name is asked for first, and the error
            // follows from acting on it.
            wxTEST_DIALOG(dialog->Perform(kNextCode), ExpectSave(c.target), ExpectRenameError(c.message));
        } else {
            wxTEST_DIALOG(dialog->Perform(kNextCode), ExpectSave(c.target, c.answer ? wxID_OK : wxID_CANCEL));
        }
        EXPECT_EQ(folder.Has("tintraprofile.icm"), c.profileStays) << c.what;
        EXPECT_FALSE(wxFileExists(c.target)) << c.what;
        // The cancelled case leaves its profile behind. Without this removal the next case, which
        // expects none to be written, would find that one.
        wxRemoveFile(folder.File("tintraprofile.icm"));
    }
    wxArrayString left;
    // GetAllFiles goes into subfolders and counts only files, so a copy dropped inside folder.icm
    // would be found as well, while the folder itself does not count.
    EXPECT_EQ(wxDir::GetAllFiles(out.Path(), &left), 0u) << "no copy left behind";
}

namespace {

// The question about replacing a file, answered.
class ExpectReplaceQuestion : public wxExpectModalBase<wxMessageDialog, ExpectReplaceQuestion> {
public:
    // The name is given without its folder, since the question is expected to begin with the bare
    // file name.
    ExpectReplaceQuestion(const wxString& name, int answer) : m_name(name), m_answer(answer) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_TRUE(dialog->GetMessage().StartsWith(m_name + " already exists")) << dialog->GetMessage();
        return m_answer;
    }

private:
    wxString m_name;
    int m_answer;
};

}  // namespace

TEST_F(ProfileTest, ANameConfirmedWithoutExtensionGetsIcmAndTheReplaceQuestionConcernsThatName)
{
    struct Case {
        const char* what;
        bool finalThere;  // mydisplay.icm exists already
        int answer;       // to the question about it
        bool moved;
    };
    // The 0 in the first case is never used, because no question is asked when the final name is
    // free.
    const Case cases[] = {
        {"new name", false, 0, true},
        {"existing final name replaced on Yes", true, wxID_YES, true},
        {"existing final name kept on No; the dialog is cancelled then", true, wxID_NO, false},
    };
    for (const Case& c : cases) {
        TempFolder out;
        // This file carries the name exactly as typed. Asking about it, or overwriting it, would
        // mean that the extension was added too late.
        out.WriteFile("mydisplay", "a file named as typed, not to be asked about");
        if (c.finalThere)
            out.WriteFile("mydisplay.icm", "old profile");
        wxSetEnv("TOOLSIM_PROFILE_EXT", "icm");
        auto dialog = Open(profile::kMenu);
        const wxString typed = out.File("mydisplay");
        // The expected dialogs differ in number as well as in answer, so each outcome has its own
        // call: one dialog, two, or three.
        if (!c.finalThere) {
            wxTEST_DIALOG(dialog->Perform(kNextCode), ExpectSave(typed));
        } else if (c.answer == wxID_YES) {
            wxTEST_DIALOG(dialog->Perform(kNextCode), ExpectSave(typed),
                          ExpectReplaceQuestion("mydisplay.icm", wxID_YES));
        } else {
            // No leads back to the save dialog instead of ending the step, and the cancel there is
            // what finally gives up the move.
            wxTEST_DIALOG(dialog->Perform(kNextCode), ExpectSave(typed),
                          ExpectReplaceQuestion("mydisplay.icm", wxID_NO),
                          ExpectSave(out.File("mydisplay.icm"), wxID_CANCEL));
        }
        EXPECT_EQ(out.ReadFile("mydisplay"), "a file named as typed, not to be asked about") << c.what;
        ASSERT_TRUE(out.Has("mydisplay.icm")) << c.what;
        // Content other than the marker counts as moved. With no old file this would hold for
        // anything, so the ASSERT above first makes sure the file exists.
        EXPECT_EQ(out.ReadFile("mydisplay.icm") != "old profile", c.moved) << c.what;
        // The profile is in exactly one place: still in the working folder when it was not moved,
        // gone from there when it was.
        EXPECT_EQ(folder.Has("tintraprofile.icm"), !c.moved) << c.what;
        wxRemoveFile(folder.File("tintraprofile.icm"));
    }
}

TEST(SavePath, TheFiltersFirstExtensionCompletesANameAndAFilterWithoutOneAddsNothing)
{
    const wxString icc = "ICC files (*.icm,*.icc)|*.icm;*.icc|All files (*)|*";
    EXPECT_EQ(FilterExtension(icc, 0), "icm");
    // The index selects a description and pattern pair; the second pair's pattern is a bare star,
    // which offers no extension.
    EXPECT_EQ(FilterExtension(icc, 1), "");
    // An index past the last pair gives an empty text, not an error.
    EXPECT_EQ(FilterExtension(icc, 5), "");
    EXPECT_EQ(FilterExtension("Text|*.txt", 0), "txt");
    // A star after the dot is a wildcard and must not be appended to a name as if it were an
    // extension.
    EXPECT_EQ(FilterExtension("Any|*.*", 0), "");
}

TEST_F(ProfileTest, AFailedRunAsksForNoName)
{
    wxSetEnv("TOOLSIM_EXIT", "2");
    auto dialog = Open(profile::kMenu);
    // Perform reports how the dialog ended, not how the run went, so the code is kNextCode here
    // too; the failure appears only in the exit status.
    EXPECT_EQ(dialog->Perform(kNextCode), kNextCode);  // the guard fails the test on any dialog
    EXPECT_EQ(dialog->ExitStatus(), 2);
    // The profile was written in spite of the failure, so it is the exit status, and not a missing
    // file, that holds back the naming step.
    EXPECT_TRUE(folder.Has("tintraprofile.icm"));
}

TEST_F(ProfileTest, TheMenuEntryOpensTheMenuModeAndLoadsTheManualTheDialogLeavesToItsCaller)
{
    // Constructing the dialog loads no page, so the page seen below must have been opened by
    // ShowSingleTool.
    EXPECT_TRUE(Open(profile::kMenu)->DocPane()->GetHtmlWindow()->GetOpenedPage().empty());

    wxString settings, page, button;
    // Starts as true so that the final check fails if the look function never runs.
    bool skipShown = true;
    {
        // The call returns true although the dialog it shows is cancelled.
        wxTEST_DIALOG(EXPECT_TRUE(ShowSingleTool(10026, nullptr, workingFolder, binFolder)),
                      ExpectProfile([&](profile& dialog) {
                          // The values are copied out while the dialog is up and compared after
                          // the call, when it can no longer be relied on to exist.
                          settings = wxFileName(dialog.SettingsPath()).GetFullName();
                          page = dialog.DocPane()->GetHtmlWindow()->GetOpenedPage();
                          button = dialog.NextButton()->GetLabelText();
                          skipShown = dialog.SkipButton()->IsShown();
                      }));
    }
    EXPECT_EQ(settings, "colprof.cfg");
    EXPECT_TRUE(page.Contains("colprof.html")) << page;
    EXPECT_EQ(button, "Ok");
    EXPECT_FALSE(skipShown);
}

TEST_F(ProfileTest, AStoredPositionOutsideItsTableSurvivesReadingTheGrid)
{
    // 7 and -1 lie beyond the two ends of the choice tables, so the grid has no entry to show for
    // either.
    WriteRecord("colprof", profile::kRecordSize, [](SettingsRecord& r) {
        r = profile::Defaults(profile::kMenu);
        r.Set(profile::kQuality, 7);
        r.Set(profile::kPerceptualIntent, -1);
    });
    wxSetEnv("TOOLSIM_EXIT", "2");  // no naming step
    auto dialog = Open(profile::kMenu);
    // The record is saved even when the run fails, which lets the file be examined without a
    // naming dialog.
    dialog->Perform(kNextCode);
    const std::string bytes = folder.ReadFile("colprof.cfg");
    // Reading the grid must leave such a number as it was, neither moving it to the nearest choice
    // nor resetting it to the default.
    EXPECT_EQ(IntAt(bytes, 520), 7);
    EXPECT_EQ(IntAt(bytes, 5740), -1);
    // A quality outside the table adds no option: there is no -q here, whereas the stored default
    // of 1 gave -qm in the test of Ok.
    EXPECT_EQ(folder.ReadFile("profile.txt"), Program() + " -v -kr -L100 -al -iD50 -o1931_2 -Ts \"tintraprofile\"");
}
