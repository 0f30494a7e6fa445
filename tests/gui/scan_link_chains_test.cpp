// The Scanners button (scanin, then the profile dialog for scanners) and the
// Link button (tiffgamut, then the link dialog with tiffgamut's names), each
// going on only after a successful run or a skip.
#include <functional>
#include <string>
#include <vector>

#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "app/TintraCMS.h"
#include "framework/settings_file.h"
#include "support/expect_save_dialog.h"
#include "support/gui_fixture.h"
#include "support/json_text.h"
#include "support/main_window.h"
#include "support/toolsim_log.h"
#include "tools/icclink.h"
#include "tools/profile.h"
#include "tools/scanin.h"
#include "tools/tiffgamut.h"
#include "workflows/chain.h"

namespace {

// Plays one step: notes its title, buttons, manual page and one row, lets
// the test change it, then presses the button with the given code.
template <class Tool>
class ExpectStep : public wxExpectModalBase<Tool, ExpectStep<Tool>> {
public:
    using Change = std::function<void(Tool&)>;
    // OnInvoked is const, so the expectation can't gather results in its own fields and reports
    // through the seen pointer instead. The vector must outlive the wxTEST_DIALOG call. An empty
    // change means the dialog is answered just as it opened.
    ExpectStep(int code, std::vector<std::string>* seen, std::vector<std::string> shownRows, Change change = {})
        : m_code(code), m_seen(seen), m_shownRows(std::move(shownRows)), m_change(std::move(change))
    {
    }

protected:
    // The entry is built and stored before the test's change is applied, so it shows the values
    // the dialog opened with and not those typed by the test. What Perform returns becomes the
    // result of the modal dialog, which the chain then acts on.
    int OnInvoked(Tool* dialog) const override
    {
        std::string seen = dialog->GetTitle().utf8_string() + ": " + dialog->NextButton()->GetLabelText().utf8_string();
        if (dialog->SkipButton()->IsShown())
            seen += " Skip";
        // The suffix appears only when the parent is something else, so the expected texts needn't
        // mention the parent and still fail if a step loses it.
        if (!dynamic_cast<TintraCMS*>(dialog->GetParent()))
            seen += " (not on the main window)";
        const wxString page = dialog->DocPane()->GetHtmlWindow()->GetOpenedPage();
        seen += ", manual " + wxFileName(page).GetFullName().utf8_string();
        // The label and value are joined with one blank, so a row without a value ends in a blank:
        // "Tiff/Output File " in the expected texts.
        for (const std::string& row : m_shownRows)
            seen += ", " + row + " " + dialog->Binding().PropertyFor(row)->GetValueAsString().utf8_string();
        m_seen->push_back(seen);
        if (m_change)
            m_change(*dialog);
        return dialog->Perform(m_code);
    }

private:
    int m_code;
    std::vector<std::string>* m_seen;
    std::vector<std::string> m_shownRows;
    Change m_change;
};

// Goes through the same binding the dialog uses to find its rows, so the label must match the
// grid's text exactly.
void SetRow(ToolDialog& dialog, const char* label, const wxVariant& value)
{
    dialog.Binding().PropertyFor(label)->SetValue(value);
}

struct ScanLinkChainsTest : GuiTest {
    MainWindow Open(const wxString& bin) { return OpenMainWindowWithBinFolder(workingFolder, bin); }

    static void PressScanners(TintraCMS& frame) { PressWorkflowButton(frame, ID_SCANNERS); }
    static void PressLink(TintraCMS& frame) { PressWorkflowButton(frame, ID_LINK); }

    // Reads the log in the fixture's own folder. A test that moves the working folder elsewhere
    // must look for the log there itself.
    std::vector<std::string> Runs() const { return ToolsimRuns(folder); }

    std::vector<std::string> seen;
};

const std::vector<std::string> kScanRows = {"Tiff Scan input/output File"};
const std::vector<std::string> kProfileRows = {"Input/Output File"};
const std::vector<std::string> kGamutRows = {"Tiff/Output File"};
// These are the two rows the link step fills from tiffgamut's names, so they show what was handed
// over.
const std::vector<std::string> kLinkRows = {"Input Profile", "Gamut File (-g)"};

}  // namespace

TEST_F(ScanLinkChainsTest, ScannersRunsScaninThenTheScannerProfile)
{
    TempFolder out;
    // The target lies outside the working folder, so finding it there can't be confused with
    // output the tools left beside their settings.
    const wxString chosen = out.File("my scanner.icm");
    MainWindow frame = Open(binFolder);
    {
        // The expectations are used up in this order, and a dialog missing or out of turn fails
        // the test. The save dialog comes last, after the profile step has run.
        wxTEST_DIALOG(PressScanners(*frame),
                      ExpectStep<scanin>(kNextCode, &seen, kScanRows,
                                         [](scanin& d) {
                                             // The blank in the name shows that it reaches the
                                             // program as one argument. Mode 2 is what puts "-o"
                                             // before it in the logged command.
                                             SetRow(d, "Tiff Scan input/output File", "it8 scan.tif");
                                             SetRow(d, "Scanin Mode", 2L);
                                         }),
                      ExpectStep<profile>(kNextCode, &seen, kProfileRows,
                                          [](profile& d) { SetRow(d, "Input/Output File", "it8 scan"); }),
                      ExpectSaveDialog("Name and Save New ICC Profile", "ICC files (*.icm,*.icc)|*.icm;*.icc", chosen));
    }
    // The profile row opens with its default "tintraprofile" and not with the scan's name. The
    // scanner chain hands no name on, which is why the second step types "it8 scan" itself.
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "Target Generation: Next Skip, manual scanin.html, Tiff Scan input/output File ",
                  "Profile: Ok, manual colprof.html, Input/Output File tintraprofile",
              }));
    EXPECT_EQ(Runs(),
              (std::vector<std::string>{
                  R"(scanin "-v1","-o","it8 scan.tif")",
                  R"(colprof "-v","-qm","-kr","-L100","-al","-iD50","-o1931_2","-tp","-Ts","it8 scan")",
              }));
    EXPECT_TRUE(folder.Has("colprof.cfg")) << "the scanner profile keeps the printers' settings file";
    EXPECT_FALSE(folder.Has("colprof display.cfg"));
    EXPECT_TRUE(wxFileExists(chosen));
}

TEST_F(ScanLinkChainsTest, LinkRunsTiffgamutThenTheLinkWithItsNames)
{
    MainWindow frame = Open(binFolder);
    {
        wxTEST_DIALOG(PressLink(*frame),
                      ExpectStep<tiffgamut>(kNextCode, &seen, kGamutRows,
                                            [this](tiffgamut& d) {
                                                // Only tiffgamut is given the source profile. The
                                                // link step leaves its input row alone, so "src.icm"
                                                // in the link command must have come from the first
                                                // step.
                                                SetRow(d, "ICC Source Profile", "src.icm");
                                                SetRow(d, "Tiff/Output File", folder.File("my photo.tif"));
                                            }),
                      ExpectStep<icclink>(kNextCode, &seen, kLinkRows, [](icclink& d) {
                          // Mode 1 makes the link command carry -g with the gamut file, followed
                          // by -ip and -L100.
                          SetRow(d, "Link Mapping Mode", 1L);
                          SetRow(d, "Output Profile", "printer.icm");
                      }));
    }
    // The link's gamut name is the image's path with its extension replaced: "my photo.tif"
    // becomes "my photo.gam" in the same folder.
    const std::string gamut = folder.File("my photo.gam").utf8_string();
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "Tiff Gamut Utility: Next Skip, manual tiffgamut.html, Tiff/Output File ",
                  "Link: Ok, manual collink.html, Input Profile src.icm, Gamut File (-g) " + gamut,
              }));
    // The log holds arguments as JSON strings, so paths are escaped before comparing. The -g
    // option and its path form one argument, hence no quote between them.
    const std::string photo = folder.File("my photo.tif").utf8_string();
    EXPECT_EQ(
        Runs(),
        (std::vector<std::string>{
            R"(tiffgamut "-v","-d5.00","-ij","src.icm",")" + InJson(photo) + "\"",
            R"(collink "-v","-qm","-g)" + InJson(gamut) + R"(","-ip","-L100","src.icm","printer.icm","tintralink")",
        }));
    EXPECT_TRUE(folder.Has("my photo.gam")) << "the gamut the link was given exists";
    EXPECT_TRUE(folder.Has("tintralink"));
}

TEST_F(ScanLinkChainsTest, SkippingTheFirstStepOpensTheSecondWithoutRunningAnything)
{
    // Saved before the window opens, so that a skipped tiffgamut has a stored image name to pass
    // on.
    SettingsRecord gamut = tiffgamut::Defaults();
    gamut.Set(tiffgamut::kTiffFile, "earlier.tif");
    SaveRecordFile(folder.File("tiffgamut.cfg"), gamut);
    MainWindow frame = Open(binFolder);
    {
        wxTEST_DIALOG(PressScanners(*frame), ExpectStep<scanin>(kSkipCode, &seen, kScanRows),
                      ExpectStep<profile>(kCancelCode, &seen, kProfileRows));
    }
    {
        // Uses the same window and the same list as the scanner chain above, so the expected texts
        // hold four entries in the order of both presses.
        wxTEST_DIALOG(PressLink(*frame), ExpectStep<tiffgamut>(kSkipCode, &seen, kGamutRows),
                      ExpectStep<icclink>(kCancelCode, &seen, kLinkRows));
    }
    // A skip still hands names over: the stored "earlier.tif" arrives as "earlier.gam", while the
    // source profile, never set, arrives empty.
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "Target Generation: Next Skip, manual scanin.html, Tiff Scan input/output File ",
                  "Profile: Ok, manual colprof.html, Input/Output File tintraprofile",
                  "Tiff Gamut Utility: Next Skip, manual tiffgamut.html, Tiff/Output File earlier.tif",
                  "Link: Ok, manual collink.html, Input Profile , Gamut File (-g) earlier.gam",
              }));
    EXPECT_TRUE(Runs().empty());
}

TEST_F(ScanLinkChainsTest, CancelOrAFailedFirstStepEndsTheChain)
{
    struct Case {
        const char* what;
        std::function<void(MainWindow&)> play;
        // Either 0 or 1, since it is compared with whether a log exists and not with its number of
        // entries.
        std::size_t runs;
        const char* secondSettings;  // never opened, so never written
    };
    const Case cases[] = {
        {"scanners, cancelled",
         [this](MainWindow& frame) {
             wxTEST_DIALOG(PressScanners(*frame), ExpectStep<scanin>(kCancelCode, &seen, kScanRows));
         },
         0, "colprof.cfg"},
        {"link, cancelled",
         [this](MainWindow& frame) {
             wxTEST_DIALOG(PressLink(*frame), ExpectStep<tiffgamut>(kCancelCode, &seen, kGamutRows));
         },
         0, "link.cfg"},
        {"scanners, scanin fails",
         [this](MainWindow& frame) {
             // Set after the window is open and before the button is pressed. The started program
             // inherits it and exits with 1.
             wxSetEnv("TOOLSIM_EXIT", "1");
             wxTEST_DIALOG(PressScanners(*frame), ExpectStep<scanin>(kNextCode, &seen, kScanRows));
         },
         1, "colprof.cfg"},
        {"link, tiffgamut fails",
         [this](MainWindow& frame) {
             wxSetEnv("TOOLSIM_EXIT", "1");
             wxTEST_DIALOG(PressLink(*frame), ExpectStep<tiffgamut>(kNextCode, &seen, kGamutRows));
         },
         1, "link.cfg"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps a log or settings file left by an earlier case from
        // being counted in this one.
        TempFolder fresh;
        // The process directory and the fixture's workingFolder move together, and before Open,
        // which passes workingFolder to the main window.
        wxSetWorkingDirectory(fresh.Path());
        workingFolder = fresh.Path();
        seen.clear();
        // The variable belongs to the whole process, so without this a failure set by one case
        // would carry over into the next.
        wxUnsetEnv("TOOLSIM_EXIT");
        {
            MainWindow frame = Open(binFolder);
            c.play(frame);
        }
        // A second dialog would have added a second entry, so exactly one means the chain stopped
        // after its first step.
        EXPECT_EQ(seen.size(), 1u) << c.what;
        EXPECT_EQ(fresh.Has("toolsim.log") ? 1u : 0u, c.runs) << c.what;
        EXPECT_FALSE(fresh.Has(c.secondSettings)) << c.what;
    }
    // The last fresh folder has gone out of scope, so the process must not keep it as its current
    // directory.
    wxSetWorkingDirectory(folder.Path());
}

TEST_F(ScanLinkChainsTest, AMissingProgramEndsTheChainAfterItsMessage)
{
    // No such folder is created, so the program can't be found, which is a different failure from
    // one that starts and exits with an error.
    MainWindow frame = Open(folder.File("nowhere"));
    {
        // Next is still pressed as usual. The message box follows the failed start and is answered
        // with OK, after which no further dialog is expected.
        wxTEST_DIALOG(PressLink(*frame), ExpectStep<tiffgamut>(kNextCode, &seen, kGamutRows),
                      wxExpectModal<wxMessageDialog>(wxID_OK));
    }
    EXPECT_EQ(seen.size(), 1u) << "the link dialog is never shown";
    EXPECT_FALSE(folder.Has("link.cfg"));
}
