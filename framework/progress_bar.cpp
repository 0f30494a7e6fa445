/*
 * Paints from two pieces of state: an optional fraction and a pulse step. An empty fraction means
 * pulsing. SetFraction and Pulse only change that state and ask for a repaint; OnPaint does all
 * the drawing.
 */
#include "framework/progress_bar.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {

constexpr int kPulseSteps = 24;       // from one end to the other
constexpr double kPulseBlock = 0.25;  // of the bar's width

}  // namespace

ProgressBar::ProgressBar(wxWindow* parent) : wxWindow(parent, wxID_ANY)
{
    // wxAutoBufferedPaintDC needs this style, and OnPaint must then fill the whole background
    // itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(FromDIP(wxSize(120, 8)));
    Bind(wxEVT_PAINT, &ProgressBar::OnPaint, this);
}

void ProgressBar::SetFraction(double fraction)
{
    fraction = std::clamp(fraction, 0.0, 1.0);
    // An empty fraction equals no number, so the first call after pulsing always repaints.
    if (m_fraction == fraction)
        return;
    m_fraction = fraction;
    Refresh();
}

void ProgressBar::Pulse()
{
    m_fraction.reset();
    // One full cycle is 48 steps, out and back.
    m_pulseStep = (m_pulseStep + 1) % (2 * kPulseSteps);
    Refresh();
}

void ProgressBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const wxColour trough = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxColour fill = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    dc.SetPen(wxPen(trough));
    dc.SetBrush(wxBrush(trough.ChangeLightness(160)));
    dc.DrawRectangle(0, 0, size.x, size.y);

    int from = 0, width = 0;
    if (m_fraction) {
        width = static_cast<int>(*m_fraction * size.x + 0.5);
    } else {
        // Back and forth: out over kPulseSteps steps, then back.
        const int step = m_pulseStep < kPulseSteps ? m_pulseStep : 2 * kPulseSteps - m_pulseStep;
        width = static_cast<int>(kPulseBlock * size.x);
        // At a width of 200 the block is 50 wide; steps 12 and 36 both place it at 75.
        from = (size.x - width) * step / kPulseSteps;
    }
    if (width > 0) {
        dc.SetPen(wxPen(fill));
        dc.SetBrush(wxBrush(fill));
        dc.DrawRectangle(from, 0, width, size.y);
    }
}
