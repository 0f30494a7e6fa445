#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/string.h>
#include <wx/toplevel.h>
#include <wx/window.h>

// Lets dialogs run their real modal loop inside its scope. Outside one, a
// modal dialog that no wxTEST_DIALOG expectation took fails the test and is
// dismissed at once instead of blocking the run. A watchdog ends every modal
// dialog (and fails the test) if the scope lasts too long: the given seconds,
// twice as long in a sanitized build.
class RealModal {
public:
    explicit RealModal(int watchdogSeconds = 20);
    ~RealModal();
    RealModal(const RealModal&) = delete;
    RealModal& operator=(const RealModal&) = delete;
};

// Installed once by the test main.
void InstallTestGuards();
void RemoveTestGuards();

// Messages logged through the toolkit since the last call, oldest first.
std::vector<wxString> TakeLoggedMessages();

// Runs the action once the dialog's modal loop is running.
void WhenShown(wxDialog& dialog, std::function<void()> action);

// Whether the dialog is still open in its modal loop. A dialog told to end
// hides at once, but Windows' port counts it modal until its loop returns.
bool IsStillModal(const wxDialog& dialog);

// The innermost modal dialog of type T, if one is showing.
template <class T>
T* ShowingModal()
{
    T* found = nullptr;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<T*>(window); dialog && IsStillModal(*dialog))
            found = dialog;
    return found;
}

// Once a modal dialog of type T shows, runs the action on it (which
// typically ends it). Call before the code that shows the dialog.
void WhenModalShows(const std::function<wxDialog*()>& find, std::function<void(wxDialog&)> action);
template <class T>
void WhenModal(std::function<void(T&)> action)
{
    WhenModalShows([] { return static_cast<wxDialog*>(ShowingModal<T>()); },
                   [action](wxDialog& dialog) { action(static_cast<T&>(dialog)); });
}

// Sends the click a user would make.
void Click(wxWindow* button);
// The Escape key as the dialog receives it.
void PressEscape(wxDialog& dialog);

// Lets pending events and idle handlers run.
void Settle();

// Waits, turning the event loop, until the condition holds or the time
// (in turns of 5 ms) has passed.
bool WaitFor(const std::function<bool()>& condition, int turns = 1000);

// A real mouse click on the button, as the window system delivers it; returns
// once the button has seen the release. Other tests' windows share the
// display and may cover the button for a moment: then the window is raised
// and the click made again. Only for tests that run alone (real input).
void ClickWithTheMouse(wxWindow* button);

#ifdef __WXGTK__
typedef struct _GtkWidget GtkWidget;
// The name the window has for screen readers (its ATK object's).
wxString AccessibleNameOf(wxWindow& window);
// The native GTK message dialog on the screen, if one is: message boxes on
// this port run outside the toolkit's own modal loop.
GtkWidget* ShownGtkMessageDialog();
#endif
