#pragma once

#include <optional>

#include <wx/window.h>

// A thin progress bar drawn by the program itself: a fraction filled from
// the left, or, while the fraction is not known, a block that moves a step
// at each Pulse. The toolkit's own bar animates its pulse at the screen's
// frame rate for as long as it is in that mode, which cost a quiet run
// several percent of a core; this one draws only when told to.
class ProgressBar : public wxWindow {
public:
    explicit ProgressBar(wxWindow* parent);

    void SetFraction(double fraction);  // 0..1; ends the pulsing
    void Pulse();                       // one step of the moving block
    // The fraction shown; none while it pulses.
    std::optional<double> Fraction() const { return m_fraction; }

private:
    void OnPaint(wxPaintEvent& event);

    std::optional<double> m_fraction;
    int m_pulseStep = 0;
};
