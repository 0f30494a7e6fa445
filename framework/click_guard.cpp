#include "framework/click_guard.h"

#include <chrono>
#include <memory>

#include <wx/event.h>
#include <wx/settings.h>
#include <wx/window.h>

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds DoubleClickTime(wxWindow* window)
{
    const int milliseconds = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC, window);
    // Ports that cannot tell use the common default.
    return std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 500);
}

}  // namespace

void IgnoreEarlyClicks(wxWindow& window, std::initializer_list<wxWindow*> buttons)
{
    // Shared by the handlers, which live as long as the windows they are bound to.
    auto shownAt = std::make_shared<Clock::time_point>(Clock::now());
    window.Bind(wxEVT_SHOW, [shownAt](wxShowEvent& event) {
        if (event.IsShown())
            *shownAt = Clock::now();
        event.Skip();
    });
    wxWindow* owner = &window;
    const auto pressed = [shownAt, owner](wxMouseEvent& event) {
        // A press not passed on never reaches the button, so no click follows.
        if (Clock::now() - *shownAt >= DoubleClickTime(owner))
            event.Skip();
    };
    for (wxWindow* button : buttons) {
        button->Bind(wxEVT_LEFT_DOWN, pressed);
        button->Bind(wxEVT_LEFT_DCLICK, pressed);
    }
}
