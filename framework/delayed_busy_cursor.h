#pragma once

#include <wx/timer.h>

// Shows the busy cursor once it has lived for the delay, and puts the cursor
// back when it goes. A wait too short to notice shows no cursor at all, and
// costs nothing for setting one on every window and back.
class DelayedBusyCursor {
public:
    static constexpr int kDelayMilliseconds = 300;

    explicit DelayedBusyCursor(int delayMilliseconds = kDelayMilliseconds);
    ~DelayedBusyCursor();
    DelayedBusyCursor(const DelayedBusyCursor&) = delete;
    DelayedBusyCursor& operator=(const DelayedBusyCursor&) = delete;

private:
    wxTimer m_timer;
    bool m_shown = false;
};
