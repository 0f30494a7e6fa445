/*
 * Turns printed text into a fraction and successive fractions into a time estimate.
 * ProgressOnScreen tries lines from the bottom up and ProgressInLine scans one from left to right,
 * letting later figures replace earlier ones. ProgressClock is independent of the parsing: its
 * caller feeds it fractions and times from one clock, and TimeLeftText words the result.
 */
#include "framework/progress_text.h"

#include <algorithm>
#include <cmath>

#include <wx/crt.h>
#include <wx/tokenzr.h>

namespace {

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// The end of the run of digits from `from` on.
std::size_t DigitsEnd(const wxString& line, std::size_t from)
{
    while (from < line.length() && IsDigit(line[from]))
        ++from;
    return from;
}

}  // namespace

std::optional<double> ProgressInLine(const wxString& line)
{
    std::optional<double> latest;
    std::size_t i = 0;
    while (i < line.length()) {
        // A number that stands as a word of its own: "40", "12.5".
        if (!IsDigit(line[i]) || (i > 0 && (wxIsalnum(line[i - 1]) || line[i - 1] == '.'))) {
            // Advancing one character at a time passes over digits inside words such as "v2".
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t end = DigitsEnd(line, start);
        // A point belongs to the number only if a digit follows, so "40." at a sentence's end
        // reads as 40.
        const bool whole = !(end + 1 < line.length() && line[end] == '.' && IsDigit(line[end + 1]));
        if (!whole)
            end = DigitsEnd(line, end + 1);
        double value = 0;
        line.Mid(start, end - start).ToCDouble(&value);
        // Moved on before the checks below, so each continue makes progress.
        i = end;

        const std::size_t percent = end < line.length() && line[end] == ' ' ? end + 1 : end;
        if (percent < line.length() && line[percent] == '%') {
            if (value <= 100)
                latest = value / 100;
            continue;
        }
        // "3 of 120": two whole numbers, the second a word of its own too.
        if (!whole || line.compare(end, 4, " of ") != 0 || end + 4 >= line.length() || !IsDigit(line[end + 4]))
            continue;
        const std::size_t totalEnd = DigitsEnd(line, end + 4);
        // Here i still stands before " of ", so the second number is scanned again by itself: "3
        // of 40%" gives 0.4.
        if (totalEnd < line.length() && (wxIsalnum(line[totalEnd]) || line[totalEnd] == '%'))
            continue;
        double total = 0;
        line.Mid(end + 4, totalEnd - end - 4).ToCDouble(&total);
        if (total > 0 && value <= total)
            latest = value / total;
        i = totalEnd;
    }
    return latest;
}

std::optional<double> ProgressOnScreen(const wxString& text)
{
    // The '\0' turns off wxSplit's escape character, so backslashes in the output stay plain text.
    const wxArrayString lines = wxSplit(text, '\n', '\0');
    for (std::size_t i = lines.size(); i-- > 0;)
        if (const auto fraction = ProgressInLine(lines[i]))
            return fraction;
    return std::nullopt;
}

void ProgressClock::Observe(double fraction, double seconds)
{
    if (!m_last || fraction < m_last) {
        m_startFraction = fraction;
        m_startSeconds = seconds;
    }
    // A repeated fraction leaves the time alone, so the rate is measured up to the last real
    // change.
    if (!m_last || fraction != *m_last)
        m_lastSeconds = seconds;
    m_last = fraction;
}

std::optional<double> ProgressClock::SecondsLeft(double seconds) const
{
    if (!m_last || *m_last <= m_startFraction || m_lastSeconds <= m_startSeconds)
        return std::nullopt;
    const double rate = (*m_last - m_startFraction) / (m_lastSeconds - m_startSeconds);
    // With 0.2 at 10 s and 0.4 at 20 s the rate is 0.02 per second: 30 s left at 20 s, 25 s at 25
    // s, and never below 0.
    return std::max(0.0, (1 - *m_last) / rate - (seconds - m_lastSeconds));
}

wxString TimeLeftText(double seconds)
{
    const long whole = std::lround(std::max(0.0, seconds));
    // Rounding precedes the choice of unit, so 59.6 s becomes "About 1 min left", not 60 s.
    if (whole < 60)
        return wxString::Format("About %ld s left", std::max(1L, whole));
    const long minutes = std::lround(seconds / 60);
    if (minutes < 60)
        return wxString::Format("About %ld min left", minutes);
    return wxString::Format("About %ld h %ld min left", minutes / 60, minutes % 60);
}
