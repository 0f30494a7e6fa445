// The program by the keyboard alone, with real key presses: GTK's standard
// keys, mnemonics, the console's own keys, a file row's chooser, the help
// viewer and the profile window. These tests press the display's real keys
// and run alone (tests/CMakeLists.txt).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtk/gtk.h>
#include <wx/combo.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "app/Settings.h"
#include "app/doc_viewer.h"
#include "app/profile_check/profile_check_window.h"
#include "app/profile_info/profile_window.h"
#include "framework/console_runner_gtk.h"
#include "framework/toolbar_focus.h"
#include "support/gui_fixture.h"
#include "support/key_walk.h"
#include "support/main_window.h"
#include "support/test_tool.h"
#include "support/toolsim_log.h"
#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/profile.h"
#include "tools/targen.h"

namespace {

// A key pressed here is taken as the event loop turns, so a test waits for its effect with
// TurnUntil before it presses another that depends on it. Tests with modal dialogs set up their
// steps in a KeyWalk beforehand, since the call that shows the dialog blocks until it has closed.
struct KeyboardTest : GuiTest {
    MainWindow OpenInFront()
    {
        MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
        frame->Show();
        EXPECT_TRUE(BringToFront(*frame)) << "the main window has the keyboard";
        return frame;
    }

    // Turns the event loop until the walk has played every step.
    static bool Finish(const KeyWalk& walk, std::size_t steps, int seconds = 30)
    {
        // The step count alone would be reached too early: the last step's key still has to close
        // its dialog, so no dialog may be showing either.
        return RunLoopUntil([&] { return walk.Played().size() == steps && !ShowingModal<wxDialog>(); }, seconds);
    }

    // What the chooser's focused text field holds: its location field, once
    // Ctrl+L has opened it.
    static std::string FocusedEntryText(wxFileDialog& chooser)
    {
        // The chooser's inner widgets belong to GTK and are no wx windows, so GTK is asked for the
        // focus. No focus, or a focus on something other than an entry, gives an empty text.
        GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(chooser.GetHandle()));
        return focus && GTK_IS_ENTRY(focus) ? gtk_entry_get_text(GTK_ENTRY(focus)) : "";
    }

    static std::string SelectedRow(ToolDialog& dialog)
    {
        const wxPGProperty* row = dialog.Grid()->GetSelection();
        return row ? row->GetLabel().utf8_string() : "none";
    }

    // The keys that close a viewer.
    struct CloseKey {
        const char* what;
        int key, modifiers;
    };
    static constexpr CloseKey kCloseKeys[] = {{"Escape", WXK_ESCAPE, wxMOD_NONE}, {"Ctrl+W", 'w', wxMOD_CONTROL}};

    // Waits for the window to go, as closing by a key makes it.
    static bool Gone(wxWindow* window)
    {
        // wxWidgets destroys top-level windows late, so one marked for deletion already counts as
        // gone. The pointer passed in is compared and not followed, since its window may have been
        // destroyed.
        return TurnUntil([window] {
            for (wxWindow* shown : wxTopLevelWindows)
                if (shown == window && !shown->IsBeingDeleted())
                    return false;
            return true;
        });
    }
};

}  // namespace

TEST_F(KeyboardTest, TheDisplaysChainIsWalkedThroughByKeysAlone)
{
    TempFolder out;
    const wxString saved = out.File("my display.icm");
    MainWindow frame = OpenInFront();
    // The walk starts with Space on the focused button. With another focus that key would do
    // something else, so the test ends here.
    ASSERT_EQ(wxWindow::FindFocus(), frame->FindWindow(ID_DISPLAYS)) << "the first button has the focus";

    std::vector<std::string> seen;
    // Records the title and the selected row as a step plays, so the order in seen is also the
    // order of the dialogs.
    const auto note = [&seen](ToolDialog& dialog) {
        seen.push_back(dialog.GetTitle().utf8_string() + " opens on " + SelectedRow(dialog));
    };
    // The steps are set up before the first key, because the dialogs open one after another while
    // Finish turns the loop. Alt+N runs a step's program and goes on to the next dialog; Alt+O in
    // the profile step leads to the save dialog instead.
    KeyWalk walk;
    walk.In<dispcal>("dispcal: Alt+N", [&](dispcal& d) {
        note(d);
        PressKey('n', wxMOD_ALT);
    });
    walk.In<targen>("targen: Alt+N", [&](targen& d) {
        note(d);
        PressKey('n', wxMOD_ALT);
    });
    walk.In<dispread>("dispread: Alt+N", [&](dispread& d) {
        note(d);
        PressKey('n', wxMOD_ALT);
    });
    walk.In<profile>("profile: Alt+O", [&](profile& d) {
        note(d);
        PressKey('o', wxMOD_ALT);
    });
    walk.In<wxFileDialog>("save: a name typed, Enter", [&](wxFileDialog&) {
        TypeText(saved.utf8_str());
        // GTK enables "Save" a moment after a name is typed.
        TurnUntil([] { return false; }, 120);
        PressKey(WXK_RETURN);
    });
    {
        RealModal modal(60);
        PressKey(WXK_SPACE);  // the Displays button
        // Five steps are four tool dialogs and the save dialog. Finish gets 50 seconds here
        // instead of its default 30.
        EXPECT_TRUE(Finish(walk, 5, 50));
    }
    EXPECT_EQ(walk.Played().size(), 5u);
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "Display Calibration opens on Dispcal Parameters", "Target Generation opens on Targen Parameters",
                  "Display Read opens on Dispread Parameters", "Profile opens on Basic Profile Parameters"}));
    EXPECT_EQ(ToolsimRuns(folder).size(), 4u) << "every step ran";
    EXPECT_TRUE(wxFileExists(saved)) << "the profile is saved where the name typed says";
}

TEST_F(KeyboardTest, TheConsolesStopIsReachedAndPressedByKeysWhileTheProgramRuns)
{
    ConsoleRunner console(200);
    ReplaceProgramRunner(&console);
    // The program does not end by itself with this value, so the status at the end comes from the
    // stop.
    wxSetEnv("TOOLSIM_SLEEP_MS", "-1");
    bool stopFocused = false, terminalFocusedAgain = false;
    KeyWalk walk;
    // Then takes a name, a lookup and an action. The lookup returns null while the step is not
    // ready and a window once it is; here it waits for the banner, which shows that the program is
    // running.
    walk.Then(
        "console: Ctrl+Page Down twice, then Ctrl+Shift+S",
        [] {
            ConsoleWindow* window = ShowingModal<ConsoleWindow>();
            return window && window->TerminalText().Contains("toolsim stand-in") ? window : nullptr;
        },
        [&] {
            ConsoleWindow& window = *ShowingModal<ConsoleWindow>();
            PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
            // The same key is pressed twice, so the focus has to be seen on Stop before the second
            // press goes out; otherwise it could move past unnoticed.
            stopFocused = TurnUntil([&] { return wxWindow::FindFocus() == window.EndButton(); }, 200);
            PressKey(WXK_PAGEDOWN, wxMOD_CONTROL);
            // The terminal is a GTK widget, so GTK is asked about its focus. Ctrl+Shift+S is then
            // pressed with the keyboard in the terminal, where ordinary typing goes to the
            // program.
            terminalFocusedAgain = TurnUntil([&] { return gtk_widget_is_focus(GTK_WIDGET(window.Terminal())); }, 200);
            PressKey('s', wxMOD_CONTROL | wxMOD_SHIFT);
        });
    walk.Then(
        "question: Alt+Y",
        [] {
            // The question is found as a GTK widget and not as a wx dialog, so the step waits for
            // it but returns the console as its window.
            GtkWidget* question = ShownGtkMessageDialog();
            return question ? ShowingModal<ConsoleWindow>() : nullptr;
        },
        [] {
            GtkWindow* question = GTK_WINDOW(ShownGtkMessageDialog());
            gtk_window_present(question);
            // Real keys go to the active window. Pressed too early, Alt+Y would reach the console
            // behind the question.
            TurnUntil([question] { return gtk_window_is_active(question); }, 200);
            PressKey('y', wxMOD_ALT);
        });
    walk.Then(
        "ended: Escape",
        [] {
            ConsoleWindow* window = ShowingModal<ConsoleWindow>();
            // Escape has to wait for both conditions: in a running console it goes to the program,
            // and with the question still up it would go there.
            return window && window->GetState() == ConsoleWindow::State::Ended && !ShownGtkMessageDialog() ? window
                                                                                                           : nullptr;
        },
        [] { PressKey(WXK_ESCAPE); });

    Command command = SimulatorCommand("dispcal");
    command.Option("-v");
    int status;
    {
        RealModal modal(40);
        status = console.Run(nullptr, command, workingFolder);
    }
    EXPECT_EQ(walk.Played().size(), 3u);
    EXPECT_TRUE(stopFocused) << "Ctrl+Page Down reaches Stop";
    EXPECT_TRUE(terminalFocusedAgain) << "and goes round to the terminal";
    EXPECT_EQ(status, -15) << "stopped once the user said yes";
}

TEST_F(KeyboardTest, TabTypedInTheConsoleGoesToTheProgram)
{
    ConsoleRunner console(200);
    ReplaceProgramRunner(&console);
    wxSetEnv("TOOLSIM_PROMPT", "1");
    KeyWalk walk;
    walk.Then(
        "console: Tab",
        [] {
            ConsoleWindow* window = ShowingModal<ConsoleWindow>();
            return window && window->TerminalText().Contains("Hit any key") ? window : nullptr;
        },
        [] { PressKey(WXK_TAB); });
    Command command = SimulatorCommand("dispcal");
    int status;
    {
        RealModal modal(30);
        status = console.Run(nullptr, command, workingFolder);
    }
    // Exit code 0 lets the console close by itself, so the walk needs no further step.
    EXPECT_EQ(status, 0);
    const std::string log = folder.ReadFile("toolsim.log");
    // Tab is character 9, which the log writes as a JSON escape. Had the console used it to move
    // the focus, the program would still be waiting at its prompt.
    EXPECT_NE(log.find("\"key\":\"\\u0009\""), std::string::npos) << log;
}

TEST_F(KeyboardTest, AFileRowsChooserOpensByKeysAndShiftTabLeavesTheGrid)
{
    folder.WriteFile("previous.icm", "profile");
    const wxString chosen = folder.File("previous.icm");
    struct Case {
        const char* what;
        int key, modifiers;
    };
    // Each key gets a dialog of its own, so the second case does not find the row already filled
    // by the first.
    for (const Case& c : {Case{"Alt+Down", WXK_DOWN, wxMOD_ALT}, Case{"F4", WXK_F4, wxMOD_NONE}}) {
        SCOPED_TRACE(c.what);
        TestTool dialog(nullptr, &workingFolder, &binFolder, 1, 0);
        std::string opened, reached, focusAfterShiftTab;
        KeyWalk walk;
        walk.In<TestTool>("grid: Down three times to the file row, then the chooser's key", [&](TestTool& d) {
            opened = SelectedRow(d);
            for (int i = 0; i < 3; ++i)
                PressKey(WXK_DOWN);
            // The three presses take effect as the loop turns; the chooser's key must not come
            // before the selection has reached the file row.
            TurnUntil([&] { return SelectedRow(d) == "Input (-i)"; }, 200);
            reached = SelectedRow(d);
            PressKey(c.key, c.modifiers);
        });
        walk.In<wxFileDialog>("chooser: Ctrl+L, the path, Enter", [&](wxFileDialog& chooser) {
            PressKey('l', wxMOD_CONTROL);
            TypeText(chosen.utf8_str());
            // Enter only once the field holds the whole path: pressed while
            // a busy machine still types, it goes to a path cut short.
            EXPECT_TRUE(TurnUntil([&] { return FocusedEntryText(chooser) == chosen.utf8_string(); }, 400))
                << "the location field holds " << FocusedEntryText(chooser);
            PressKey(WXK_RETURN);
        });
        walk.In<TestTool>("grid again: Shift+Tab, then Escape", [&](TestTool& d) {
            // The focus may return to the grid a little after the chooser closes; Shift+Tab
            // pressed before that would not start from the grid.
            TurnUntil([&] { return wxWindow::FindFocus() == d.Grid(); }, 200);
            PressKey(WXK_TAB, wxMOD_SHIFT);
            TurnUntil([&] { return wxWindow::FindFocus() != d.Grid(); }, 200);
            wxWindow* focus = wxWindow::FindFocus();
            // Another focus is recorded by the window's name, so a failure tells where Shift+Tab
            // went.
            focusAfterShiftTab = focus == d.NextButton() ? "Ok" : focus ? focus->GetName().utf8_string() : "none";
            PressKey(WXK_ESCAPE);
        });
        {
            RealModal modal(40);
            dialog.ShowModal();
        }
        EXPECT_EQ(walk.Played().size(), 3u);
        EXPECT_EQ(opened, "Test Parameters") << "the first row is selected from the start";
        EXPECT_EQ(reached, "Input (-i)");
        EXPECT_EQ(dialog.Binding().PropertyFor("Input (-i)")->GetValueAsString(), chosen);
        EXPECT_EQ(focusAfterShiftTab, "Ok") << "Shift+Tab goes from the grid to the last button before it";
    }
}

TEST_F(KeyboardTest, AChoiceRowsListOpensByKeysAndEscapeClosesTheListBeforeTheDialog)
{
    TestTool dialog(nullptr, &workingFolder, &binFolder, 1, 0);
    bool listOpened = false, listClosed = false, dialogStayed = false;
    const auto listShown = [&dialog] {
        // The grid has an editor control just for the row being edited, and for a choice row it is
        // a wxComboCtrl. No editor, or one of another kind, gives null from the cast and counts as
        // no list.
        auto* list = dynamic_cast<wxComboCtrl*>(dialog.Grid()->GetEditorControl());
        return list && list->IsPopupShown();
    };
    KeyWalk walk;
    walk.In<TestTool>("grid: the choice row, Alt+Down, Escape, Escape", [&](TestTool& d) {
        wxPGProperty* row = d.Binding().PropertyFor("Choice (-c)");
        d.Grid()->EnsureVisible(row);
        d.Grid()->SelectProperty(row);
        // Selecting a row by code does not give the grid the keyboard, so the focus is set and
        // waited for.
        d.Grid()->SetFocus();
        TurnUntil([&] { return wxWindow::FindFocus() == d.Grid(); }, 200);
        PressKey(WXK_DOWN, wxMOD_ALT);
        listOpened = TurnUntil(listShown, 200);
        PressKey(WXK_ESCAPE);
        // After the list has closed, the loop turns a little longer: had the same Escape also
        // reached the dialog, it would be hidden by the time dialogStayed is read.
        listClosed = TurnUntil([&] { return !listShown(); }, 200);
        TurnUntil([] { return false; }, 40);
        dialogStayed = d.IsShown();
        PressKey(WXK_ESCAPE);
    });
    {
        RealModal modal(40);
        dialog.ShowModal();
    }
    EXPECT_EQ(walk.Played().size(), 1u);
    EXPECT_TRUE(listOpened) << "Alt+Down on the grid opens the choice row's list";
    EXPECT_TRUE(listClosed) << "Escape closes the list";
    EXPECT_TRUE(dialogStayed) << "and only the list";
    EXPECT_FALSE(dialog.IsShown()) << "the next Escape closes the dialog";
}

TEST_F(KeyboardTest, EnterF2OrTypingOnARowStartsEditingItAndEnterThenCommitsWhatWasTyped)
{
    struct Case {
        const char* what;
        int startKey;  // WXK_NONE: the typing itself starts the edit
    };
    for (const Case& c : {Case{"Enter", WXK_RETURN}, Case{"F2", WXK_F2}, Case{"typing", WXK_NONE}}) {
        SCOPED_TRACE(c.what);
        TestTool dialog(nullptr, &workingFolder, &binFolder, 1, 0);
        bool editing = false;
        wxString typedIn, committed;
        KeyWalk walk;
        walk.In<TestTool>("grid: Down four times to the count row, the key, 42, Enter, Escape", [&](TestTool& d) {
            for (int i = 0; i < 4; ++i)
                PressKey(WXK_DOWN);
            TurnUntil([&] { return SelectedRow(d) == "Count (-n)"; }, 200);
            // With 42 already in the row, the wait for the commit would succeed at once and prove
            // nothing.
            ASSERT_NE(d.Binding().PropertyFor("Count (-n)")->GetValueAsString(), "42");
            // Enter and F2 open the editor on the old value, so Ctrl+A selects it and the typing
            // replaces it. In the typing case the 4 itself opens the editor and has to land in it,
            // followed by the 2.
            if (c.startKey != WXK_NONE) {
                PressKey(c.startKey);
                editing = TurnUntil([&] { return d.Grid()->IsEditorFocused(); }, 200);
                PressKey('a', wxMOD_CONTROL);
                TypeText("42");
            } else {
                TypeText("42");
                editing = TurnUntil([&] { return d.Grid()->IsEditorFocused(); }, 200);
            }
            // The keys arrive as the event loop turns.
            const auto editorText = [&] {
                wxTextCtrl* editor = d.Grid()->GetEditorTextCtrl();
                return editor ? editor->GetValue() : wxString();
            };
            TurnUntil([&] { return editorText() == "42"; }, 200);
            typedIn = editorText();
            PressKey(WXK_RETURN);
            // Escape has to wait for the commit, or it could act on the edit instead of closing
            // the dialog.
            TurnUntil([&] { return d.Binding().PropertyFor("Count (-n)")->GetValueAsString() == "42"; }, 200);
            committed = d.Binding().PropertyFor("Count (-n)")->GetValueAsString();
            PressKey(WXK_ESCAPE);
        });
        {
            RealModal modal(40);
            dialog.ShowModal();
        }
        EXPECT_EQ(walk.Played().size(), 1u);
        EXPECT_TRUE(editing) << "the key puts the keyboard into the row's editor";
        EXPECT_EQ(typedIn, "42") << "every character typed, none lost, none of the old text kept";
        EXPECT_EQ(committed, "42") << "Enter in the editor commits the typed number";
        EXPECT_FALSE(dialog.IsShown()) << "Escape with nothing being edited still closes the dialog";
    }
}

TEST_F(KeyboardTest, EnterInSettingsFolderFieldPressesOkAndTakesTheTypedFolder)
{
    const wxString typed = folder.File("bin");
    ASSERT_TRUE(wxFileName::Mkdir(typed));
    // The dialog starts with binFolder, so a Path() equal to the typed folder at the end shows
    // that the typed one was taken.
    Settings dialog(binFolder, nullptr, wxID_ANY, "Settings");
    bool ended = false;
    KeyWalk walk;
    walk.In<Settings>("the bin folder's field: select all, the folder, Enter", [&](Settings& d) {
        d.Picker()->GetTextCtrl()->SetFocus();
        TurnUntil([&] { return wxWindow::FindFocus() == d.Picker()->GetTextCtrl(); }, 200);
        PressKey('a', wxMOD_CONTROL);
        TypeText(typed.utf8_str());
        // Enter is held back until the picker has taken in the whole path; earlier it could
        // confirm a path cut short.
        TurnUntil([&] { return d.Picker()->GetPath() == typed; }, 200);
        PressKey(WXK_RETURN);
        ended = TurnUntil([&] { return !IsStillModal(d); }, 200);
    });
    int code = 0;
    {
        RealModal modal(40);
        code = dialog.ShowModal();
    }
    EXPECT_EQ(walk.Played().size(), 1u);
    EXPECT_TRUE(ended) << "Enter ends the dialog";
    EXPECT_EQ(code, wxID_OK);
    EXPECT_EQ(dialog.Path(), typed);
}

TEST_F(KeyboardTest, TabGoesThroughADocPaneAndOnToTheDialogAfterItsLastLink)
{
    TestTool dialog(nullptr, &workingFolder, &binFolder, 1, 0);
    std::vector<std::string> reached;
    KeyWalk walk;
    walk.In<TestTool>("the doc toggle, then Tab through the pane and out", [&](TestTool& d) {
        wxHtmlHelpWindow* pane = d.DocPane();
        d.DocToggleButton()->SetFocus();
        PressKey(WXK_SPACE);
        TurnUntil([pane] { return pane->IsShown(); }, 200);
        d.NextButton()->SetFocus();
        // Names the place that has the keyboard. A link reached by Tab is selected in the page, so
        // its text tells which one it is. The toolbar is asked first, so a selection left in the
        // page does not hide it.
        const auto where = [&] {
            if (FocusedToolPosition(*pane->GetToolBar()) >= 0)
                return std::string("toolbar");
            const wxString link = pane->GetHtmlWindow()->SelectionToText();
            if (!link.empty())
                return "link " + link.utf8_string();
            return wxWindow::FindFocus() == d.Grid() ? std::string("grid") : std::string("elsewhere");
        };
        for (int press = 0; press < 4; ++press) {
            const std::string before = where();
            PressKey(WXK_TAB);
            // The first press goes from Ok to another place that also counts as "elsewhere", so
            // this wait then runs to its limit; the later ones can end as soon as the place
            // changes.
            TurnUntil([&] { return where() != before; }, 200);
            // The focus arrives a moment after the key is taken.
            TurnUntil([] { return false; }, 20);
            reached.push_back(where());
        }
        PressKey(WXK_ESCAPE);
    });
    {
        RealModal modal(30);
        dialog.ShowModal();
    }
    EXPECT_EQ(reached, (std::vector<std::string>{"elsewhere", "toolbar", "link All programs", "grid"}))
        << "from Ok into the pane, its toolbar, its one link, then round to the grid";
}

TEST_F(KeyboardTest, MenusOpenWithAltAndALetterAndDialogButtonsWithTheirs)
{
    MainWindow frame = OpenInFront();
    KeyWalk walk;
    walk.In<wxDirDialog>("folder chooser: Escape", [](wxDirDialog&) { PressKey(WXK_ESCAPE); });
    {
        RealModal modal(30);
        // A menu's letter works once the menu is open. The condition in the next line is never
        // true, so TurnUntil turns the loop for its whole limit and serves as a pause.
        PressKey('f', wxMOD_ALT);
        TurnUntil([] { return false; }, 40);
        PressKey('o');
        EXPECT_TRUE(Finish(walk, 1)) << "Alt+F, O: Open Working Folder";
    }
    KeyWalk tools;
    tools.In<dispcal>("dispcal: Alt+C", [](dispcal&) { PressKey('c', wxMOD_ALT); });
    {
        RealModal modal(30);
        // The folder chooser had the keyboard last, and the menu keys need the main window to be
        // active again.
        BringToFront(*frame);
        PressKey('t', wxMOD_ALT);
        TurnUntil([] { return false; }, 40);
        PressKey('m');  // Main Utilities
        TurnUntil([] { return false; }, 40);
        PressKey('d');  // Dispcal
        EXPECT_TRUE(Finish(tools, 1)) << "Alt+T, M, D: Dispcal, closed by Alt+C";
    }
    EXPECT_FALSE(folder.Has("toolsim.log")) << "Cancel ran nothing";
}

TEST_F(KeyboardTest, TheManualViewerIsWalkedByTabAndClosesWithEscapeOrCtrlW)
{
    MainWindow frame = OpenInFront();
    for (const CloseKey& c : kCloseKeys) {
        SCOPED_TRACE(c.what);
        // The viewer is a frame and not a modal dialog, so the keys are pressed here directly,
        // without a KeyWalk. The last key of a round closes it, so the next round opens a new one.
        wxFrame* viewer = OpenDocViewer(frame.get(), binFolder);
        wxHtmlHelpWindow* help = nullptr;
        for (wxWindow* child : viewer->GetChildren())
            if (auto* found = dynamic_cast<wxHtmlHelpWindow*>(child))
                help = found;
        ASSERT_TRUE(help);
        wxHtmlWindow* page = help->GetHtmlWindow();
        wxToolBar* toolbar = help->GetToolBar();
        ASSERT_TRUE(BringToFront(*viewer));
        const auto selected = [page] { return page->SelectionToText().utf8_string(); };
        const auto tool = [toolbar] { return FocusedToolPosition(*toolbar); };

        PressKey(WXK_TAB);
        EXPECT_TRUE(TurnUntil([&] { return tool() >= 0; }, 200)) << "the toolbar first";
        // Which tool Tab reaches first is not fixed here; Right just has to end on a higher
        // position.
        const int firstTool = tool();
        PressKey(WXK_RIGHT);
        EXPECT_TRUE(TurnUntil([&] { return tool() > firstTool; }, 200)) << "Right: the next tool";
        PressKey(WXK_TAB);
        EXPECT_TRUE(TurnUntil([&] { return selected() == "dispcal"; }, 200)) << "then the first link";
        EXPECT_EQ(tool(), -1);
        PressKey(WXK_TAB);
        EXPECT_TRUE(TurnUntil([&] { return selected() == "targen"; }, 200)) << "the next link";
        PressKey(WXK_TAB, wxMOD_SHIFT);
        EXPECT_TRUE(TurnUntil([&] { return selected() == "dispcal"; }, 200)) << "Shift+Tab: back";
        PressKey(WXK_RETURN);
        EXPECT_TRUE(TurnUntil([&] { return page->GetOpenedPage().EndsWith("dispcal.html"); }, 200))
            << "Enter follows the link";

        PressKey(c.key, c.modifiers);
        EXPECT_TRUE(Gone(viewer)) << "closes";
    }
}

TEST_F(KeyboardTest, TheProfileAndProfileCheckWindowsCloseWithEscapeOrCtrlW)
{
    MainWindow frame = OpenInFront();
    // Functions and not windows, because a close key needs a window shown anew: two windows times
    // two keys make four rounds.
    const std::vector<std::pair<const char*, std::function<wxFrame*()>>> windows = {
        {"profile", [&]() -> wxFrame* { return ShowProfileInfoWindow(frame.get(), workingFolder); }},
        {"profile check", [&]() -> wxFrame* { return ShowProfileCheckWindow(frame.get(), workingFolder); }},
    };
    for (const auto& [name, show] : windows)
        for (const CloseKey& c : kCloseKeys) {
            SCOPED_TRACE(std::string(name) + ", " + c.what);
            wxFrame* window = show();
            ASSERT_TRUE(BringToFront(*window));
            PressKey(c.key, c.modifiers);
            // The window may already be destroyed here, which is fine for Gone because it compares
            // the address alone.
            EXPECT_TRUE(Gone(window));
        }
}
