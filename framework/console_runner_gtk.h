#pragma once

// The GTK port's runner: every program runs on a pseudo-terminal in a modal
// console window of its own, so the user can follow it and answer its
// prompts. Only platform_runner.cpp chooses it; the rest of the program sees
// a ProgramRunner.

#include <wx/dialog.h>
#include <wx/stopwatch.h>
#include <wx/string.h>
#include <wx/timer.h>

#include "framework/command.h"
#include "framework/program_runner.h"
#include "framework/progress_text.h"

class wxButton;
class ProgressBar;
class wxNativeWindow;
class wxStaticText;
typedef struct _VteTerminal VteTerminal;

class ConsoleRunner : public ProgramRunner {
public:
    // How long a program asked to stop may take before it is killed.
    explicit ConsoleRunner(int killAfterMilliseconds = 3000) : m_killAfterMilliseconds(killAfterMilliseconds) {}

    // Shows the console modally, owned by the owner's window (the top window
    // when there is none), and returns once the program has ended and, unless
    // it ended with 0, the user has closed the console.
    int Run(wxWindow* owner, const Command& command, const wxString& workingFolder) override;

private:
    int m_killAfterMilliseconds;
};

// The console of one run. It starts the program once its modal loop runs.
class ConsoleWindow : public wxDialog {
public:
    ConsoleWindow(wxWindow* parent, const Command& command, const wxString& workingFolder, int killAfterMilliseconds);
    ~ConsoleWindow() override;

    enum class State { NotStarted, Running, Ended, StartFailed };
    State GetState() const { return m_state; }

    // The program's exit code, or minus the signal that ended it; a stopped
    // program never gives 0. Meaningful once the state is Ended.
    int Status() const { return m_status; }
    // Why the program could not be started, when it could not.
    const wxString& StartError() const { return m_startError; }

    VteTerminal* Terminal() const { return m_terminal; }
    // The text the terminal shows now (its visible screen).
    wxString TerminalText() const;
    // The line under the terminal that says how the program ended.
    wxString StatusLine() const;
    // "Stop" while the program runs, "Close" afterwards.
    wxButton* EndButton() const { return m_endButton; }
    // Under the terminal: how far the program says it has come, and the
    // time left at that pace. The bar pulses until the program prints a
    // percentage or a count.
    ProgressBar* Progress() const { return m_progressBar; }
    bool ProgressPulsing() const { return m_pulsing; }
    wxString TimeLeftLine() const;

private:
    struct SpawnTicket;

    void Start();
    // Asks the user, then ends the program: "Stop", and the close box while
    // the program runs. With closeWhenEnded the console closes once the
    // program is gone.
    void AskToStop(bool closeWhenEnded);
    void OnSpawned(int pid, const wxString& error);
    void OnChildExited(int waitStatus);
    void Signal(int signalNumber);
    void EndWhenAllowed();
    void Copy();
    void ReleaseTerminal();
    bool TerminalHasFocus() const;
    void FocusTerminal();
    // Ctrl+Page Down/Up: from the terminal to the buttons and back.
    void MoveFocus(bool forward);

    void OnEndButton(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnKillTimer(wxTimerEvent& event);
    void OnProgressTimer(wxTimerEvent& event);
    // Reads the progress off the terminal's screen after each change.
    void OnContentsChanged();
    void ShowTimeLeft();
    void EndProgress();

    static void SpawnCallback(VteTerminal* terminal, int pid, struct _GError* error, void* data);
    static void ChildExitedCallback(VteTerminal* terminal, int waitStatus, void* data);
    static void SelectionChangedCallback(VteTerminal* terminal, void* data);
    static void ContentsChangedCallback(VteTerminal* terminal, void* data);

    Command m_command;
    wxString m_workingFolder;
    wxString m_name;
    int m_killAfterMilliseconds;

    VteTerminal* m_terminal = nullptr;
    wxNativeWindow* m_terminalWindow = nullptr;
    wxStaticText* m_statusLine = nullptr;
    wxButton* m_copyButton = nullptr;
    wxButton* m_endButton = nullptr;
    ProgressBar* m_progressBar = nullptr;
    wxStaticText* m_timeLeft = nullptr;
    wxTimer m_killTimer;
    wxTimer m_progressTimer;
    wxStopWatch m_runTime;
    ProgressClock m_progressClock;
    bool m_pulsing = true;
    SpawnTicket* m_ticket = nullptr;

    State m_state = State::NotStarted;
    int m_pid = 0;
    int m_status = -1;
    wxString m_startError;
    bool m_stopRequested = false;
    bool m_closeWhenEnded = false;
    bool m_asking = false;
    bool m_endPending = false;
};
