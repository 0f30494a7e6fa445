#pragma once

#include <optional>

#include <wx/string.h>

// How far a running program says it has come, read from what it prints:
// a percentage ("Progress 40%", "12.5 %") or a count ("Patch 3 of 120").

// The progress one line reports, 0..1: the last percentage or count in it.
// None when it reports neither, or only figures that cannot be progress
// (over 100 %, a count past its total, a total of 0).
std::optional<double> ProgressInLine(const wxString& line);

// The latest progress on a screen of text: that of the lowest line that
// reports one.
std::optional<double> ProgressOnScreen(const wxString& text);

// Estimates the time left from the progress seen so far, at the rate since
// the progress last started (a fall starts it again: a new pass).
class ProgressClock {
public:
    // The progress seen at a time, in seconds from any fixed start.
    void Observe(double fraction, double seconds);
    // Seconds left at that time; none until the rate is known.
    std::optional<double> SecondsLeft(double seconds) const;
    std::optional<double> Fraction() const { return m_last; }

private:
    std::optional<double> m_last;
    double m_lastSeconds = 0;
    double m_startFraction = 0;
    double m_startSeconds = 0;
};

// "About 40 s left", "About 3 min left", "About 1 h 5 min left".
wxString TimeLeftText(double seconds);
