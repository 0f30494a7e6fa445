// The Displays button: dispcal, targen, dispread and profile in turn, each
// going on only after a successful run or a skip.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "app/TintraCMS.h"
#include "support/expect_save_dialog.h"
#include "support/gui_fixture.h"
#include "support/main_window.h"
#include "support/toolsim_log.h"
#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/profile.h"
#include "tools/targen.h"
#include "workflows/chain.h"

namespace {

// What one step looked like when it came up.
std::string Describe(ToolDialog& dialog, const char* shownRow)
{
    // Builds one comparable string, for example "Display Calibration: Next Skip, Output File
    // tintracal". IsShown() reads the button's own flag, so Skip is judged correctly although the
    // dialog itself is not on screen yet.
    std::string seen = dialog.GetTitle().utf8_string() + ": " + dialog.NextButton()->GetLabelText().utf8_string();
    if (dialog.SkipButton()->IsShown())
        seen += " Skip";
    // A wrong parent adds text that none of the expected strings contains, so comparing the list
    // checks the parent too.
    if (!dynamic_cast<TintraCMS*>(dialog.GetParent()))
        seen += " (not on the main window)";
    seen +=
        ", " + std::string(shownRow) + " " + dialog.Binding().PropertyFor(shownRow)->GetValueAsString().utf8_string();
    return seen;
}

// Plays one step: notes what it showed, lets the test change it, then
// presses the button with the given code.
template <class Tool>
class ExpectStep : public wxExpectModalBase<Tool, ExpectStep<Tool>> {
public:
    using Change = std::function<void(Tool&)>;
    // The list is held by pointer because OnInvoked is const yet must append to it. Both the list
    // and the row label are borrowed and must outlive the expectation.
    ExpectStep(int code, std::vector<std::string>* seen, const char* shownRow, Change change = {})
        : m_code(code), m_seen(seen), m_shownRow(shownRow), m_change(std::move(change))
    {
    }

protected:
    // The testing hook calls this in place of the modal loop and takes the returned value as the
    // result of ShowModal().
    int OnInvoked(Tool* dialog) const override
    {
        // Noted before the change runs, so the list shows what the chain put into the dialog:
        // dispcal is noted with tintracal even where the test then sets mycal.
        m_seen->push_back(Describe(*dialog, m_shownRow));
        if (m_change)
            m_change(*dialog);
        return dialog->Perform(m_code);
    }

private:
    int m_code;
    std::vector<std::string>* m_seen;
    const char* m_shownRow;
    Change m_change;
};

void SetRow(ToolDialog& dialog, const char* label, const wxString& value)
{
    dialog.Binding().PropertyFor(label)->SetValue(value);
}

// wxTopLevelWindows also holds hidden windows, so a finished step counts here until it is
// destroyed.
std::vector<tintrabase*> LiveToolDialogs()
{
    std::vector<tintrabase*> live;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<tintrabase*>(window))
            live.push_back(dialog);
    return live;
}

struct DisplaysChainTest : GuiTest {
    using Window = MainWindow;

    Window OpenWithBinFolder(const wxString& bin) { return OpenMainWindowWithBinFolder(workingFolder, bin); }

    static void PressDisplays(TintraCMS& frame) { PressWorkflowButton(frame, ID_DISPLAYS); }

    std::vector<std::string> Runs() const { return ToolsimRuns(folder); }

    // Filled through the pointer given to ExpectStep and not cleared within a test, so its size
    // adds up over several chains.
    std::vector<std::string> seen;
};

// The row shared by dispcal, targen and dispread; the profile dialog labels its row "Input/Output
// File" instead.
const char* const kOutput = "Output File";

}  // namespace

TEST_F(DisplaysChainTest, SkippingEveryStepReachesTheProfileDialogWithoutRunningAnything)
{
    Window frame = OpenWithBinFolder(binFolder);
    // These start at failing values, so the checks below cannot pass if the profile step never
    // came up.
    bool othersHidden = false;
    std::size_t othersAlive = 0;
    bool manualLoaded = false;
    {
        // Expectations are used up in the order given, so a missing dialog, an extra one or one of
        // another type fails the test.
        wxTEST_DIALOG(PressDisplays(*frame), ExpectStep<dispcal>(kSkipCode, &seen, kOutput),
                      ExpectStep<targen>(kSkipCode, &seen, kOutput), ExpectStep<dispread>(kSkipCode, &seen, kOutput),
                      ExpectStep<profile>(kCancelCode, &seen, "Input/Output File", [&](profile& last) {
                          // The profile dialog is itself in the list, hence the minus one: four
                          // live dialogs leave three finished steps. This has to be measured here,
                          // because the dialogs are gone once the chain has ended.
                          othersAlive = LiveToolDialogs().size() - 1;
                          othersHidden = true;
                          // The loop covers the profile dialog as well. It still counts as hidden,
                          // since the hook answers before ShowModal() shows it.
                          for (tintrabase* dialog : LiveToolDialogs())
                              othersHidden = othersHidden && !dialog->IsShown();
                          manualLoaded = last.DocPane()->GetHtmlWindow()->GetOpenedPage().Contains("colprof.html");
                      }));
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "Display Calibration: Next Skip, Output File tintracal",
                  "Target Generation: Next Skip, Output File tintradisplay",
                  "Display Read: Next Skip, Output File tintradisplay",
                  "Profile: Ok, Input/Output File tintradisplay",
              }));
    EXPECT_EQ(othersAlive, 3u) << "finished steps stay alive until the chain ends";
    EXPECT_TRUE(othersHidden);
    EXPECT_TRUE(manualLoaded) << "the chain loads the profile dialog's manual";
    EXPECT_TRUE(LiveToolDialogs().empty()) << "all go when the chain ends";
    EXPECT_FALSE(folder.Has("toolsim.log"));
    // Within the chain the profile step keeps its settings under this name, apart from
    // colprof.cfg. Cancelling the step does not prevent the file from being written.
    EXPECT_TRUE(folder.Has("colprof display.cfg"));
    EXPECT_FALSE(folder.Has("colprof.cfg"));
}

TEST_F(DisplaysChainTest, ASecondClickBeforeTheChainStartsStartsNoSecondChain)
{
    Window frame = OpenWithBinFolder(binFolder);
    {
        // Both clicks come before the event loop turns, as a bounced key or
        // two quick actions of a screen reader may.
        wxTEST_DIALOG(
            {
                Click(frame->FindWindow(ID_DISPLAYS));
                PressWorkflowButton(*frame, ID_DISPLAYS);
            },
            ExpectStep<dispcal>(kCancelCode, &seen, kOutput));
    }
    // One entry for two clicks. A second chain would also have raised a dispcal dialog that no
    // expectation covers.
    EXPECT_EQ(seen.size(), 1u);
    // Ended, the chain can be started again.
    {
        wxTEST_DIALOG(PressDisplays(*frame), ExpectStep<dispcal>(kCancelCode, &seen, kOutput));
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DisplaysChainTest, AMissingProgramEndsTheChainAfterItsMessage)
{
    Window frame = OpenWithBinFolder(folder.File("nowhere"));
    {
        // Next is pressed in dispcal, the message box comes up because the program cannot be
        // found, and its OK ends the chain.
        wxTEST_DIALOG(PressDisplays(*frame), ExpectStep<dispcal>(kNextCode, &seen, kOutput),
                      wxExpectModal<wxMessageDialog>(wxID_OK));
    }
    EXPECT_EQ(seen.size(), 1u) << "targen is never shown";
    EXPECT_FALSE(folder.Has("targen.cfg"));
    EXPECT_FALSE(folder.Has("toolsim.log"));
}

TEST_F(DisplaysChainTest, AFailedRunEndsTheChain)
{
    // Set before the button is pressed, so that the simulated dispcal exits with 1.
    wxSetEnv("TOOLSIM_EXIT_DISPCAL", "1");
    Window frame = OpenWithBinFolder(binFolder);
    {
        wxTEST_DIALOG(PressDisplays(*frame), ExpectStep<dispcal>(kNextCode, &seen, kOutput));
    }
    EXPECT_EQ(seen.size(), 1u);
    // The single logged run tells this case from a missing program: dispcal did start, and its
    // exit status ended the chain.
    EXPECT_EQ(Runs().size(), 1u);
    EXPECT_FALSE(folder.Has("targen.cfg"));
}

TEST_F(DisplaysChainTest, CancelAtAnyStepEndsTheChain)
{
    Window frame = OpenWithBinFolder(binFolder);
    {
        // The skip leads on to targen and the cancel there stops the chain, so dispread neither
        // comes up nor leaves a settings file.
        wxTEST_DIALOG(PressDisplays(*frame), ExpectStep<dispcal>(kSkipCode, &seen, kOutput),
                      ExpectStep<targen>(kCancelCode, &seen, kOutput));
    }
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(folder.Has("dispread.cfg"));
}

TEST_F(DisplaysChainTest, RunningEveryStepHandsTheNamesOnAndSavesTheProfile)
{
    // A folder apart from the working one, so that a profile found at the chosen path must have
    // been put there by the save step.
    TempFolder out;
    const wxString chosen = out.File("my display.icm");
    Window frame = OpenWithBinFolder(binFolder);
    {
        // Two names are changed on the way. "mycal" must reach dispread as the calibration
        // mycal.cal, and "mytarget" must reach both dispread and profile.
        wxTEST_DIALOG(PressDisplays(*frame),
                      ExpectStep<dispcal>(kNextCode, &seen, kOutput, [](dispcal& d) { SetRow(d, kOutput, "mycal"); }),
                      ExpectStep<targen>(kNextCode, &seen, kOutput, [](targen& d) { SetRow(d, kOutput, "mytarget"); }),
                      ExpectStep<dispread>(kNextCode, &seen, "Apply Calibration (-k)"),
                      ExpectStep<profile>(kNextCode, &seen, "Input/Output File"),
                      ExpectSaveDialog("Name and Save New ICC Profile", "ICC files (*.icm,*.icc)|*.icm;*.icc", chosen));
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "Display Calibration: Next Skip, Output File tintracal",
                  "Target Generation: Next Skip, Output File tintradisplay",
                  "Display Read: Next Skip, Apply Calibration (-k) mycal.cal",
                  "Profile: Ok, Input/Output File mytarget",
              }));
    const std::vector<std::string> runs = Runs();
    // Stops the test here on a wrong count, as the lines below index up to runs[3].
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].substr(0, 8), "dispcal ");
    // The name comes last and in quotes: "mycal" is 5 characters plus 2 quotes, hence 7, and
    // "mytarget" is 8 plus 2, hence 10.
    EXPECT_EQ(runs[0].substr(runs[0].size() - 7), "\"mycal\"");
    EXPECT_EQ(runs[1].substr(0, 7), "targen ");
    EXPECT_EQ(runs[1].substr(runs[1].size() - 10), "\"mytarget\"");
    EXPECT_EQ(runs[2].substr(0, 9), "dispread ");
    EXPECT_NE(runs[2].find("\"-kmycal.cal\""), std::string::npos) << runs[2];
    EXPECT_EQ(runs[2].substr(runs[2].size() - 10), "\"mytarget\"");
    EXPECT_EQ(runs[3], "colprof \"-v\",\"-qm\",\"-L100\",\"-al\",\"-iD50\",\"-o1931_2\",\"-tp\",\"-Ts\",\"mytarget\"");

    EXPECT_TRUE(wxFileExists(chosen));
    // The profile is not left in the working folder under the target's name once it has been saved
    // elsewhere.
    EXPECT_FALSE(folder.Has("mytarget.icm"));
}
