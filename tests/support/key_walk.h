#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

// Real key presses, as the window system delivers them to the window in
// front (XTest under Xvfb). Tests that use them share the display's keyboard
// and run alone (RUN_SERIAL, tests/CMakeLists.txt).
void PressKey(int key, int modifiers = 0);
void TypeText(const char* text);

// Brings the window to the front with the keyboard focus, as a window
// manager does with a new window; false if it never got the focus.
bool BringToFront(wxTopLevelWindow& window);

// Turns the event loop until the condition holds or the turns (5 ms each)
// have passed; returns the condition.
bool TurnUntil(const std::function<bool()>& condition, int turns = 1000);

// Runs an event loop of its own until the condition holds or the time is up,
// as the program's main loop would: what a key starts from there (a chain
// started once its button's click is handled) runs as it does in the
// program, not inside a yield.
bool RunLoopUntil(const std::function<bool()>& condition, int seconds);

// Steps of a user at the keyboard, each played once its window shows: a timer
// looks for the window, brings it to the front, and the step presses its
// keys. Steps play in order, inside whatever modal loops are running.
class KeyWalk {
public:
    KeyWalk();
    ~KeyWalk();

    // `find` gives the step's window once it shows (nullptr until then).
    void Then(const std::string& what, std::function<wxTopLevelWindow*()> find, std::function<void()> keys);
    // A step in the modal dialog of type T, the innermost showing.
    template <class T>
    void In(const std::string& what, std::function<void(T&)> keys);

    // The modal dialogs showing, innermost last: the toolkit's native
    // choosers among them, which run no loop of the toolkit's own.
    static const std::vector<wxDialog*>& ModalDialogs();
    template <class T>
    static T* Innermost()
    {
        for (auto it = ModalDialogs().rbegin(); it != ModalDialogs().rend(); ++it)
            if (auto* dialog = dynamic_cast<T*>(*it))
                return it == ModalDialogs().rbegin() ? dialog : nullptr;
        return nullptr;
    }

    // The steps played so far, by name.
    const std::vector<std::string>& Played() const { return m_played; }

private:
    struct Step {
        std::string what;
        std::function<wxTopLevelWindow*()> find;
        std::function<void()> keys;
    };
    void Poll();

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_busy = false;
    std::vector<std::string> m_played;
    wxTimer m_timer;
    class Hook;
    std::unique_ptr<Hook> m_hook;
};

#include "support/gui_test_support.h"

template <class T>
void KeyWalk::In(const std::string& what, std::function<void(T&)> keys)
{
    Then(
        what, [] { return static_cast<wxTopLevelWindow*>(Innermost<T>()); },
        [keys] {
            if (T* dialog = Innermost<T>())
                keys(*dialog);
        });
}
