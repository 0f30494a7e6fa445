#include "support/gui_test_support.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <memory>

#include <gtest/gtest.h>
#ifdef __WXGTK__
#include <glib.h>
#include <gtk/gtk.h>
#endif
#include <wx/app.h>
#include <wx/button.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

namespace {

int g_realModalDepth = 0;
// The dialogs in their modal loops, the innermost last.
std::vector<wxDialog*> g_modalDialogs;

class UnexpectedDialogGuard : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (g_realModalDepth > 0) {
            g_modalDialogs.push_back(dialog);
            return wxID_NONE;
        }
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle().utf8_string() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog* dialog) override
    {
        const auto last = std::find(g_modalDialogs.rbegin(), g_modalDialogs.rend(), dialog);
        if (last != g_modalDialogs.rend())
            g_modalDialogs.erase(std::next(last).base());
    }
};

class CapturingLog : public wxLog {
public:
    std::vector<wxString> messages;

protected:
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        messages.push_back(message);
    }
};

UnexpectedDialogGuard* g_guard = nullptr;
CapturingLog* g_capturedLog = nullptr;

// Ends the innermost dialog still in its modal loop; whether there was one.
// Only the innermost: the toolkit ends a dialog's loop only while that loop
// is the one running, and an outer dialog told to end would stay in its loop
// for ever.
bool EndInnermostModalDialog()
{
    for (auto it = g_modalDialogs.rbegin(); it != g_modalDialogs.rend(); ++it)
        if (IsStillModal(**it)) {
            (*it)->EndModal(wxID_CANCEL);
            return true;
        }
    return false;
}

class Watchdog : public wxTimer {
public:
    void Notify() override
    {
        if (!m_fired)
            ADD_FAILURE() << "a modal dialog was still open when the watchdog fired";
        m_fired = true;
        // The next one out once this one's loop has returned.
        if (EndInnermostModalDialog())
            StartOnce(100);
    }

private:
    bool m_fired = false;
};

// Used as a stack: each RealModal adds its timer at the end and removes the last, so they must end
// in reverse order, as nested scopes do.
std::vector<std::unique_ptr<Watchdog>> g_watchdogs;

// A test that fails shows what the program logged and the test never took: a
// failed start, say, is logged, not shown, and would otherwise go unseen.
class UntakenLogReport : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo& test) override
    {
        const std::vector<wxString> untaken = TakeLoggedMessages();
        if (!test.result()->Failed())
            return;
        for (const wxString& message : untaken)
            std::printf("logged and not taken by the test: %s\n", message.utf8_string().c_str());
        std::fflush(stdout);
    }
};

void AssertAsFailure(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE() << "toolkit assert at " << file.utf8_string() << ":" << line << " in " << func.utf8_string() << ": "
                  << cond.utf8_string() << " " << msg.utf8_string();
}

#ifdef __WXGTK__
// A critical or warning of GLib, GTK or a library below them is a fault of
// ours as surely as a toolkit assert.
void FailOnToolkitWarning(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    ADD_FAILURE() << "toolkit " << ((level & G_LOG_LEVEL_CRITICAL) ? "critical" : "warning") << " ("
                  << (domain ? domain : "") << "): " << message;
}

void FailOnToolkitWarnings()
{
    // GLib passes fatal and recursive messages to a handler only if it is registered with these
    // two flags as well.
    const auto levels =
        GLogLevelFlags(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_FLAG_FATAL | G_LOG_FLAG_RECURSION);
    for (const char* domain :
         {"GLib", "GLib-GObject", "GLib-GIO", "GModule", "Gtk", "Gdk", "GdkPixbuf", "Pango", "Atk", "VTE"})
        g_log_set_handler(domain, levels, FailOnToolkitWarning, nullptr);
    // Every other domain, the unnamed one included.
    g_log_set_default_handler(
        [](const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer data) {
            if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING))
                FailOnToolkitWarning(domain, level, message, data);
            else
                g_log_default_handler(domain, level, message, data);
        },
        nullptr);
}
#endif

}  // namespace

RealModal::RealModal(int watchdogSeconds)
{
    ++g_realModalDepth;
    g_watchdogs.push_back(std::make_unique<Watchdog>());
    g_watchdogs.back()->StartOnce(watchdogSeconds * TINTRA_WATCHDOG_FACTOR * 1000);
}

RealModal::~RealModal()
{
    // Destroying the timer stops it, so a dialog closed in time causes no failure later.
    g_watchdogs.pop_back();
    --g_realModalDepth;
}

void InstallTestGuards()
{
    wxSetAssertHandler(AssertAsFailure);
#ifdef __WXGTK__
    FailOnToolkitWarnings();
#endif
    g_guard = new UnexpectedDialogGuard;
    g_guard->Register();
    g_capturedLog = new CapturingLog;
    delete wxLog::SetActiveTarget(g_capturedLog);
    testing::UnitTest::GetInstance()->listeners().Append(new UntakenLogReport);
}

void RemoveTestGuards()
{
    g_watchdogs.clear();
    if (g_guard) {
        g_guard->Unregister();
        delete g_guard;
        g_guard = nullptr;
    }
    // This returns the capturing log and deletes it, so the pointer to it must be cleared too.
    delete wxLog::SetActiveTarget(nullptr);
    g_capturedLog = nullptr;
}

std::vector<wxString> TakeLoggedMessages()
{
    // Messages still held back are delivered first. The swap then empties the log, so the next
    // call returns only what came after this one.
    wxLog::FlushActive();
    std::vector<wxString> taken;
    if (g_capturedLog)
        taken.swap(g_capturedLog->messages);
    return taken;
}

void WhenShown(wxDialog& dialog, std::function<void()> action)
{
    // Call this before ShowModal: the action waits in the event queue until the dialog's own loop
    // runs it.
    dialog.CallAfter([action] { action(); });
}

void WhenModalShows(const std::function<wxDialog*()>& find, std::function<void(wxDialog&)> action)
{
    // Polls through the event queue, not the clock: the action runs on the
    // first turn of the modal loop that finds the dialog.
    wxTheApp->CallAfter([find, action] {
        // Queues itself again until the dialog is found and has no limit of its own.
        if (wxDialog* dialog = find())
            action(*dialog);
        else
            WhenModalShows(find, action);
    });
}

void Click(wxWindow* button)
{
    // The handlers run within this call, without the mouse or the event queue.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
}

bool IsStillModal(const wxDialog& dialog)
{
    return dialog.IsModal() && dialog.IsShown();
}

void PressEscape(wxDialog& dialog)
{
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_ESCAPE;
    key.SetEventObject(&dialog);
    dialog.ProcessWindowEvent(key);
}

void Settle()
{
    // The window system answers size and show requests asynchronously; give
    // it a few short turns, which is plenty on a loaded machine too.
    for (int i = 0; i < 10; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    wxTheApp->Yield(true);
}

#ifdef __WXGTK__
wxString AccessibleNameOf(wxWindow& window)
{
    AtkObject* accessible = gtk_widget_get_accessible(window.GetHandle());
    const char* name = accessible ? atk_object_get_name(accessible) : nullptr;
    return name ? wxString::FromUTF8(name) : wxString();
}

GtkWidget* ShownGtkMessageDialog()
{
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* item = windows; item; item = item->next)
        if (GTK_IS_MESSAGE_DIALOG(item->data) && gtk_widget_get_mapped(GTK_WIDGET(item->data)))
            found = GTK_WIDGET(item->data);
    // Frees the list only; the windows in it still belong to GTK.
    g_list_free(windows);
    return found;
}
#endif

bool WaitFor(const std::function<bool()>& condition, int turns)
{
    // Sleeps 5 ms a turn, so 400 turns wait at least 2 seconds. The condition is tested again at
    // the end and must bear repeated calls.
    for (int i = 0; i < turns && !condition(); ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    return condition();
}

void ClickWithTheMouse(wxWindow* button)
{
    bool released = false;
    const auto noteRelease = [&released](wxMouseEvent& event) {
        released = true;
        // Without Skip the button would not see the release and would send no click.
        event.Skip();
    };
    button->Bind(wxEVT_LEFT_UP, noteRelease);
    wxUIActionSimulator mouse;
    for (int attempt = 0; attempt < 5 && !released; ++attempt) {
        wxGetTopLevelParent(button)->Raise();
        Settle();
        // The centre in screen coordinates: a button at (100, 200) of size 80 by 30 is clicked at
        // (140, 215).
        mouse.MouseMove(button->GetScreenRect().GetPosition() + button->GetSize() / 2);
        Settle();
        mouse.MouseClick();
        WaitFor([&released] { return released; }, 400);
    }
    EXPECT_TRUE(released) << "the click reached the button";
    Settle();
    // Unbind finds the handler by the functor object's address, hence the named lambda. It refers
    // to a local variable and must not stay bound after the return.
    button->Unbind(wxEVT_LEFT_UP, noteRelease);
}
