/*
 * Runs real child programs, mainly the simulator, in the console window and checks its text,
 * progress bar, questions and returned status. A typical test sets TOOLSIM_ variables, registers
 * actions through WhenShowing or WhenEnded, and then calls Run, which blocks in a modal loop.
 * Timers owned by the fixture poll the window inside that loop and start an action once its
 * condition holds, so actions have to be registered before Run. Results come back through captured
 * locals, the returned status and the simulator's log.
 */
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtk/gtk.h>
#include <sys/stat.h>
#include <vte/vte.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "framework/console_runner_gtk.h"
#include "framework/progress_bar.h"
#include "support/gui_fixture.h"
#include "support/test_tool.h"
#include "workflows/chain.h"

namespace {

// Answers the console's "Stop it?" question as the user would, and counts it.
class AnswerQuestions : public wxModalDialogHook {
public:
    explicit AnswerQuestions(int answer) : m_answer(answer) { Register(); }
    ~AnswerQuestions() override { Unregister(); }

    int asked = 0;

protected:
    // wxWidgets calls this before it shows a modal dialog. wxID_NONE lets the dialog appear as
    // usual, which the console itself needs; another value becomes ShowModal's result and the
    // dialog is not shown.
    int Enter(wxDialog* dialog) override
    {
        if (!dynamic_cast<wxMessageDialog*>(dialog))
            return wxID_NONE;
        ++asked;
        return m_answer;
    }
    void Exit(wxDialog*) override {}

private:
    int m_answer;
};

// A key press as the window system delivers it to the console: to the
// window's focused widget, as typing does.
void PressKey(ConsoleWindow& window, guint keyval, guint modifiers = 0)
{
    GdkKeymapKey* keys = nullptr;
    gint count = 0;
    gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(gdk_display_get_default()), keyval, &keys, &count);
    GdkEvent* event = gdk_event_new(GDK_KEY_PRESS);
    // gdk_event_free drops a reference to the event's window, so one is taken here to keep the
    // count balanced.
    event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window.GetHandle())));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = keyval;
    event->key.state = modifiers;
    event->key.hardware_keycode = count > 0 ? keys[0].keycode : 0;
    // GTK 3 warns about a key event that carries no device, so the seat's keyboard is filled in.
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    gtk_main_do_event(event);
    gdk_event_free(event);
    g_free(keys);
}

struct ConsoleTest : GuiTest {
    void SetUp() override
    {
        GuiTest::SetUp();
        ReplaceProgramRunner(&console);
    }

    void TearDown() override
    {
        // A poll whose condition never held is still ticking; destroying it stops it before the
        // base fixture is torn down.
        m_polls.clear();
        for (const char* name : {"TOOLSIM_PROMPT", "TOOLSIM_SLEEP_MS", "TOOLSIM_PATCH_MS"})
            wxUnsetEnv(name);
        GuiTest::TearDown();
    }

    Command Dispcal() const
    {
        Command command = SimulatorCommand("dispcal");
        command.Option("-v").Quoted("", "out");
        return command;
    }

    // Blocks until the console closes. The result is the program's exit code, the negated signal
    // number if a signal ended it (15 gives -15), or -1 if it could not be started.
    int Run(const Command& command)
    {
        RealModal modal;
        return console.Run(nullptr, command, workingFolder);
    }

    // Once the showing console meets the condition, runs the action on it
    // (once). Checked on a short timer inside the modal loop.
    void OnConsole(std::function<bool(ConsoleWindow&)> ready, std::function<void(ConsoleWindow&)> action)
    {
        // On the heap because the handler keeps the timer's address: moving the unique_ptr into
        // m_polls leaves the timer itself where it is.
        auto timer = std::make_unique<wxTimer>();
        wxTimer* self = timer.get();
        self->Bind(wxEVT_TIMER, [self, ready, action](wxTimerEvent&) {
            ConsoleWindow* window = ShowingModal<ConsoleWindow>();
            if (window && ready(*window)) {
                // Stopped before the action, because an action may turn the event loop itself, for
                // example while it waits for the clipboard. A timer still ticking there would run
                // the action a second time.
                self->Stop();
                action(*window);
            }
        });
        self->Start(20);
        m_polls.push_back(std::move(timer));
    }
    void WhenEnded(std::function<void(ConsoleWindow&)> action)
    {
        OnConsole([](ConsoleWindow& w) { return w.GetState() == ConsoleWindow::State::Ended; }, action);
    }
    void WhenShowing(const wxString& text, std::function<void(ConsoleWindow&)> action)
    {
        // The text is captured by value: callers pass a literal, and the temporary wxString made
        // from it is gone when the timer first ticks.
        OnConsole([text](ConsoleWindow& w) { return w.TerminalText().Contains(text); }, action);
    }

    std::string SimulatorLog() const { return folder.Has("toolsim.log") ? folder.ReadFile("toolsim.log") : ""; }

    ConsoleRunner console{200};

private:
    std::vector<std::unique_ptr<wxTimer>> m_polls;
};

}  // namespace

TEST_F(ConsoleTest, PromptIsShownAndAKeyTypedIntoTheConsoleReachesTheProgram)
{
    wxSetEnv("TOOLSIM_PROMPT", "1");
    // A nonzero exit code keeps the console open, so the echoed key can still be read in
    // WhenEnded.
    wxSetEnv("TOOLSIM_EXIT", "4");
    WhenShowing("Hit any key to continue", [](ConsoleWindow& w) {
        EXPECT_EQ(w.GetTitle(), "dispcal");
        EXPECT_TRUE(gtk_widget_is_focus(GTK_WIDGET(w.Terminal()))) << "the terminal takes the keys from the start";
        EXPECT_GE(vte_terminal_get_column_count(w.Terminal()), 80);
        EXPECT_GE(vte_terminal_get_row_count(w.Terminal()), 24);
        vte_terminal_feed_child(w.Terminal(), "x", 1);
    });
    WhenEnded([](ConsoleWindow& w) {
        EXPECT_TRUE(w.TerminalText().Contains("Key: x"));
        Click(w.EndButton());
    });
    EXPECT_EQ(Run(Dispcal()), 4);
    EXPECT_NE(SimulatorLog().find("\"key\":\"x\""), std::string::npos) << SimulatorLog();
}

TEST_F(ConsoleTest, EscapeGoesToTheProgramAndDoesNotCloseTheConsole)
{
    wxSetEnv("TOOLSIM_PROMPT", "1");
    WhenShowing("Hit any key to continue", [](ConsoleWindow& w) { PressKey(w, GDK_KEY_Escape); });
    // No action closes the window here. Had Escape closed the console, the program would have been
    // stopped at its prompt and the status would not be 0.
    EXPECT_EQ(Run(Dispcal()), 0) << "the window closed only because the program ended";
    EXPECT_NE(SimulatorLog().find("\"key\":\"\\u001b\""), std::string::npos) << SimulatorLog();
}

TEST_F(ConsoleTest, HowTheProgramEndsDecidesWhetherTheConsoleStaysOpen)
{
    struct Case {
        const char* variable;
        const char* value;
        int status;
        const char* line;  // empty: the console closes by itself
    };
    for (const Case& c :
         {Case{"TOOLSIM_EXIT", "0", 0, ""}, Case{"TOOLSIM_EXIT", "3", 3, "dispcal ended with exit code 3"},
          Case{"TOOLSIM_EXIT", "255", 255, "dispcal ended with exit code 255"},
          Case{"TOOLSIM_SIGNAL", "15", -15, "dispcal was ended by signal 15 (Terminated)"}}) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        wxSetEnv(c.variable, c.value);
        bool closedByUser = false;
        if (*c.line) {
            WhenEnded([&](ConsoleWindow& w) {
                EXPECT_EQ(w.StatusLine(), c.line);
                EXPECT_EQ(w.EndButton()->GetLabelText(), "Close");
                // The last words stay readable, as a terminal shows them.
                EXPECT_TRUE(w.TerminalText().Contains("Progress 100%"));
                // The program rewrites one line, so 0% is gone by the time it ends. "Progress
                // 100%" does not contain "Progress 0%", so the two checks do not clash.
                EXPECT_FALSE(w.TerminalText().Contains("Progress 0%"));
                closedByUser = true;
                w.Close();
            });
        }
        EXPECT_EQ(Run(Dispcal()), c.status);
        EXPECT_EQ(closedByUser, *c.line != '\0');
        // The next case has to start with its own variable alone; otherwise exit code 255 would
        // still be set beside signal 15.
        wxUnsetEnv(c.variable);
    }
}

TEST_F(ConsoleTest, TheProgressBarPulsesUntilTheProgramCountsAndThenFollowsItsCount)
{
    // A quiet start, then twenty patches counted out over about two seconds.
    wxSetEnv("TOOLSIM_SLEEP_MS", "600");
    wxSetEnv("TOOLSIM_PATCH_MS", "100");
    wxSetEnv("TOOLSIM_EXIT", "3");  // the console stays open at the end
    struct Sample {
        bool pulsing;
        std::optional<double> fraction;
        wxString timeLeft;
        wxString lastLine;  // the terminal's last line with text
    };
    std::vector<Sample> samples;
    wxTimer sampler;
    sampler.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        ConsoleWindow* w = ShowingModal<ConsoleWindow>();
        if (!w || w->GetState() != ConsoleWindow::State::Running)
            return;
        // wxSplit treats a backslash as an escape unless told otherwise; '\0' turns that off. Trim
        // drops blank space at the end, so back() is the last line with text.
        wxArrayString lines = wxSplit(w->TerminalText().Trim(), '\n', '\0');
        samples.push_back({w->ProgressPulsing(), w->Progress()->Fraction(), w->TimeLeftLine(),
                           lines.empty() ? wxString() : lines.back()});
    });
    // 600 ms of quiet at 40 ms a tick gives at most about 15 samples, and two seconds of counting
    // about 50. The minimum counts at the end, 5 and 10, leave room for a slow machine.
    sampler.Start(40);
    WhenEnded([](ConsoleWindow& w) {
        EXPECT_FALSE(w.ProgressPulsing());
        EXPECT_EQ(w.Progress()->Fraction(), 1.0) << "its last word was 100%";
        EXPECT_EQ(w.TimeLeftLine(), "") << "nothing left once it has ended";
        Click(w.EndButton());
    });
    Command targen(wxFileName(binFolder, "targen").GetFullPath().utf8_string());
    targen.Option("-f20").Quoted("", "out");
    EXPECT_EQ(Run(targen), 3);
    sampler.Stop();

    std::size_t quiet = 0, counting = 0, withTimeLeft = 0;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.lastLine + " / " + s.timeLeft);
        long done = 0;
        if (!s.lastLine.StartsWith("Patch ")) {
            if (s.lastLine.Contains("stand-in")) {
                ++quiet;
                EXPECT_TRUE(s.pulsing) << "nothing counted yet";
                EXPECT_FALSE(s.fraction);
                EXPECT_EQ(s.timeLeft, "");
            }
            continue;
        }
        // Mid(6) skips "Patch " and BeforeFirst takes the digits up to the next blank. With 5
        // there, the expected fraction is 5 / 20 = 0.25.
        ASSERT_TRUE(s.lastLine.Mid(6).BeforeFirst(' ').ToLong(&done));
        ++counting;
        EXPECT_FALSE(s.pulsing);
        ASSERT_TRUE(s.fraction);
        EXPECT_DOUBLE_EQ(*s.fraction, done / 20.0) << "the bar shows the count on the screen";
        // The estimate may still be missing while the program counts. "About 2 s left" gives 2;
        // the whole count lasts about two seconds, so the limit of 3 leaves one second of slack.
        if (!s.timeLeft.empty()) {
            ++withTimeLeft;
            long seconds = 0;
            ASSERT_TRUE(s.timeLeft.StartsWith("About ") && s.timeLeft.Mid(6).BeforeFirst(' ').ToLong(&seconds));
            EXPECT_TRUE(s.timeLeft.EndsWith(" s left"));
            EXPECT_LE(seconds, 3) << "twenty patches at a tenth of a second";
        }
    }
    EXPECT_GE(quiet, 5u);
    EXPECT_GE(counting, 10u);
    EXPECT_GE(withTimeLeft, 5u);
}

TEST_F(ConsoleTest, SelectedTextIsCopiedWithCtrlShiftCAndEscapeClosesAnEndedConsole)
{
    wxSetEnv("TOOLSIM_EXIT", "3");
    WhenEnded([](ConsoleWindow& w) {
        vte_terminal_select_all(w.Terminal());
        // Ctrl+C without Shift is the terminal's interrupt key and belongs to the program, so
        // copying takes Shift as well.
        PressKey(w, GDK_KEY_C, GDK_CONTROL_MASK | GDK_SHIFT_MASK);
        gchar* copied = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
        EXPECT_TRUE(copied && wxString::FromUTF8(copied).Contains("Progress 100%")) << (copied ? copied : "nothing");
        g_free(copied);
        PressKey(w, GDK_KEY_Escape);
    });
    EXPECT_EQ(Run(Dispcal()), 3);
}

TEST_F(ConsoleTest, StopEndsAProgramThatNeverEndsOnlyOnceTheUserConfirms)
{
    wxSetEnv("TOOLSIM_SLEEP_MS", "-1");
    auto answers = std::make_unique<AnswerQuestions>(wxID_NO);
    WhenShowing("dispcal (toolsim stand-in)", [&](ConsoleWindow& w) {
        Click(w.EndButton());
        EXPECT_EQ(answers->asked, 1);
        EXPECT_EQ(w.GetState(), ConsoleWindow::State::Running) << "the user said no";
        // The new hook registers before the assignment destroys the old one. Its counter starts at
        // 0, so the second question is again number 1.
        answers = std::make_unique<AnswerQuestions>(wxID_YES);
        Click(w.EndButton());
        EXPECT_EQ(answers->asked, 1);
    });
    bool stayedOpen = false;
    WhenEnded([&](ConsoleWindow& w) {
        EXPECT_EQ(w.StatusLine(), "dispcal was ended by signal 15 (Terminated)");
        stayedOpen = true;
        Click(w.EndButton());
    });
    const int status = Run(Dispcal());
    EXPECT_EQ(status, -15);
    EXPECT_TRUE(stayedOpen);
}

TEST_F(ConsoleTest, CloseBoxStopsTheProgramAndClosesTheConsole)
{
    wxSetEnv("TOOLSIM_SLEEP_MS", "-1");
    AnswerQuestions answers(wxID_YES);
    WhenShowing("dispcal (toolsim stand-in)", [](ConsoleWindow& w) { w.Close(); });
    EXPECT_NE(Run(Dispcal()), 0);
    EXPECT_EQ(answers.asked, 1);
}

TEST_F(ConsoleTest, AProgramThatIgnoresTheStopIsKilled)
{
    const wxString script = folder.File("stubborn");
    // A signal the shell ignores stays ignored in its children, so sleep survives TERM too.
    // "waiting" is printed after the trap is set, so once the word shows, the script already
    // ignores the stop.
    std::ofstream(script.fn_str()) << "#!/bin/sh\ntrap '' TERM\necho waiting\nwhile :; do sleep 1; done\n";
    chmod(script.fn_str(), 0755);
    AnswerQuestions answers(wxID_YES);
    WhenShowing("waiting", [](ConsoleWindow& w) { Click(w.EndButton()); });
    WhenEnded([](ConsoleWindow& w) {
        EXPECT_EQ(w.StatusLine(), "stubborn was ended by signal 9 (Killed)");
        Click(w.EndButton());
    });
    EXPECT_EQ(Run(Command(script.utf8_string())), -9);
}

TEST_F(ConsoleTest, AProgramThatCannotStartIsReportedAndGivesMinusOne)
{
    const wxString notExecutable = folder.File("dispcal");
    std::ofstream(notExecutable.fn_str()) << "not a program";
    // Executable, but the system refuses to start it.
    const wxString noInterpreter = folder.File("colprof");
    std::ofstream(noInterpreter.fn_str()) << "#!/no/such/interpreter\n";
    chmod(noInterpreter.fn_str(), 0755);
    struct Case {
        Command command;
        wxString folder;
    };
    // Three ways to fail: no execute permission, an interpreter that does not exist, and a program
    // that would run but is given a missing working folder.
    for (const Case& c :
         {Case{Command(notExecutable.utf8_string()).Option("-v"), workingFolder},
          Case{Command(noInterpreter.utf8_string()), workingFolder}, Case{Dispcal(), folder.File("no such folder")}}) {
        SCOPED_TRACE(c.command.DisplayText());
        int status;
        {
            RealModal modal;
            status = console.Run(nullptr, c.command, c.folder);
        }
        EXPECT_EQ(status, -1);
        const std::vector<wxString> messages = TakeLoggedMessages();
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), "Execution of command '" + wxString::FromUTF8(c.command.DisplayText()) + "' failed");
    }
    EXPECT_EQ(SimulatorLog(), "") << "nothing ran";
}

TEST_F(ConsoleTest, AChainStepWhoseProgramFailsInTheConsoleEndsTheChain)
{
    wxSetEnv("TOOLSIM_EXIT", "2");
    TestTool dialog(nullptr, &workingFolder, &binFolder, 0, 1);
    WhenEnded([&dialog](ConsoleWindow& w) {
        EXPECT_EQ(w.GetParent(), &dialog) << "the console belongs to the step's dialog";
        Click(w.EndButton());
    });
    int code;
    {
        RealModal modal;
        // Perform returns kNextCode even though the program failed; the exit status 2 is what
        // makes ChainContinuesAfter say no.
        code = dialog.Perform(kNextCode);
    }
    EXPECT_EQ(code, kNextCode);
    EXPECT_EQ(dialog.ExitStatus(), 2);
    EXPECT_FALSE(ChainContinuesAfter({code, dialog.ExitStatus(), kNextCode}));
    EXPECT_TRUE(folder.Has("testtool.txt")) << "the run log is written as before";
    EXPECT_TRUE(folder.Has("out.cal")) << "the program ran in the working folder";
}

namespace {

// The allocation is relative to the widget's GDK window, which for a button is its parent's. With
// origin x 300, allocation x 40 and width 80, the result is 300 + 40 + 40 = 380.
wxPoint CentreOnScreen(GtkWidget* widget)
{
    GtkAllocation area;
    gtk_widget_get_allocation(widget, &area);
    int x = 0, y = 0;
    gdk_window_get_origin(gtk_widget_get_window(widget), &x, &y);
    return wxPoint(x + area.x + area.width / 2, y + area.y + area.height / 2);
}

// Answers the console's question as a user does who first moved the pointer
// out of the program's windows (to another window's close box, say): the
// pointer comes back, then clicks "Yes". Other tests' windows share the
// display and may cover the question for a moment: then it is raised and the
// pointer comes back again.
struct PointerOutThenYes {
    int step = 0;
    int clicks = 0;

    // Takes one step a tick, so the event loop can handle the pointer's move before the click
    // follows. The object behind data has to outlive the timeout.
    static gboolean Act(gpointer data)
    {
        auto* self = static_cast<PointerOutThenYes*>(data);
        GtkWidget* question = ShownGtkMessageDialog();
        // No question before the first click means that it has not appeared yet, so the timeout
        // keeps ticking. After a click it means the question was answered, and the timeout ends.
        if (!question)
            return self->clicks == 0 ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
        wxUIActionSimulator pointer;
        switch (self->step) {
        case 0:
            pointer.MouseMove(1, 1);
            break;
        case 1:
            gtk_window_present(GTK_WINDOW(question));
            pointer.MouseMove(
                CentreOnScreen(gtk_dialog_get_widget_for_response(GTK_DIALOG(question), GTK_RESPONSE_YES)));
            break;
        default:
            pointer.MouseClick();
            ++self->clicks;
            // The next tick finds out whether the click worked. If the question is still there,
            // the three steps start over, up to five clicks in all.
            if (self->clicks < 5) {
                self->step = 0;
                return G_SOURCE_CONTINUE;
            }
            return G_SOURCE_REMOVE;
        }
        ++self->step;
        return G_SOURCE_CONTINUE;
    }
};

}  // namespace

TEST_F(ConsoleTest, ClosingTheConsoleByItsCloseBoxAndYesLeavesNoToolkitWarningBehind)
{
    wxSetEnv("TOOLSIM_SLEEP_MS", "-1");
    PointerOutThenYes answer;
    WhenShowing("dispcal (toolsim stand-in)", [&answer](ConsoleWindow& w) {
        g_timeout_add(150, PointerOutThenYes::Act, &answer);
        // The window manager's close box: the window system asks the window to close.
        gtk_window_close(GTK_WINDOW(w.GetHandle()));
    });
    EXPECT_EQ(Run(Dispcal()), -15) << "stopped once the user said yes";
    EXPECT_GE(answer.clicks, 1) << "the question was answered with the pointer";
    // GTK's tooltips look at the window under the pointer again after half a
    // second; a toolkit warning then fails the test.
    for (int i = 0; i < 20; ++i) {
        // Twenty rounds of 50 ms make at least one second, well past that half second.
        Settle();
        wxMilliSleep(50);
    }
}
