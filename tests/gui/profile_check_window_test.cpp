// The "Profile Check" window as a user meets it: from the menu, through its
// file pickers, with what the simulator's Displays chain leaves behind, with
// files it cannot use, and its report.
#include <sstream>
#include <string>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/html/htmlwin.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include "app/profile_check/patch_grid.h"
#include "app/profile_check/profile_check_window.h"
#include "framework/step_codes.h"
#include "support/expect_dialog.h"
#include "support/expect_save_dialog.h"
#include "support/gui_fixture.h"
#include "support/icc_samples.h"
#include "support/main_window.h"
#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/profile.h"
#include "tools/targen.h"

namespace {

// Answers an open dialog with a file, as typing its path and pressing Open.
ExpectDialog<wxFileDialog> Choose(const wxString& path)
{
    // The lambda runs only when the dialog opens, after Choose has returned, so it keeps its own
    // copy of the path.
    return ExpectDialog<wxFileDialog>([path](wxFileDialog& dialog) {
        EXPECT_FALSE(dialog.HasFlag(wxFD_SAVE));
        dialog.SetPath(path);
        // The picker may take the path over only while events are handled, so this yields and
        // sleeps up to 400 times 5 ms, about two seconds. If the path still does not match, the
        // dialog is answered all the same, and the checks after it have to show the failure.
        for (int i = 0; i < 400 && dialog.GetPath() != path; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        return wxID_OK;
    });
}

// Takes an error message, checking that it says what it should.
ExpectDialog<wxMessageDialog> Refusal(const wxString& says)
{
    // Looks for a part of the message, so a caller gives just the words that matter; the whole
    // message is printed when they are missing. The caption must match exactly.
    return ExpectDialog<wxMessageDialog>([says](wxMessageDialog& dialog) {
        EXPECT_NE(dialog.GetMessage().Find(says), wxNOT_FOUND) << dialog.GetMessage();
        EXPECT_EQ(dialog.GetTitle(), "Message");
        return wxID_OK;
    });
}

// Goes through the toolkit's global list of top-level windows. A closed window can stay in that
// list until its delayed deletion, so those already being deleted are left out.
std::vector<ProfileCheckWindow*> CheckWindows()
{
    std::vector<ProfileCheckWindow*> found;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* check = dynamic_cast<ProfileCheckWindow*>(window); check && !check->IsBeingDeleted())
            found.push_back(check);
    return found;
}

// Carries out the tool's own Next step and gives its return code as the dialog's answer, so the
// chain goes on as if the button had been pressed.
template <class Tool>
ExpectDialog<Tool> Next()
{
    return ExpectDialog<Tool>([](Tool& dialog) { return dialog.Perform(kNextCode); });
}

// The ΔE00 column of a table's rows, top to bottom.
std::vector<double> DeltaE00Column(const PatchGrid& grid)
{
    // Reads the numbers behind the grid, not the rounded cell texts, so they can be compared with
    // the summary's doubles. The grid must have rows and a ΔE00 column, as it has once a profile
    // is checked; both are dereferenced without a test.
    std::vector<double> values;
    const PatchRows& rows = *grid.Rows();
    for (int row = 0; row < const_cast<PatchGrid&>(grid).GetNumberRows(); ++row)
        values.push_back(rows.Number(static_cast<std::size_t>(row), *rows.DeltaE00Column()));
    return values;
}

struct ProfileCheckWindowTest : GuiTest {
    MainWindow OpenMain() { return OpenMainWindowWithBinFolder(workingFolder, binFolder); }

    wxString Write(const wxString& name, const IccSamples::Bytes& bytes)
    {
        // Built from a begin and end iterator, the string keeps the zero bytes that binary ICC
        // data contains; a C string would stop at the first one.
        folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
        return folder.File(name);
    }
};

}  // namespace

TEST_F(ProfileCheckWindowTest, ProfcheckOpensAWindowPerChoiceThatClosesWithTheMainWindow)
{
    MainWindow frame = OpenMain();
    for (int choice = 0; choice < 2; ++choice) {
        // The menu command is sent straight to the frame, without opening a menu. Sent twice, it
        // must give two windows, not bring the first one forward again.
        wxCommandEvent menu(wxEVT_MENU, 10041);
        frame->ProcessWindowEvent(menu);
    }
    Settle();
    const std::vector<ProfileCheckWindow*> windows = CheckWindows();
    ASSERT_EQ(windows.size(), 2u);
    for (ProfileCheckWindow* window : windows) {
        EXPECT_EQ(window->GetTitle(), "Profile Check");
        EXPECT_TRUE(window->IsShown());
        EXPECT_EQ(window->GetParent(), frame.get());
        // Each with a letter of its own for Alt.
        EXPECT_EQ(window->ProfileButton()->GetLabel(), wxString::FromUTF8("&Profile\xE2\x80\xA6"));
        // The escaped bytes are the UTF-8 form of the ellipsis; FromUTF8 reads them the same way
        // whatever the locale.
        EXPECT_EQ(window->MeasurementsButton()->GetLabel(), wxString::FromUTF8("&Measurements\xE2\x80\xA6"));
        EXPECT_EQ(window->WithoutProfileButton()->GetLabel(), "&Without profile");
        EXPECT_EQ(window->SaveButton()->GetLabel(), wxString::FromUTF8("&Save report\xE2\x80\xA6"));
        EXPECT_FALSE(window->SaveButton()->IsEnabled()) << "nothing checked yet";
        EXPECT_FALSE(window->WithoutProfileButton()->IsEnabled());
    }
    EXPECT_TRUE(frame->IsEnabled()) << "the main window stays usable beside them";
    // The check windows are children of the frame and go with it. The pointers gathered above are
    // dead from here on, so the next line collects the list afresh.
    frame.reset();
    EXPECT_TRUE(CheckWindows().empty());
}

TEST_F(ProfileCheckWindowTest, TheDisplaysChainsProfileCheckedAgainstItsMeasurementsAndSrgbAndTheReportOpens)
{
    MainWindow frame = OpenMain();
    const wxString profilePath = folder.File("my display.icm");
    // The dialogs are expected in exactly this order: four tools, each answered with Next, then
    // the save dialog that receives the profile's path.
    wxTEST_DIALOG(
        PressWorkflowButton(*frame, ID_DISPLAYS), Next<dispcal>(), Next<targen>(), Next<dispread>(), Next<profile>(),
        ExpectSaveDialog("Name and Save New ICC Profile", "ICC files (*.icm,*.icc)|*.icm;*.icc", profilePath));
    ASSERT_TRUE(wxFileExists(profilePath));

    wxCommandEvent menu(wxEVT_MENU, 10041);
    frame->ProcessWindowEvent(menu);
    Settle();
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(CheckWindows().size(), 1u);
    ProfileCheckWindow* window = CheckWindows().front();

    // The measurements alone first: swatches and the a*b* scatter.
    wxTEST_DIALOG(Click(window->MeasurementsButton()), Choose(folder.File("tintradisplay.ti3")));
    ASSERT_TRUE(window->Measurements());
    EXPECT_EQ(window->Measurements()->patches.size(), 64u);
    EXPECT_FALSE(window->Result());
    EXPECT_TRUE(window->Swatches()->IsShown());
    EXPECT_TRUE(window->Picture()->IsShown());
    EXPECT_FALSE(window->WorstTable()->IsShown());
    EXPECT_EQ(window->Table()->GetNumberRows(), 64);
    EXPECT_TRUE(window->SummaryText().StartsWith("64 patches, RGB device values, measured as XYZ"))
        << window->SummaryText();

    // Its own profile: close, not exact.
    wxTEST_DIALOG(Click(window->ProfileButton()), Choose(profilePath));
    ASSERT_TRUE(window->Result());
    // A copy, because opening the sRGB profile further down replaces the window's result while
    // these figures are still needed for comparison.
    const DeltaSummary own = window->Result()->deltaE00;
    EXPECT_GT(own.average, 0.05);
    EXPECT_LT(own.average, 1.0);
    EXPECT_LT(own.maximum, 2.5);
    EXPECT_FALSE(window->Swatches()->IsShown());
    EXPECT_TRUE(window->WorstTable()->IsShown());
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
    // The summary's line "Average", its ΔE00 figure first.
    const std::string summary = window->SummaryText().utf8_string();
    // The line break before the word and the space after it tie the match to the start of a line,
    // so the same word inside a sentence does not count.
    const std::size_t averageLine = summary.find("\nAverage ");
    ASSERT_NE(averageLine, std::string::npos) << summary;
    std::string name, averageFigure;
    // Adding 1 skips the line break. From a line such as "Average 0.42 1.37" the stream then reads
    // "Average" into name and "0.42" into averageFigure.
    std::istringstream(summary.substr(averageLine + 1)) >> name >> averageFigure;
    EXPECT_EQ(averageFigure, wxString::FromCDouble(own.average, 2).utf8_string()) << summary;
    const std::vector<double> worst = DeltaE00Column(*window->WorstTable());
    ASSERT_EQ(worst.size(), 10u);
    // Sorted when read from the back means largest first from the top; equal neighbours are
    // allowed.
    EXPECT_TRUE(std::is_sorted(worst.rbegin(), worst.rend()));
    EXPECT_DOUBLE_EQ(worst.front(), own.maximum);

    // A heading click puts the whole table in that column's order, a second reverses it.
    PatchGrid& table = *window->Table();
    const int deltaE00 = static_cast<int>(*table.Rows()->DeltaE00Column());
    for (const bool descending : {false, true}) {
        // The event a heading click would send: row -1, as a heading belongs to no row, and the
        // column to sort by.
        wxGridEvent sort(table.GetId(), wxEVT_GRID_COL_SORT, &table, -1, deltaE00);
        table.ProcessWindowEvent(sort);
        // Read again on each pass, since the sort has changed the order of the rows. The count of
        // 64 shows that no patch was lost on the way.
        std::vector<double> column = DeltaE00Column(table);
        EXPECT_EQ(column.size(), 64u);
        // Turned round, a descending column such as 3, 2, 1 becomes 1, 2, 3, so one ascending
        // check serves both passes.
        if (descending)
            std::reverse(column.begin(), column.end());
        EXPECT_TRUE(std::is_sorted(column.begin(), column.end())) << (descending ? "down" : "up");
        EXPECT_EQ(table.IsSortOrderAscending(), !descending);
    }

    // sRGB is another display altogether.
    const wxString srgb = Write("srgb.icc", IccSamples::Srgb());
    wxTEST_DIALOG(Click(window->ProfileButton()), Choose(srgb));
    ASSERT_TRUE(window->Result());
    const DeltaSummary other = window->Result()->deltaE00;
    EXPECT_GT(other.average, 3.0);
    // The bound follows the display's own profile: with an own average of 0.5, sRGB must exceed
    // 5.0. Below 0.3 the fixed limit of 3.0 is the stricter one.
    EXPECT_GT(other.average, 10 * own.average);

    const wxString page = folder.File("check.html");
    wxTEST_DIALOG(Click(window->SaveButton()),
                  ExpectSaveDialog("Save report", "HTML page (*.html)|*.html;*.htm", page));
    ASSERT_TRUE(wxFileExists(page));
    // The save dialog was given only the HTML path; the CSV file appears beside it under the same
    // base name.
    ASSERT_TRUE(wxFileExists(folder.File("check.csv")));
    // It opens in an HTML viewer and says what the window says.
    wxHtmlWindow viewer(window);
    // The viewer lives on the stack with the check window as its parent. It was created after the
    // frame, so it is destroyed first and the parent does not delete it a second time.
    ASSERT_TRUE(viewer.LoadFile(wxFileName(page)));
    const wxString text = viewer.ToText();
    EXPECT_NE(text.Find("Profile check: sRGB"), wxNOT_FOUND) << text.Left(300);
    EXPECT_NE(text.Find("Average"), wxNOT_FOUND);
    // These are the sRGB figures, so the report must come from the latest check and not from the
    // one with the display's own profile.
    for (const double figure : {other.average, other.median, other.percentile95, other.maximum})
        EXPECT_NE(text.Find(wxString::FromCDouble(figure, 2)), wxNOT_FOUND) << figure;
    EXPECT_NE(text.Find("The 10 worst patches"), wxNOT_FOUND);
}

TEST_F(ProfileCheckWindowTest, AChoiceThatCannotBeCheckedIsRefusedAndTheWindowStaysAsItWas)
{
    MainWindow frame = OpenMain();
    ProfileCheckWindow* window = ShowProfileCheckWindow(frame.get(), workingFolder);
    Settle();
    const wxString srgb = Write("srgb.icc", IccSamples::Srgb());
    const wxString cmyk = Write("cmyk.icc", IccSamples::CmykFromSrgb());
    // Two patches with device values only: four fields, the sample's name and three RGB columns.
    // The next file holds the same patches with three XYZ columns added, which makes seven.
    folder.WriteFile("target.ti1",
                     "CTI1\nNUMBER_OF_FIELDS 4\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\n"
                     "END_DATA_FORMAT\nNUMBER_OF_SETS 2\nBEGIN_DATA\n1 100 100 100\n2 0 0 0\nEND_DATA\n");
    folder.WriteFile("measured.ti3",
                     "CTI3\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B XYZ_X "
                     "XYZ_Y XYZ_Z\nEND_DATA_FORMAT\nNUMBER_OF_SETS 2\nBEGIN_DATA\n1 100 100 100 96.42 "
                     "100 82.49\n2 0 0 0 0 0 0\nEND_DATA\n");
    // The extension is that of a measurement file but the content is not, so the refusal expected
    // below has to come from reading the file.
    folder.WriteFile("notes.ti3", "Dear user,\nthis is no measurement file.\n");

    // A target alone is shown as it is.
    EXPECT_TRUE(window->OpenMeasurements(folder.File("target.ti1")));
    EXPECT_TRUE(window->SummaryText().StartsWith("2 patches, RGB device values, no measurements"));
    EXPECT_FALSE(window->Picture()->IsShown()) << "no scatter without measurements";
    // ... but not against a profile: nothing else happens.
    wxTEST_DIALOG(Click(window->ProfileButton()), Choose(srgb), Refusal("holds no measurements"));
    EXPECT_FALSE(window->Result());
    EXPECT_TRUE(window->ProfilePath().empty());

    // Measurements first, then the profile, which would be refused while the target is loaded.
    // This pair is the state that every refusal below must leave untouched.
    EXPECT_TRUE(window->OpenMeasurements(folder.File("measured.ti3")));
    EXPECT_TRUE(window->OpenProfile(srgb));
    ASSERT_TRUE(window->Result());
    struct Case {
        const char* what;
        bool profile;  // else a measurement file
        wxString path;
        wxString says;
    };
    // Two profiles and two measurement files, each paired with a part of its refusal. As a refused
    // file changes nothing, every case starts from the same state.
    const std::vector<Case> table = {
        {"a CMYK profile", true, cmyk, "is a profile for CMYK devices, but \"" + folder.File("measured.ti3")},
        {"a target", false, folder.File("target.ti1"), "\"" + folder.File("target.ti1") + "\" holds no measurements"},
        {"no CGATS", false, folder.File("notes.ti3"), "\"" + folder.File("notes.ti3") + "\" is not a CGATS file"},
        {"not a profile", true, folder.File("notes.ti3"), "\"" + folder.File("notes.ti3") + "\" is not a usable ICC"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        // Two dialogs in a row: the picker takes the file, then the error message must follow.
        wxTEST_DIALOG(Click(c.profile ? window->ProfileButton() : window->MeasurementsButton()), Choose(c.path),
                      Refusal(c.says));
        EXPECT_EQ(window->ProfilePath(), srgb) << "as it was";
        ASSERT_TRUE(window->Measurements());
        EXPECT_EQ(window->Measurements()->path, folder.File("measured.ti3")) << "as it was";
        EXPECT_TRUE(window->Result());
    }

    // Dropping the profile takes the result with it, so there is nothing to save; the measurements
    // stay and are shown as swatches again.
    Click(window->WithoutProfileButton());
    EXPECT_FALSE(window->Result());
    EXPECT_TRUE(window->ProfilePath().empty());
    EXPECT_FALSE(window->SaveButton()->IsEnabled());
    EXPECT_TRUE(window->Swatches()->IsShown());
}
