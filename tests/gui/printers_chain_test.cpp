// The Printers button: the target selection, then the steps of the chosen
// sequence, each going on only after a successful run or a skip, ending in
// the profile dialog in the sequence's own mode.
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <wx/filefn.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "app/TintraCMS.h"
#include "framework/executable_name.h"
#include "framework/settings_file.h"
#include "framework/step_codes.h"
#include "support/expect_save_dialog.h"
#include "support/gui_fixture.h"
#include "support/main_window.h"
#include "tools/logo2cgats.h"
#include "tools/printread.h"
#include "tools/profile.h"
#include "tools/targen.h"
#include "workflows/TargetSelect.h"

namespace {

// Plays the whole chain behind the Printers button with scripted answers. A test lists Play
// entries; PressPrinters turns the choice and each entry into an expectation, hooks them in order
// and presses the button. As each dialog comes up, its expectation adds a line to the shared
// `seen` list and returns the code that decides how the chain goes on. The tests then compare
// `seen` with the expected lines, and what Runs reads from the log with the expected programs.
// Steps leave settings and files in the current folder, so tests that call PressPrinters in a loop
// enter a fresh folder each time.
const char* const kProfileInkLimit = "Ink Limit 0 == (default from .ti3) (-l)";

// The grid rows that show what a step hands on, by the dialog's title.
const std::map<std::string, std::vector<const char*>> kNameRows = {
    {"Target Generation", {"Output File"}},  {"Create Print Targets", {"Output File"}},
    {"Read Print Targets", {"Output File"}}, {"Cb2cgats", {"Input/Output Name"}},
    {"Kodak2cgats", {"Output Ti3 Name"}},    {"Profile", {"Input/Output File", kProfileInkLimit}},
};

// What one step looked like when it came up: title, buttons, the names it
// shows, and whether it sits on the main window.
std::string DescribeStep(wxDialog& dialog)
{
    // The title both opens the line and picks the rows in kNameRows. A profile dialog with its two
    // rows filled gives "Profile: Ok, mychart, 260"; a dialog that is neither a ToolDialog nor the
    // logo converter gives its title and a colon only.
    const std::string title = dialog.GetTitle().utf8_string();
    std::string seen = title + ":";
    if (auto* tool = dynamic_cast<ToolDialog*>(&dialog)) {
        // GetLabelText leaves out the mnemonic marker, so the expected lines can say plain "Next"
        // or "Ok".
        seen += " " + tool->NextButton()->GetLabelText().utf8_string();
        if (tool->SkipButton()->IsShown())
            seen += " Skip";
        // A title without an entry adds no names; a grid row renamed in a dialog has to be renamed
        // in kNameRows too, since PropertyFor looks it up by label.
        const auto rows = kNameRows.find(title);
        if (rows != kNameRows.end())
            for (const char* row : rows->second)
                seen += ", " + tool->Binding().PropertyFor(row)->GetValueAsString().utf8_string();
    } else if (auto* converter = dynamic_cast<logo2cgats*>(&dialog)) {
        seen += " " + converter->ConvertButton()->GetLabelText().utf8_string();
        seen += converter->DisplayDataBox()->IsEnabled() ? ", display data" : ", no display data";
        // This picker holds the output name: WriteLogoSettings stores "mylogo" as kOutputFile, and
        // the expected line ends in "mylogo".
        seen += ", " + converter->Picker(3)->GetPath().utf8_string();
    }
    // Added only for a wrong parent, so the expected lines never mention it and any such step
    // fails the comparison.
    if (!dynamic_cast<TintraCMS*>(dialog.GetParent()))
        seen += " (not on the main window)";
    return seen;
}

using Expectation = std::shared_ptr<wxModalExpectation>;

// One step as the user plays it: fields set first (grid rows by label, or
// the converter's ink limit), then the button pressed. `then` answers a
// dialog the press brings up; `during` looks around while the step shows.
struct Play {
    // The code handed to the dialog as if its button was pressed. The members after it have
    // defaults, so `{kNextCode}` alone is a complete step.
    int press;
    std::vector<std::pair<std::string, wxString>> set = {};
    // Shared, because a Play is copied into vectors and into PlayStep, while the hook needs the
    // one expectation object to stay alive.
    Expectation then = nullptr;
    std::function<void()> during = {};
};

// Expects a plain wxDialog because the steps are of different classes. Any dialog is therefore
// accepted at this point, and a wrong one shows up through its line in `seen` or the failure
// below.
class PlayStep : public wxExpectModalBase<wxDialog, PlayStep> {
public:
    PlayStep(Play play, std::vector<std::string>* seen) : m_play(std::move(play)), m_seen(seen) {}

protected:
    int OnInvoked(wxDialog* dialog) const override
    {
        // Noted before the fields are set, so the line shows what the step came up with, not what
        // the test types. That is why "Target Generation" is expected with tintraprofile although
        // its play sets mychart.
        m_seen->push_back(DescribeStep(*dialog));
        if (m_play.during)
            m_play.during();
        if (auto* tool = dynamic_cast<ToolDialog*>(dialog)) {
            for (const auto& [label, value] : m_play.set)
                tool->Binding().PropertyFor(label)->SetValueFromString(value);
            // The result becomes the return value of the dialog's ShowModal, which is what the
            // chain acts on.
            return tool->Perform(m_play.press);
        }
        auto* converter = dynamic_cast<logo2cgats*>(dialog);
        // ADD_FAILURE does not leave the function; returning cancel keeps the chain from going on
        // with a dialog that nobody can play.
        if (!converter) {
            ADD_FAILURE() << "not a step of the chain: " << m_seen->back();
            return kCancelCode;
        }
        for (const auto& [label, value] : m_play.set) {
            // The label is only checked, not used for a lookup: whatever value comes with it goes
            // into the ink limit field.
            EXPECT_EQ(label, "Total Ink Limit") << "the tests set only the ink limit here";
            converter->InkLimitField()->SetValue(value);
        }
        // Only kOkCode runs the converter. Other codes are returned as they are, as if their
        // button had closed the dialog.
        if (m_play.press != kOkCode)
            return m_play.press;
        // An empty result means that no run was tried, and it ends the chain as a cancel. A failed
        // run or a missing program is still expected to give a value;
        // CancelAFailedRunOrAMissingProgramEndsTheChainAtThatStep passes both through here.
        const auto ended = converter->Convert();
        EXPECT_TRUE(ended.has_value()) << "the converter refused to run";
        return ended.value_or(kCancelCode);
    }

private:
    Play m_play;
    // Not owned, and it must outlive the step. OnInvoked is const, so it can record only through a
    // pointer like this one.
    std::vector<std::string>* m_seen;
};

// The selection: checks how it was asked, then makes the choice.
class ChooseTarget : public wxExpectModalBase<TargetSelect, ChooseTarget> {
public:
    ChooseTarget(int choice, std::vector<std::string>* seen) : m_choice(choice), m_seen(seen) {}

protected:
    int OnInvoked(TargetSelect* dialog) const override
    {
        std::string seen = dialog->GetTitle().utf8_string() + " " + std::to_string(dialog->GetId());
        if (wxWindow* parent = dialog->GetParent(); dynamic_cast<TintraCMS*>(parent)) {
            // Compares the centres of the two windows. Halving odd sizes drops half a pixel (301 /
            // 2 gives 150), so a difference of one pixel on either axis still counts as centred.
            const wxPoint offset = dialog->GetRect().GetPosition() + dialog->GetSize() / 2 -
                (parent->GetRect().GetPosition() + parent->GetSize() / 2);
            if (std::abs(offset.x) > 1 || std::abs(offset.y) > 1)
                seen += " (not centred)";
        } else {
            seen += " (not on the main window)";
        }
        m_seen->push_back(seen);
        // Returned as the dialog's result without touching its controls, so the choice has to be
        // the code the chain expects from the selection.
        return m_choice;
    }

private:
    int m_choice;
    std::vector<std::string>* m_seen;
};

// A message box, noted with its text.
class NoteMessage : public wxExpectModalBase<wxMessageDialog, NoteMessage> {
public:
    explicit NoteMessage(std::vector<std::string>* seen) : m_seen(seen) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        // Goes into the same list as the steps, so the comparison also checks that the message
        // came after the step that caused it.
        m_seen->push_back("message: " + dialog->GetMessage().utf8_string());
        return wxID_OK;
    }

private:
    std::vector<std::string>* m_seen;
};

// The line ChooseTarget notes when all is well: the title, a space and the window id 1010. A
// selection off centre or on another parent gets a suffix and no longer equals it.
const char* const kSelection = "Profile Target Selection 1010";

// Finds dialogs that are hidden as well as shown, because wxTopLevelWindows lists each top-level
// window that still exists. An empty result thus means destroyed, not just hidden.
template <class T>
std::vector<T*> Live()
{
    std::vector<T*> live;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(window))
            live.push_back(dialog);
    return live;
}

// PressPrinters adds to `seen` and never empties it, so a test that calls it more than once clears
// the list before each call.
struct PrintersChainTest : GuiTest {
    void TearDown() override
    {
        // The environment belongs to the whole process; left set, the variable would reach the
        // tests that run later.
        wxUnsetEnv("TOOLSIM_EXIT_PRINTTARG");
        GuiTest::TearDown();
    }

    // Opens the main window in the current folder with that bin folder,
    // presses Printers, makes the choice and plays the steps in order.
    void PressPrinters(const wxString& bin, int choice, const std::vector<Play>& plays)
    {
        // Uses the current folder, not the fixture's, so that an InFolder in the calling test
        // decides where the chain works.
        MainWindow frame = OpenMainWindowWithBinFolder(wxGetCwd(), bin);
        // The hook keeps the addresses of the expectations. Each one is allocated on its own, so
        // they stay put while the vector grows, and the vector is declared outside the hook's
        // scope so that it outlives the hook.
        std::vector<std::unique_ptr<wxModalExpectation>> expected;
        expected.push_back(std::make_unique<ChooseTarget>(choice, &seen));
        {
            wxTestingModalHook hook(__FILE__, __LINE__, "PressPrinters");
            hook.AddExpectation(*expected.back());
            for (const Play& play : plays) {
                expected.push_back(std::make_unique<PlayStep>(play, &seen));
                hook.AddExpectation(*expected.back());
                // Expectations are met in the order they were added, so the dialog a press brings
                // up comes right after its step and before the next one.
                if (play.then)
                    hook.AddExpectation(*play.then);
            }
            PressWorkflowButton(*frame, ID_PRINTERS);
            // Reports the expectations left over, so a chain that stops too early fails even if
            // the lines seen so far are right.
            hook.CheckUnmetExpectations();
        }
    }

    // The programs the simulator ran in that folder, each as its name and
    // its last argument (the file it was to write).
    static std::vector<std::string> Runs(const TempFolder& in)
    {
        std::vector<std::string> runs;
        // A missing log is the normal result when no program was started, as after a cancel or a
        // skip.
        if (!in.Has("toolsim.log"))
            return runs;
        const std::string log = in.ReadFile("toolsim.log");
        // Takes one run for each line ended by a newline; text after the last newline is not
        // counted.
        for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string line = log.substr(start, end - start);
            // 11 is the length of `"program":"`, so `program` is where the name starts. The
            // arguments must follow it in an array closed by `"]`, the last one after a comma:
            // from `"program":"targen"` and an array ending in `,"mychart"]` comes "targen
            // mychart".
            const std::size_t program = line.find("\"program\":\"") + 11;
            const std::size_t close = line.find("\"]", program);
            const std::size_t last = line.rfind(",\"", close) + 2;
            runs.push_back(line.substr(program, line.find('"', program) - program) + " " +
                           line.substr(last, close - last));
        }
        return runs;
    }

    // For the `then` of the profile step, whose press brings up this save dialog; `path` is the
    // user's answer.
    Expectation SaveAs(const wxString& path) const
    {
        return std::make_shared<ExpectSaveDialog>("Name and Save New ICC Profile",
                                                  "ICC files (*.icm,*.icc)|*.icm;*.icc", path);
    }
    Expectation Message() { return std::make_shared<NoteMessage>(&seen); }

    // A converter record as an earlier session left it: a target file to
    // convert, and that output name.
    static void WriteLogoSettings(const TempFolder& in, const std::string& output)
    {
        in.WriteFile("logo target.txt", "CMYK data\n");
        SettingsRecord record = logo2cgats::Defaults();
        record.Set(logo2cgats::kCmykTargetFile, in.File("logo target.txt").utf8_string());
        record.Set(logo2cgats::kOutputFile, output);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(SaveRecordFile(in.File("logo2cgats.cfg"), record));
    }

    // Names that earlier runs of the other sequences left behind; a
    // converter's profile must not pick them up.
    static void WriteStaleNames(const TempFolder& in)
    {
        // These values differ from the defaults the tests expect, so a leak shows where it came
        // from: 111 or "stale target" would stand in the profile's line in place of 0 or
        // tintraprofile.
        SettingsRecord target = targen::Defaults(targen::kPrinters);
        target.Set(targen::kOutputFile, "stale target");
        target.Set(targen::kPrinterTargetName, "stale target");
        target.Set(targen::kInkLimit, 111);
        ASSERT_TRUE(SaveRecordFile(in.File("targen.cfg"), target));
        SettingsRecord reading(printread::kRecordSize);
        reading.Set(printread::kOutputFile, "stale reading");
        ASSERT_TRUE(SaveRecordFile(in.File("printread.cfg"), reading));
        WriteLogoSettings(in, "stale logo");
    }

    // Kept apart from the working folder, so that a test can see the profile arrive here and be
    // gone from there.
    TempFolder out;
    std::vector<std::string> seen;
};

// Makes a folder the working folder for its scope.
class InFolder {
public:
    // Declare it after the TempFolder it enters: it is then destroyed first, and the old folder is
    // current again before the temporary one goes.
    explicit InFolder(const TempFolder& folder) : m_previous(wxGetCwd()) { wxSetWorkingDirectory(folder.Path()); }
    ~InFolder() { wxSetWorkingDirectory(m_previous); }

private:
    wxString m_previous;
};

}  // namespace

TEST_F(PrintersChainTest, EachChoiceRunsItsStepsAndHandsItsFileToColprof)
{
    struct Case {
        const char* name;
        int choice;
        std::function<void(const TempFolder&)> before;
        std::vector<Play> stepsBeforeProfile;
        std::vector<std::string> shown;
        std::vector<std::string> runs;
        const char* profileWritten;
    };
    // In "target", Create Print Targets still comes up with tintraprofile after mychart was typed
    // in the first step, so its play types the name again. From then on the steps show mychart,
    // and the ink limit of 260 from the first step reaches the profile dialog.
    const Case cases[] = {
        {"target",
         TargetSelect::kCreateTarget,
         {},
         {{kNextCode, {{"Output File", "mychart"}, {"Ink Limit (-l)", "260"}}},
          {kNextCode, {{"Output File", "mychart"}}},
          {kNextCode}},
         {kSelection, "Target Generation: Next Skip, tintraprofile", "Create Print Targets: Next Skip, tintraprofile",
          "Read Print Targets: Next Skip, mychart", "Profile: Ok, mychart, 260"},
         {"targen mychart", "printtarg mychart", "printread mychart", "colprof mychart"},
         "mychart.icm"},
        {"colorblind",
         TargetSelect::kConvertColorBlind,
         WriteStaleNames,
         {{kNextCode, {{"ColorBlind Files", "chart.cmy"}}}},
         {kSelection, "Cb2cgats: Next Skip, tintraprofile", "Profile: Ok, tintraprofile, 0"},
         {"cb2cgats tintraprofile", "colprof tintraprofile"},
         "tintraprofile.icm"},
        {"kodak",
         TargetSelect::kConvertKodak,
         WriteStaleNames,
         {{kNextCode, {{"Kodak Input File", "chart.pat"}}}},
         {kSelection, "Kodak2cgats: Next Skip, tintraprofile", "Profile: Ok, tintraprofile, 0"},
         {"kodak2cgats tintraprofile", "colprof tintraprofile"},
         "tintraprofile.icm"},
        {"logo",
         TargetSelect::kConvertLogo,
         [](const TempFolder& in) {
             WriteStaleNames(in);
             // Has to come second: WriteStaleNames also writes logo2cgats.cfg, with "stale logo",
             // and this call replaces it with the name the case expects.
             WriteLogoSettings(in, "mylogo");
         },
         {{kOkCode, {{"Total Ink Limit", "260"}}}},
         {kSelection, "Logo2cgats: Convert, no display data, mylogo", "Profile: Ok, mylogo, 260"},
         {"logo2cgats mylogo", "colprof mylogo"},
         "mylogo.icm"},
    };
    for (const Case& c : cases) {
        TempFolder work;
        InFolder inWork(work);
        // "target" has nothing to prepare, and calling an empty std::function would throw.
        if (c.before)
            c.before(work);
        const wxString savedAs = out.File(wxString(c.name) + ".icm");
        std::vector<Play> plays = c.stepsBeforeProfile;
        // The profile dialog takes kNextCode like the other tool steps, although its button reads
        // "Ok".
        plays.push_back({kNextCode, {}, SaveAs(savedAs)});
        seen.clear();
        PressPrinters(binFolder, c.choice, plays);

        EXPECT_EQ(seen, c.shown) << c.name;
        EXPECT_EQ(Runs(work), c.runs) << c.name;
        EXPECT_TRUE(wxFileExists(savedAs)) << c.name << ": the new profile is saved where the user said";
        EXPECT_FALSE(work.Has(c.profileWritten)) << c.name << ": moved, not copied";
        EXPECT_TRUE(work.Has("colprof.cfg")) << c.name;
        EXPECT_FALSE(work.Has("colprof display.cfg")) << c.name << ": displays keep their own profile settings";
        EXPECT_TRUE(Live<wxDialog>().empty()) << c.name << ": every dialog goes when the chain ends";
    }
}

TEST_F(PrintersChainTest, SkippingReachesTheProfileDialogWithoutRunningAnythingWhileEarlierStepsWaitHidden)
{
    struct Case {
        int choice;
        std::size_t steps;  // before the profile
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {TargetSelect::kCreateTarget,
         3,
         {kSelection, "Target Generation: Next Skip, tintraprofile", "Create Print Targets: Next Skip, tintraprofile",
          "Read Print Targets: Next Skip, tintraprofile", "Profile: Ok, tintraprofile, 0"}},
        {TargetSelect::kConvertColorBlind,
         1,
         {kSelection, "Cb2cgats: Next Skip, tintraprofile", "Profile: Ok, tintraprofile, 0"}},
        {TargetSelect::kConvertKodak,
         1,
         {kSelection, "Kodak2cgats: Next Skip, tintraprofile", "Profile: Ok, tintraprofile, 0"}},
    };
    for (const Case& c : cases) {
        TempFolder work;
        InFolder inWork(work);
        std::size_t waiting = 0, waitingShown = 0;
        bool manualLoaded = false;
        // Runs while the profile dialog is up, the one moment when the selection and all the
        // skipped steps should exist together. The profile dialog itself is left out of the count
        // and asked for its manual instead.
        const auto lookAround = [&] {
            for (wxDialog* dialog : Live<wxDialog>()) {
                if (dialog->GetTitle() == "Profile") {
                    manualLoaded =
                        static_cast<ToolDialog*>(dialog)->DocPane()->GetHtmlWindow()->GetOpenedPage().Contains(
                            "colprof.html");
                    continue;
                }
                ++waiting;
                waitingShown += dialog->IsShown();
            }
        };
        // One skip for each step before the profile, which is then cancelled so that colprof does
        // not run either.
        std::vector<Play> plays(c.steps, Play{kSkipCode});
        plays.push_back({kCancelCode, {}, nullptr, lookAround});
        seen.clear();
        PressPrinters(binFolder, c.choice, plays);

        EXPECT_EQ(seen, c.shown) << c.choice;
        // For kCreateTarget that is 4: three skipped steps and the selection.
        EXPECT_EQ(waiting, c.steps + 1) << c.choice << ": the selection and the finished steps stay alive";
        EXPECT_EQ(waitingShown, 0u) << c.choice << ": hidden";
        EXPECT_TRUE(manualLoaded) << c.choice << ": the chain loads the profile dialog's manual";
        EXPECT_FALSE(work.Has("toolsim.log")) << c.choice;
        EXPECT_TRUE(Live<wxDialog>().empty()) << c.choice;
    }
}

TEST_F(PrintersChainTest, CancelAFailedRunOrAMissingProgramEndsTheChainAtThatStep)
{
    struct Way {
        const char* what;
        int press;
        bool runFails;
        bool programMissing;
    };
    // kNextCode stands here for the button that runs the program; the choice's `affirmative`
    // replaces it below, since the logo converter runs on kOkCode.
    const Way ways[] = {
        {"cancel", kCancelCode, false, false},
        {"failed run", kNextCode, true, false},
        {"missing program", kNextCode, false, true},
    };
    struct Choice {
        int choice;
        const char* program;
        int affirmative;
        const char* shown;
    };
    const Choice choices[] = {
        {TargetSelect::kCreateTarget, "targen", kNextCode, "Target Generation: Next Skip, tintraprofile"},
        {TargetSelect::kConvertColorBlind, "cb2cgats", kNextCode, "Cb2cgats: Next Skip, tintraprofile"},
        {TargetSelect::kConvertKodak, "kodak2cgats", kNextCode, "Kodak2cgats: Next Skip, tintraprofile"},
        {TargetSelect::kConvertLogo, "logo2cgats", kOkCode, "Logo2cgats: Convert, no display data, tintraprofile"},
    };
    for (const Choice& choice : choices) {
        for (const Way& way : ways) {
            TempFolder work;
            InFolder inWork(work);
            // Only the logo converter needs this record. It gives that step the name the other
            // three show by default, so one expected text fits all four programs.
            WriteLogoSettings(work, "tintraprofile");
            // Set before the chain starts, since a program gets its environment when it is
            // launched, and unset right after, so that the next way does not fail as well.
            if (way.runFails)
                wxSetEnv("TOOLSIM_EXIT", "1");
            const std::string program = choice.program;
            std::vector<std::string> shown = {kSelection, choice.shown};
            Play first{way.press == kNextCode ? choice.affirmative : way.press};
            // The folder "nowhere" is never made, so the press finds no program and brings up a
            // message box, which needs both an expectation and a line of its own.
            if (way.programMissing) {
                first.then = Message();
                shown.push_back("message: " + MissingExecutableMessage(program).utf8_string());
            }
            seen.clear();
            PressPrinters(way.programMissing ? work.File("nowhere") : binFolder, choice.choice, {first});
            wxUnsetEnv("TOOLSIM_EXIT");

            const std::string label = program + ", " + way.what;
            EXPECT_EQ(seen, shown) << label;
            // Only the failed run gets as far as starting a program, so it alone leaves a line in
            // the log.
            EXPECT_EQ(Runs(work),
                      way.runFails ? std::vector<std::string>{program + " tintraprofile"} : std::vector<std::string>{})
                << label;
            EXPECT_FALSE(work.Has("colprof.cfg")) << label << ": the profile dialog never opened";
            EXPECT_FALSE(work.Has("printtarg.cfg")) << label;
        }
    }
}

TEST_F(PrintersChainTest, AFailureAfterSkippingEndsTheChainThere)
{
    // This variable makes printtarg alone fail, so the chain must stop because of the second step.
    // TearDown unsets it.
    wxSetEnv("TOOLSIM_EXIT_PRINTTARG", "1");
    PressPrinters(binFolder, TargetSelect::kCreateTarget, {{kSkipCode}, {kNextCode}});
    EXPECT_EQ(seen,
              (std::vector<std::string>{kSelection, "Target Generation: Next Skip, tintraprofile",
                                        "Create Print Targets: Next Skip, tintraprofile"}));
    // The skipped targen leaves no line, so the failed printtarg is the only run.
    EXPECT_EQ(Runs(folder), std::vector<std::string>{"printtarg tintraprofile"});
    EXPECT_FALSE(folder.Has("printread.cfg"));
    EXPECT_FALSE(folder.Has("colprof.cfg"));
}

// Does without PressPrinters, whose hook would answer the selection without showing it; Escape and
// the close box need the dialog really on the screen.
TEST_F(PrintersChainTest, EscapeOrTheCloseBoxAtTheSelectionOpensNothingElse)
{
    // Lets the selection show for real and turns away, noting it, any other dialog.
    class OnlyTheSelection : public wxModalDialogHook {
    public:
        std::vector<wxString> others;

    protected:
        int Enter(wxDialog* dialog) override
        {
            // wxID_NONE lets the dialog show as usual. Any other value becomes the result of
            // ShowModal at once, so a dialog opened by mistake is noted and cannot block the test.
            if (dynamic_cast<TargetSelect*>(dialog))
                return wxID_NONE;
            others.push_back(dialog->GetTitle());
            return wxID_CANCEL;
        }
        void Exit(wxDialog*) override {}
    };
    struct Case {
        const char* how;
        std::function<void(TargetSelect&)> act;
    };
    const Case cases[] = {
        {"Escape", [](TargetSelect& d) { PressEscape(d); }},
        {"close box", [](TargetSelect& d) { d.Close(); }},
    };
    for (const Case& c : cases) {
        MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
        OnlyTheSelection guard;
        guard.Register();
        // Set only inside the callback, so the test also fails if the selection never comes up.
        bool onTheMainWindow = false;
        {
            RealModal modal;
            WhenModal<TargetSelect>([&](TargetSelect& d) {
                onTheMainWindow = d.GetParent() == frame.get() && d.IsShown();
                c.act(d);
            });
            PressWorkflowButton(*frame, ID_PRINTERS);
        }
        guard.Unregister();
        EXPECT_TRUE(onTheMainWindow) << c.how;
        EXPECT_TRUE(guard.others.empty()) << c.how << ": " << guard.others.size() << " other dialogs opened";
        EXPECT_TRUE(Live<wxDialog>().empty()) << c.how;
    }
    // The first step of each of the four sequences and the profile dialog are covered by these
    // names, so a step opened by either way of closing would leave a trace.
    for (const char* settings : {"targen.cfg", "cb2cgats.cfg", "kodak2cgats.cfg", "logo2cgats.cfg", "colprof.cfg"})
        EXPECT_FALSE(folder.Has(settings)) << settings;
}
