/*
 * The tests press a TestTool dialog's Next by calling Perform and check what the run leaves
 * behind: the exit status, the run log testtool.txt, the simulator's own log toolsim.log, the
 * logged messages and the current folder. A test first sets up workingFolder, binFolder and the
 * TOOLSIM_ variables that steer the simulated program, then opens the dialog, then performs. The
 * status is -1 until a program has started, so that value also means that nothing ran. The later
 * tests look into the run itself, either through a runner that only takes notes or from a timer
 * that ticks in the event loop while the program runs.
 */
#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include <wx/button.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stopwatch.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "framework/delayed_busy_cursor.h"
#include "framework/executable_name.h"
#include "framework/program_runner.h"
#include "support/expect_message.h"
#include "support/gui_fixture.h"
#include "support/json_text.h"
#include "support/test_tool.h"
#include "workflows/chain.h"

namespace {

struct ToolRunTest : GuiTest {
    // The dialog is handed the addresses of the fixture's folders. A test that needs other folders
    // changes them before this call, so it does not matter when the dialog reads them.
    std::unique_ptr<TestTool> Open() { return std::make_unique<TestTool>(nullptr, &workingFolder, &binFolder, 1, 0); }

    // The label has to be one the dialog has, since the property found for it is used unchecked.
    void SetValue(TestTool& dialog, const char* label, const wxVariant& value)
    {
        dialog.Binding().PropertyFor(label)->SetValue(value);
    }

    // The simulator's log, one JSON line per run.
    std::vector<std::string> SimulatorLog() const
    {
        // The file is read from the fixture's folder, even where a test has pointed workingFolder
        // somewhere else.
        std::vector<std::string> lines;
        std::string all = folder.ReadFile("toolsim.log"), line;
        // A line counts only once its line end has been read, so a last piece without one is
        // dropped and an empty text gives no lines. The size of the result is therefore the number
        // of finished log entries.
        for (char c : all) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += c;
            }
        }
        return lines;
    }
};

}  // namespace

TEST_F(ToolRunTest, MissingProgramIsReportedAndLeavesTheStatusAlone)
{
    binFolder = folder.File("nowhere");
    auto dialog = Open();
    int code = 0;
    {
        // wxTEST_DIALOG answers the modal message box in place of a user, and fails the test if
        // the expected box does not come up.
        wxTEST_DIALOG(code = dialog->Perform(kNextCode), ExpectMessage(MissingExecutableMessage("dispcal")));
    }
    // Perform hands back the code it was given even though nothing ran. Since code started at 0,
    // the match shows that the call did return it.
    EXPECT_EQ(code, kNextCode);
    EXPECT_EQ(dialog->ExitStatus(), -1);
    EXPECT_FALSE(folder.Has("testtool.txt")) << "nothing runs, so nothing is logged";
    EXPECT_FALSE(folder.Has("toolsim.log"));
}

TEST_F(ToolRunTest, EmptyBinFolderIsAMissingProgram)
{
    binFolder.clear();
    auto dialog = Open();
    {
        // An empty folder name has to give the same message as a folder that does not exist.
        wxTEST_DIALOG(dialog->Perform(kNextCode), ExpectMessage(MissingExecutableMessage("dispcal")));
    }
    EXPECT_EQ(dialog->ExitStatus(), -1);
}

TEST_F(ToolRunTest, ExitStatusIsTheProgramsExitCode)
{
    struct Case {
        const char* variable;
        const char* value;
        int status;
    };
    // The third case sets the variable that carries the program's name, the first two the general
    // one.
    for (const Case& c :
         {Case{"TOOLSIM_EXIT", "0", 0}, Case{"TOOLSIM_EXIT", "1", 1}, Case{"TOOLSIM_EXIT_DISPCAL", "3", 3}}) {
        wxSetEnv(c.variable, c.value);
        auto dialog = Open();
        EXPECT_EQ(dialog->Perform(kNextCode), kNextCode);
        EXPECT_EQ(dialog->ExitStatus(), c.status) << c.variable << "=" << c.value;
        // Each case must see its own variable alone. Left set, the 1 of the second case would
        // still be there as TOOLSIM_EXIT when the third sets TOOLSIM_EXIT_DISPCAL to 3.
        wxUnsetEnv(c.variable);
    }
}

TEST_F(ToolRunTest, AProgramEndedByASignalNeverCountsAsSuccess)
{
    wxSetEnv("TOOLSIM_SIGNAL", "15");
    auto dialog = Open();
    dialog->Perform(kNextCode);
    // The exact status is left open. Only two values would mislead: 0 reads as success, and -1 as
    // a program that was not started.
    EXPECT_NE(dialog->ExitStatus(), 0);
    EXPECT_NE(dialog->ExitStatus(), -1) << "the program did start";
}

TEST_F(ToolRunTest, RunLogHoldsTheDisplayTextAndArgumentsArriveWhole)
{
    // The name has both blanks and quotes in it, so wrong splitting or quoting on the way to the
    // program would show. The file itself is not created.
    const wxString input = folder.File("my \"odd\" profile.icm");
    auto dialog = Open();
    SetValue(*dialog, "Input (-i)", input);
    // This text is split into arguments: the program receives -D and then two words as a single
    // argument, with the quotes gone. The leading blank must not yield an empty argument.
    SetValue(*dialog, "Extra", " -D \"two words\"");
    dialog->Perform(kNextCode);
    ASSERT_EQ(dialog->ExitStatus(), 0);

    const std::string program = ExecutablePath(binFolder, "dispcal").GetFullPath().utf8_string();
    // The display text sets quotes around the input but leaves those inside it as they are. It is
    // meant for reading and could not be split back into the same arguments, which is why the
    // arguments are checked separately in the simulator's log.
    EXPECT_EQ(folder.ReadFile("testtool.txt"),
              program + " -v -D \"two words\" -i\"" + input.utf8_string() + "\" -l0.50 \"out\"")
        << "exactly the display text, no line end";

    const std::vector<std::string> log = SimulatorLog();
    ASSERT_EQ(log.size(), 1u);
    // Option and value form one argument, so they are escaped together. The quotes inside the name
    // reach the program unchanged and are escaped here only because the log is JSON.
    const std::string escapedInput = InJson("-i" + input.utf8_string());
    EXPECT_NE(log[0].find("\"argv\":[\"" + InJson(program) + "\",\"-v\",\"-D\",\"two words\",\"" + escapedInput +
                          "\",\"-l0.50\",\"out\"]"),
              std::string::npos)
        << log[0];
    EXPECT_NE(log[0].find("\"cwd\":\"" + InJson(workingFolder.utf8_string()) + "\""), std::string::npos) << log[0];
    EXPECT_TRUE(folder.Has("out.cal")) << "the program ran in the working folder";
}

TEST_F(ToolRunTest, EachRunReplacesTheRunLog)
{
    auto dialog = Open();
    // The long literal gives the variant a long, not a bool or a double.
    SetValue(*dialog, "Count (-n)", 12L);
    dialog->Perform(kNextCode);
    SetValue(*dialog, "Count (-n)", 0L);
    dialog->Perform(kNextCode);
    const std::string log = folder.ReadFile("testtool.txt");
    // The second run has a count of 0, so -n12 could only come from text the first run left.
    EXPECT_EQ(log.find("-n12"), std::string::npos);
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 0);
    // The simulator's log grows by a line per run, which shows that both runs took place although
    // the run log holds one.
    EXPECT_EQ(SimulatorLog().size(), 2u);
}

TEST_F(ToolRunTest, RunMakesTheWorkingFolderCurrent)
{
    // Starting from another folder makes the change visible; otherwise the check below would hold
    // without Perform doing anything.
    wxSetWorkingDirectory(wxFileName::GetTempDir());
    auto dialog = Open();
    dialog->Perform(kNextCode);
    EXPECT_EQ(wxGetCwd(), workingFolder);
    EXPECT_TRUE(folder.Has("testtool.txt"));
}

TEST_F(ToolRunTest, AProgramThatCannotStartIsReportedAndGivesMinusOne)
{
    // A bin folder whose "dispcal" is there but may not be executed.
    const wxString bin = folder.File("bin");
    wxFileName::Mkdir(bin);
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the dialog looks for it. On POSIX systems a stream creates files without the right to
    // execute them.
    std::ofstream(ExecutablePath(bin, "dispcal").GetFullPath().fn_str()) << "not a program";
    binFolder = bin;
    auto dialog = Open();
    dialog->Perform(kNextCode);
    EXPECT_EQ(dialog->ExitStatus(), -1);
    const std::vector<wxString> messages = TakeLoggedMessages();
    ASSERT_FALSE(messages.empty());
    // The failed start is the last message, and it quotes the display text: the path followed by
    // the arguments, of which -v is the first.
    EXPECT_TRUE(
        messages.back().StartsWith("Execution of command '" + ExecutablePath(bin, "dispcal").GetFullPath() + " -v"))
        << messages.back();
    EXPECT_TRUE(folder.Has("testtool.txt")) << "the run log is written before the start";
}

TEST_F(ToolRunTest, AWorkingFolderThatIsGoneIsAFailedStartAndNoMessageSaysTheProgramRuns)
{
    // The folder is named but not created, so both writing the run log and starting the program
    // have to fail.
    workingFolder = folder.File("gone");
    auto dialog = Open();
    dialog->Perform(kNextCode);
    EXPECT_EQ(dialog->ExitStatus(), -1);
    const std::vector<wxString> messages = TakeLoggedMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().StartsWith("Execution of command '")) << messages.back();
    // The failure to write the run log must still be reported, but without the sentence that the
    // program runs all the same, which would be untrue here.
    bool toldOfTheRunLog = false;
    for (const wxString& message : messages) {
        EXPECT_FALSE(message.Contains("runs all the same")) << message;
        toldOfTheRunLog = toldOfTheRunLog ||
            message.Contains("The run log '" + wxFileName(workingFolder, "testtool.txt").GetFullPath());
    }
    EXPECT_TRUE(toldOfTheRunLog);
    EXPECT_TRUE(SimulatorLog().empty()) << "nothing ran";
}

namespace {

// Holds messages back until flushed, as the toolkit's log window does, so a
// test can see which ones the user had been shown at a given moment.
class HeldBackLog : public wxLog {
public:
    // The log target replaces the active one for as long as it lives. It sits on the stack, so the
    // destructor must put the previous one back before the object is gone.
    HeldBackLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~HeldBackLog() override { wxLog::SetActiveTarget(m_previous); }

    void Flush() override
    {
        // Messages move over in the order they were logged and the held ones are cleared, so a
        // second flush does not show them twice.
        shown.insert(shown.end(), m_held.begin(), m_held.end());
        m_held.clear();
        wxLog::Flush();
    }

    std::vector<wxString> shown;

protected:
    // Overriding at this level takes the bare message, before wxLog adds a time stamp or a level
    // prefix.
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        m_held.push_back(message);
    }

private:
    std::vector<wxString> m_held;
    wxLog* m_previous;
};

// Runs nothing; notes what the user had been shown when the program started.
class NotingRunner : public ProgramRunner {
public:
    explicit NotingRunner(const HeldBackLog& log) : m_log(log) {}
    int Run(wxWindow*, const Command&, const wxString&) override
    {
        ran = true;
        // This is a copy taken at the moment of the start, so messages flushed later do not count
        // as shown before the run. The log must outlive the runner, which keeps a reference to it.
        shownBeforeTheRun = m_log.shown;
        return 0;
    }

    bool ran = false;
    std::vector<wxString> shownBeforeTheRun;

private:
    const HeldBackLog& m_log;
};

}  // namespace

TEST_F(ToolRunTest, AFileThatCannotBeWrittenIsToldOnceBeforeTheProgramRunsAndLeavesNothingBehind)
{
    struct Case {
        const char* what;
        const char* inTheWay;  // a folder where the file should go
        const char* says;
        wxString reason;  // the system's words for it
    };
#ifdef _WIN32
    // The settings' rename fails with Windows' own code (access denied), the
    // run log's creation with the C library's.
    const wxString settingsReason = wxSysErrorMsgStr(5), runLogReason = std::strerror(EACCES);
#else
    // A folder stands where the file should go, and POSIX reports EISDIR both for opening it to
    // write and for renaming a file onto it.
    const wxString settingsReason = std::strerror(EISDIR), runLogReason = settingsReason;
#endif
    const Case cases[] = {
        {"settings file", "testtool.cfg", "The previous settings are kept.", settingsReason},
        {"run log", "testtool.txt", "The program runs all the same.", runLogReason},
    };
    for (const Case& c : cases) {
        // Each case has a folder of its own. In a shared one, the first case's obstacle would
        // still be there for the second, which would then log two messages.
        TempFolder caseFolder;
        workingFolder = caseFolder.Path();
        wxFileName::Mkdir(caseFolder.File(c.inTheWay));
        auto dialog = Open();

        // The log is installed after the dialog is open, so messages from opening it are not
        // counted.
        HeldBackLog log;
        NotingRunner runner(log);
        ProgramRunner* previous = ReplaceProgramRunner(&runner);
        dialog->Perform(kNextCode);
        // The runner is a local, so the previous one goes back before any check can leave the test
        // early.
        ReplaceProgramRunner(previous);

        EXPECT_TRUE(runner.ran) << c.what << ": the program runs all the same";
        // The size must be certain before front() is used. Exactly one message rules out both
        // silence and a repeated one.
        ASSERT_EQ(runner.shownBeforeTheRun.size(), 1u) << c.what << ": told once, before the program runs";
        const wxString& message = runner.shownBeforeTheRun.front();
        EXPECT_TRUE(message.Contains(caseFolder.File(c.inTheWay))) << c.what << ": " << message;
        EXPECT_TRUE(message.Contains(c.reason)) << c.what << ": " << message;
        EXPECT_TRUE(message.Contains(c.says)) << c.what << ": " << message;

        wxArrayString after;
        // Hidden files and subfolders are searched too, so a temporary file cannot escape notice
        // there.
        wxDir::GetAllFiles(caseFolder.Path(), &after, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        for (const wxString& file : after)
            EXPECT_FALSE(file.EndsWith(".tmp")) << c.what << ": left behind: " << file;
    }
}

namespace {

// Calls the check every few milliseconds, from inside whatever event loop
// runs (the one a run waits in), with the time since it was made.
class Poller {
public:
    explicit Poller(std::function<void(long elapsedMilliseconds)> check) : m_check(std::move(check))
    {
        // The timer's events arrive on the thread that runs the event loop, so the check may use a
        // test's locals without a lock. If Perform blocked without running a loop, the check would
        // not be called at all.
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_check(m_clock.Time()); });
        m_timer.Start(10);
    }
    ~Poller() { m_timer.Stop(); }

private:
    std::function<void(long)> m_check;
    wxStopWatch m_clock;
    wxTimer m_timer;
};

}  // namespace

TEST_F(ToolRunTest, TheBusyCursorShowsOnlyOnceARunHasLastedAMomentAndGoesWithIt)
{
    // The run has to last well beyond the cursor's delay, so that many ticks fall after it.
    wxSetEnv("TOOLSIM_SLEEP_MS", "1500");
    auto dialog = Open();
    dialog->Show();
    Settle();
    bool busyTooEarly = false, busyLater = false;
    {
        Poller poll([&](long elapsed) {
            // The run starts after the poller was made, so an early time here
            // is at most as early in the run.
            if (elapsed < DelayedBusyCursor::kDelayMilliseconds - 50 && wxIsBusy())
                busyTooEarly = true;
            // There is no time limit here: one tick that sees the busy cursor is enough.
            if (wxIsBusy())
                busyLater = true;
        });
        dialog->Perform(kNextCode);
    }
    EXPECT_EQ(dialog->ExitStatus(), 0);
    EXPECT_FALSE(busyTooEarly) << "a short run shows no busy cursor";
    EXPECT_TRUE(busyLater) << "a long run shows it";
    EXPECT_FALSE(wxIsBusy()) << "the cursor is back after the run";
}

// Real clicks and keys: runs alone.
TEST_F(ToolRunTest, WhileAProgramRunsTheWindowsTakeNoClicksNorKeysAndTakeThemAgainAfter)
{
#ifdef _WIN32
    GTEST_SKIP() << "Under Wine on a virtual display, keys typed during a run still reach the focused "
                    "control of a disabled window, and a synthesised click after the run does not land.";
#endif
    wxFrame other(nullptr, wxID_ANY, "other window", wxPoint(700, 100), wxSize(300, 200));
    auto* button = new wxButton(&other, wxID_ANY, "Press", wxPoint(10, 10), wxSize(120, 40));
    auto* text = new wxTextCtrl(&other, wxID_ANY, wxString(), wxPoint(10, 80), wxSize(200, -1));
    int presses = 0, mouseDowns = 0;
    button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++presses; });
    // Presses alone would not show a click that reached the window without triggering the button,
    // so mouse downs are counted too. Skip lets the button handle the event, without which no
    // press would follow.
    button->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent& event) {
        ++mouseDowns;
        event.Skip();
    });
    other.Show();
    other.Raise();
    // The focus is in the text field, so keys that got through would end up there.
    text->SetFocus();
    Settle();

    wxSetEnv("TOOLSIM_SLEEP_MS", "1500");
    auto dialog = Open();
    bool acted = false;
    {
        Poller poll([&](long) {
            if (acted)
                return;
            // This is set before the input is made, so a further tick cannot type and click a
            // second time.
            acted = true;
            // Keys first: a click would move the focus to the button.
            wxUIActionSimulator user;
            user.Text("abc");
            // The middle of the button in screen coordinates: for 120 by 40 that is 60 right and
            // 20 down from its corner.
            user.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
            user.MouseClick();
        });
        dialog->Perform(kNextCode);
    }
    // Input that was held up during the run gets its chance to arrive before the counts are
    // checked.
    Settle();
    EXPECT_TRUE(acted);
    EXPECT_EQ(dialog->ExitStatus(), 0);
    EXPECT_EQ(mouseDowns, 0) << "the click during the run did not reach the window";
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(text->GetValue(), "") << "nor did the keys";

    // The same click and keys after the run land.
    ClickWithTheMouse(button);
    // Now that the click lands, the zeros above are shown to come from the run and not from a
    // click that missed.
    EXPECT_EQ(presses, 1);
    text->SetFocus();
    Settle();
    wxUIActionSimulator().Text("abc");
    // Typed keys arrive with a delay, so the test waits for them, but not for ever; the check
    // below decides.
    WaitFor([&] { return text->GetValue() == "abc"; }, 400);
    EXPECT_EQ(text->GetValue(), "abc");
}
