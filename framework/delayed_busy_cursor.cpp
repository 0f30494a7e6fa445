/*
 * Starts a one-shot timer whose handler, run by an event loop, sets the busy cursor.
 */
#include "framework/delayed_busy_cursor.h"

#include <wx/utils.h>

DelayedBusyCursor::DelayedBusyCursor(int delayMilliseconds)
{
    m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
        wxBeginBusyCursor();
        m_shown = true;
    });
    m_timer.StartOnce(delayMilliseconds);
}

DelayedBusyCursor::~DelayedBusyCursor()
{
    m_timer.Stop();
    // Begin and end calls must pair.
    if (m_shown)
        wxEndBusyCursor();
}
