// The console window of the GTK port: a VTE terminal, embedded as a native
// widget, runs the program on a pseudo-terminal. Everything POSIX- and
// GTK-specific about running programs lives in this file.
#include "framework/console_runner_gtk.h"

#include <csignal>
#include <cstring>
#include <type_traits>
#include <vector>

#include <sys/wait.h>

#include <gtk/gtk.h>
#include <vte/vte.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/dynlib.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/nativewin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "framework/progress_bar.h"
#include "framework/record_text.h"

namespace {

constexpr int kColumns = 80;
constexpr int kRows = 24;
// Scrollback kept for programs that print long reports.
constexpr long kScrollbackLines = 10000;
// How often the progress bar moves while it only pulses, and how often the
// time left is told again once the pace is known.
constexpr int kPulseMilliseconds = 150;
constexpr int kTimeLeftMilliseconds = 1000;

// The terminal library is loaded on the first run, not at start-up: linking
// it costs every start of the program several milliseconds, and a machine
// without it can still run programs, only without a console of their own.
struct VteFunctions {
    decltype(&vte_terminal_new) terminal_new;
    decltype(&vte_terminal_set_font) set_font;
    decltype(&vte_terminal_set_scrollback_lines) set_scrollback_lines;
    decltype(&vte_terminal_set_size) set_size;
    decltype(&vte_terminal_set_cursor_blink_mode) set_cursor_blink_mode;
    decltype(&vte_terminal_get_char_width) get_char_width;
    decltype(&vte_terminal_get_char_height) get_char_height;
    decltype(&vte_terminal_get_text) get_text;
    decltype(&vte_terminal_spawn_async) spawn_async;
    decltype(&vte_terminal_get_has_selection) get_has_selection;
    decltype(&vte_terminal_copy_clipboard_format) copy_clipboard_format;
    decltype(&vte_terminal_paste_clipboard) paste_clipboard;
};

bool Resolve(wxDynamicLibrary& library, VteFunctions& vte)
{
    bool all = true;
    const auto take = [&](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.GetSymbol(name));
        all = all && function;
    };
    take(vte.terminal_new, "vte_terminal_new");
    take(vte.set_font, "vte_terminal_set_font");
    take(vte.set_scrollback_lines, "vte_terminal_set_scrollback_lines");
    take(vte.set_size, "vte_terminal_set_size");
    take(vte.set_cursor_blink_mode, "vte_terminal_set_cursor_blink_mode");
    take(vte.get_char_width, "vte_terminal_get_char_width");
    take(vte.get_char_height, "vte_terminal_get_char_height");
    take(vte.get_text, "vte_terminal_get_text");
    take(vte.spawn_async, "vte_terminal_spawn_async");
    take(vte.get_has_selection, "vte_terminal_get_has_selection");
    take(vte.copy_clipboard_format, "vte_terminal_copy_clipboard_format");
    take(vte.paste_clipboard, "vte_terminal_paste_clipboard");
    return all;
}

// The loaded library, or nullptr where it is missing. Loaded once and kept.
const VteFunctions* Vte()
{
    static const VteFunctions* loaded = [] {
        static VteFunctions functions{};
        wxLogNull quiet;
        wxDynamicLibrary library("libvte-2.91.so.0", wxDL_DEFAULT | wxDL_QUIET);
        if (!library.IsLoaded() || !Resolve(library, functions))
            return static_cast<const VteFunctions*>(nullptr);
        library.Detach();
        return static_cast<const VteFunctions*>(&functions);
    }();
    return loaded;
}

// The windows below this one whose events go to the widget.
void CollectWindowsOf(GtkWidget* widget, GdkWindow* window, std::vector<GdkWindow*>& found)
{
    if (!window)
        return;
    void* owner = nullptr;
    gdk_window_get_user_data(window, &owner);
    if (owner == widget)
        found.push_back(window);
    for (GList* child = gdk_window_peek_children(window); child; child = child->next)
        CollectWindowsOf(widget, GDK_WINDOW(child->data), found);
}

wxString ProgramName(const Command& command)
{
    return command.Arguments().empty() ? wxString() : wxFileName(FromRecordText(command.Arguments().front())).GetName();
}

}  // namespace

// Outlives the window when the window goes before the spawn has answered.
struct ConsoleWindow::SpawnTicket {
    ConsoleWindow* window;
    GCancellable* cancellable;
};

int ConsoleRunner::Run(wxWindow* owner, const Command& command, const wxString& workingFolder)
{
    if (!Vte()) {
        SynchronousRunner withoutConsole;
        return withoutConsole.Run(owner, command, workingFolder);
    }

    // What cannot start is told without a window flashing up and away. A
    // missing working folder counts: the terminal would start the program
    // in the home folder instead, and its files would land there.
    const wxFileName program(command.Arguments().empty() ? wxString() : FromRecordText(command.Arguments().front()));
    if (!program.FileExists() || !program.IsFileExecutable() || !wxFileName::DirExists(workingFolder)) {
        ReportFailedStart(command);
        return -1;
    }

    wxWindow* parent = owner ? wxGetTopLevelParent(owner) : wxTheApp->GetTopWindow();
    ConsoleWindow::State state;
    int status;
    wxString startError;
    {
        ConsoleWindow window(parent, command, workingFolder, m_killAfterMilliseconds);
        window.ShowModal();
        state = window.GetState();
        status = window.Status();
        startError = window.StartError();
    }

    switch (state) {
    case ConsoleWindow::State::Ended:
        return status;
    case ConsoleWindow::State::Running:
        // Ended from outside while the program ran: the window has killed it.
        return -SIGKILL;
    case ConsoleWindow::State::NotStarted:
    case ConsoleWindow::State::StartFailed:
        break;
    }
    if (!startError.empty())
        wxLogError("%s", startError);
    ReportFailedStart(command);
    return -1;
}

ConsoleWindow::ConsoleWindow(wxWindow* parent, const Command& command, const wxString& workingFolder,
                             int killAfterMilliseconds)
    : wxDialog(parent, wxID_ANY, ProgramName(command), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_command(command),
      m_workingFolder(workingFolder),
      m_name(ProgramName(command)),
      m_killAfterMilliseconds(killAfterMilliseconds)
{
    m_terminal = reinterpret_cast<VteTerminal*>(Vte()->terminal_new());
    PangoFontDescription* font = pango_font_description_from_string("Monospace");
    pango_font_description_set_size(font,
                                    wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetPointSize() * PANGO_SCALE);
    Vte()->set_font(m_terminal, font);
    pango_font_description_free(font);
    Vte()->set_scrollback_lines(m_terminal, kScrollbackLines);
    Vte()->set_size(m_terminal, kColumns, kRows);
    // A blinking cursor wakes the program and redraws the terminal twice a
    // second for as long as a quiet program runs.
    Vte()->set_cursor_blink_mode(m_terminal, VTE_CURSOR_BLINK_OFF);
    g_signal_connect(m_terminal, "child-exited", G_CALLBACK(ChildExitedCallback), this);
    g_signal_connect(m_terminal, "selection-changed", G_CALLBACK(SelectionChangedCallback), this);
    g_signal_connect(m_terminal, "contents-changed", G_CALLBACK(ContentsChangedCallback), this);

    m_terminalWindow = new wxNativeWindow(this, wxID_ANY, GTK_WIDGET(m_terminal));
    auto* scrollbar = new wxNativeWindow(
        this, wxID_ANY,
        gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(m_terminal))));

    // The terminal opens with room for a full screen of the program's output
    // and may then be made smaller or larger.
    const wxSize cell(Vte()->get_char_width(m_terminal), Vte()->get_char_height(m_terminal));
    GtkBorder padding{};
    gtk_style_context_get_padding(gtk_widget_get_style_context(GTK_WIDGET(m_terminal)),
                                  gtk_widget_get_state_flags(GTK_WIDGET(m_terminal)), &padding);
    const wxSize frame(padding.left + padding.right, padding.top + padding.bottom);
    m_terminalWindow->SetMinSize(wxSize(cell.x * kColumns, cell.y * kRows) + frame);

    auto* terminalRow = new wxBoxSizer(wxHORIZONTAL);
    terminalRow->Add(m_terminalWindow, 1, wxEXPAND);
    terminalRow->Add(scrollbar, 0, wxEXPAND);

    m_progressBar = new ProgressBar(this);
    m_timeLeft = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    // As wide as the longest line it gives, so the bar does not jump.
    m_timeLeft->SetMinSize(wxSize(GetTextExtent("About 59 min left").x + 10, -1));
    auto* progressRow = new wxBoxSizer(wxHORIZONTAL);
    progressRow->Add(m_progressBar, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    progressRow->Add(m_timeLeft, 0, wxALIGN_CENTER_VERTICAL);

    m_statusLine = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    m_copyButton = new wxButton(this, wxID_COPY, "&Copy");
    m_copyButton->Disable();
    m_copyButton->SetToolTip("Copy the selected text (Ctrl+Shift+C)");
    m_endButton = new wxButton(this, wxID_ANY, "&Stop");
    m_endButton->SetToolTip("Stop the program (Ctrl+Shift+S); Ctrl+Page Down moves between the terminal and the "
                            "buttons");
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(m_statusLine, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    buttonRow->Add(m_copyButton, 0, wxRIGHT, 5);
    buttonRow->Add(m_endButton, 0);

    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(terminalRow, 1, wxEXPAND | wxALL, 5);
    main->Add(progressRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    main->Add(buttonRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // Sized directly rather than fitted: the toolkit redoes a fit at the
    // first show, with the smaller minimum below.
    SetSizer(main);
    const wxSize fullScreen = main->ComputeFittingClientSize(this);
    m_terminalWindow->SetMinSize(wxSize(cell.x * 20, cell.y * 5) + frame);
    SetMinClientSize(main->ComputeFittingClientSize(this));
    SetClientSize(fullScreen);
    CentreOnParent();

    // Escape belongs to the program while it runs ("Esc to abort").
    SetEscapeId(wxID_NONE);

    Bind(wxEVT_BUTTON, &ConsoleWindow::OnEndButton, this, m_endButton->GetId());
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Copy(); }, wxID_COPY);
    Bind(wxEVT_CLOSE_WINDOW, &ConsoleWindow::OnClose, this);
    Bind(wxEVT_CHAR_HOOK, &ConsoleWindow::OnCharHook, this);
    m_terminalWindow->Bind(wxEVT_CONTEXT_MENU, &ConsoleWindow::OnContextMenu, this);
    m_killTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &ConsoleWindow::OnKillTimer, this, m_killTimer.GetId());
    m_progressTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &ConsoleWindow::OnProgressTimer, this, m_progressTimer.GetId());

    // The first turn of the modal loop starts the program, so that its end
    // can always end the loop.
    CallAfter(&ConsoleWindow::Start);
}

ConsoleWindow::~ConsoleWindow()
{
    m_killTimer.Stop();
    m_progressTimer.Stop();
    if (m_ticket) {
        m_ticket->window = nullptr;
        g_cancellable_cancel(m_ticket->cancellable);
    }
    // Only a window ended from outside goes while its program runs; the
    // program must not outlive it.
    Signal(SIGKILL);
    g_signal_handlers_disconnect_by_data(m_terminal, this);
    ReleaseTerminal();
}

void ConsoleWindow::ReleaseTerminal()
{
    // The terminal library destroys the windows that take the terminal's
    // pointer events but leaves them naming the terminal as their owner. GDK
    // keeps the window last under the pointer alive, and GTK's tooltips look
    // its owner up once their delay has passed: a terminal already freed,
    // which GTK reports as a critical. So the terminal goes first, and its
    // windows are told it is gone.
    std::vector<GdkWindow*> windows;
    CollectWindowsOf(GTK_WIDGET(m_terminal), gtk_widget_get_window(GetHandle()), windows);
    for (GdkWindow* window : windows)
        g_object_ref(window);
    void* const terminal = m_terminal;
    m_terminalWindow->Destroy();
    m_terminalWindow = nullptr;
    m_terminal = nullptr;
    for (GdkWindow* window : windows) {
        void* owner = nullptr;
        gdk_window_get_user_data(window, &owner);
        if (owner == terminal)
            gdk_window_set_user_data(window, nullptr);
        g_object_unref(window);
    }
}

wxString ConsoleWindow::TerminalText() const
{
    char* text = Vte()->get_text(m_terminal, nullptr, nullptr, nullptr);
    const wxString result = wxString::FromUTF8(text ? text : "");
    g_free(text);
    return result;
}

wxString ConsoleWindow::StatusLine() const
{
    return m_statusLine->GetLabel();
}

void ConsoleWindow::Start()
{
    if (m_state != State::NotStarted)
        return;
    m_state = State::Running;
    m_runTime.Start();
    m_progressBar->Pulse();
    m_progressTimer.Start(kPulseMilliseconds);
    FocusTerminal();

    std::vector<char*> argv;
    for (const std::string& argument : m_command.Arguments())
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The program is a full path: no search of PATH. The environment is
    // inherited (VTE adds TERM and the like).
    m_ticket = new SpawnTicket{this, g_cancellable_new()};
    const wxCharBuffer folder = m_workingFolder.fn_str();
    Vte()->spawn_async(m_terminal, VTE_PTY_DEFAULT, folder.data(), argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr,
                       nullptr, nullptr, -1, m_ticket->cancellable, SpawnCallback, m_ticket);
}

void ConsoleWindow::SpawnCallback(VteTerminal*, int pid, GError* error, void* data)
{
    auto* ticket = static_cast<SpawnTicket*>(data);
    ConsoleWindow* window = ticket->window;
    g_object_unref(ticket->cancellable);
    delete ticket;
    if (!window)
        return;
    window->m_ticket = nullptr;
    if (error || pid <= 0)
        window->OnSpawned(-1, error ? wxString::FromUTF8(error->message) : wxString());
    else
        window->OnSpawned(pid, wxString());
}

void ConsoleWindow::OnSpawned(int pid, const wxString& error)
{
    if (pid <= 0) {
        m_state = State::StartFailed;
        m_startError = error;
        EndProgress();
        EndWhenAllowed();
        return;
    }
    m_pid = pid;
    if (m_stopRequested) {
        Signal(SIGTERM);
        m_killTimer.StartOnce(m_killAfterMilliseconds);
    }
}

void ConsoleWindow::ChildExitedCallback(VteTerminal*, int waitStatus, void* data)
{
    static_cast<ConsoleWindow*>(data)->OnChildExited(waitStatus);
}

void ConsoleWindow::OnChildExited(int waitStatus)
{
    if (m_state != State::Running)
        return;
    m_state = State::Ended;
    m_pid = 0;
    m_killTimer.Stop();
    // What the program printed last still counts.
    OnContentsChanged();
    EndProgress();
    if (WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0 && !m_stopRequested)
        m_progressBar->SetFraction(1);

    wxString line;
    if (WIFSIGNALED(waitStatus)) {
        const int signalNumber = WTERMSIG(waitStatus);
        m_status = -signalNumber;
        line = wxString::Format("%s was ended by signal %d (%s)", m_name, signalNumber, strsignal(signalNumber));
    } else {
        m_status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
        line = wxString::Format("%s ended with exit code %d", m_name, m_status);
    }
    // A program that answers the stop request with 0 was still stopped.
    if (m_stopRequested && m_status == 0) {
        m_status = -SIGTERM;
        line = wxString::Format("%s was stopped", m_name);
    }

    m_statusLine->SetLabel(line);
    m_endButton->SetLabel("&Close");
    m_endButton->SetToolTip("Close the console (Escape)");
    m_endButton->Enable();
    SetEscapeId(m_endButton->GetId());
    Layout();
    if (m_status == 0 || m_closeWhenEnded)
        EndWhenAllowed();
}

void ConsoleWindow::SelectionChangedCallback(VteTerminal* terminal, void* data)
{
    static_cast<ConsoleWindow*>(data)->m_copyButton->Enable(Vte()->get_has_selection(terminal));
}

void ConsoleWindow::ContentsChangedCallback(VteTerminal*, void* data)
{
    static_cast<ConsoleWindow*>(data)->OnContentsChanged();
}

void ConsoleWindow::OnContentsChanged()
{
    if (!m_terminal)
        return;
    const std::optional<double> fraction = ProgressOnScreen(TerminalText());
    if (!fraction || (!m_pulsing && m_progressClock.Fraction() == fraction))
        return;
    // From pulsing to telling the time left, now and then.
    if (m_pulsing && m_state == State::Running)
        m_progressTimer.Start(kTimeLeftMilliseconds);
    m_pulsing = false;
    m_progressBar->SetFraction(*fraction);
    m_progressClock.Observe(*fraction, m_runTime.Time() / 1000.0);
    ShowTimeLeft();
}

void ConsoleWindow::ShowTimeLeft()
{
    const std::optional<double> left =
        m_state == State::Running ? m_progressClock.SecondsLeft(m_runTime.Time() / 1000.0) : std::nullopt;
    const wxString line = left && *m_progressClock.Fraction() < 1 ? TimeLeftText(*left) : wxString();
    if (m_timeLeft->GetLabel() != line)
        m_timeLeft->SetLabel(line);
}

wxString ConsoleWindow::TimeLeftLine() const
{
    return m_timeLeft->GetLabel();
}

void ConsoleWindow::OnProgressTimer(wxTimerEvent&)
{
    if (m_pulsing)
        m_progressBar->Pulse();
    else
        ShowTimeLeft();
}

void ConsoleWindow::EndProgress()
{
    m_progressTimer.Stop();
    if (m_pulsing)
        m_progressBar->SetFraction(0);
    m_timeLeft->SetLabel(wxString());
}

void ConsoleWindow::Signal(int signalNumber)
{
    if (m_state != State::Running || m_pid <= 0)
        return;
    // The program leads a process group of its own on the terminal; helpers
    // it started go with it.
    if (kill(-m_pid, signalNumber) != 0)
        kill(m_pid, signalNumber);
}

void ConsoleWindow::EndWhenAllowed()
{
    // Not from inside the question's own loop: that would end the wrong loop.
    if (m_asking || !IsModal()) {
        m_endPending = true;
        return;
    }
    EndModal(wxID_CLOSE);
}

void ConsoleWindow::AskToStop(bool closeWhenEnded)
{
    if (m_state != State::Running) {
        if (closeWhenEnded)
            EndWhenAllowed();
        return;
    }
    if (m_stopRequested || m_asking) {
        m_closeWhenEnded = m_closeWhenEnded || closeWhenEnded;
        return;
    }

    m_asking = true;
    const int answer = wxMessageBox(wxString::Format("%s has not finished. Stop it?", m_name), "Message",
                                    wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION | wxCENTRE, this);
    m_asking = false;

    // The program may have ended while the question was open.
    if (answer == wxYES && m_state == State::Running) {
        m_stopRequested = true;
        m_closeWhenEnded = closeWhenEnded;
        m_statusLine->SetLabel(wxString::Format("Stopping %s", m_name));
        m_endButton->Disable();
        if (m_pid > 0) {
            Signal(SIGTERM);
            m_killTimer.StartOnce(m_killAfterMilliseconds);
        }
    }
    if (m_endPending) {
        m_endPending = false;
        EndWhenAllowed();
    }
}

void ConsoleWindow::Copy()
{
    if (Vte()->get_has_selection(m_terminal))
        Vte()->copy_clipboard_format(m_terminal, VTE_FORMAT_TEXT);
    FocusTerminal();
}

void ConsoleWindow::OnEndButton(wxCommandEvent&)
{
    if (m_state == State::Running)
        AskToStop(false);
    else
        EndWhenAllowed();
}

void ConsoleWindow::OnClose(wxCloseEvent& event)
{
    if (m_state != State::Running) {
        EndWhenAllowed();
        return;
    }
    if (!event.CanVeto()) {
        m_stopRequested = true;
        Signal(SIGKILL);
        event.Skip();
        return;
    }
    event.Veto();
    AskToStop(true);
}

void ConsoleWindow::OnCharHook(wxKeyEvent& event)
{
    // The terminal keeps Tab and every key a program may read. The window's
    // own keys are those a terminal program never gets: Ctrl+Shift with a
    // letter (the program would get the same code as from Ctrl alone), and
    // Ctrl+Page Up/Down, which terminals keep for moving between their tabs.
    if (event.GetModifiers() == (wxMOD_CONTROL | wxMOD_SHIFT)) {
        switch (event.GetKeyCode()) {
        case 'C':
            Copy();
            return;
        case 'V':
            Vte()->paste_clipboard(m_terminal);
            return;
        case 'S':
            if (m_endButton->IsEnabled()) {
                wxCommandEvent press(wxEVT_BUTTON, m_endButton->GetId());
                press.SetEventObject(m_endButton);
                m_endButton->ProcessWindowEvent(press);
            }
            return;
        }
    }
    if (event.GetModifiers() == wxMOD_CONTROL &&
        (event.GetKeyCode() == WXK_PAGEDOWN || event.GetKeyCode() == WXK_PAGEUP)) {
        MoveFocus(event.GetKeyCode() == WXK_PAGEDOWN);
        return;
    }
    event.Skip();
}

bool ConsoleWindow::TerminalHasFocus() const
{
    return m_terminal && gtk_widget_is_focus(GTK_WIDGET(m_terminal));
}

void ConsoleWindow::FocusTerminal()
{
    m_terminalWindow->SetFocus();
    gtk_widget_grab_focus(GTK_WIDGET(m_terminal));
}

void ConsoleWindow::MoveFocus(bool forward)
{
    // The terminal, then the buttons that can be pressed, round and round.
    std::vector<wxWindow*> stops = {nullptr};
    for (wxButton* button : {m_copyButton, m_endButton})
        if (button->IsEnabled())
            stops.push_back(button);
    std::size_t at = 0;
    if (!TerminalHasFocus())
        for (std::size_t i = 1; i < stops.size(); ++i)
            if (stops[i] == wxWindow::FindFocus())
                at = i;
    const std::size_t next = (at + (forward ? 1 : stops.size() - 1)) % stops.size();
    if (stops[next])
        stops[next]->SetFocus();
    else
        FocusTerminal();
}

void ConsoleWindow::OnContextMenu(wxContextMenuEvent&)
{
    wxMenu menu;
    menu.Append(wxID_COPY, "Copy")->Enable(Vte()->get_has_selection(m_terminal));
    menu.Append(wxID_PASTE, "Paste")->Enable(m_state == State::Running);
    switch (GetPopupMenuSelectionFromUser(menu)) {
    case wxID_COPY:
        Copy();
        break;
    case wxID_PASTE:
        Vte()->paste_clipboard(m_terminal);
        break;
    }
}

void ConsoleWindow::OnKillTimer(wxTimerEvent&)
{
    Signal(SIGKILL);
}
