/*
 * Works out whether the grid cell under the pointer has room for its text and, if not, offers the
 * whole text as a tool tip. Each mouse move measures again, so the tip follows scrolling, resizing
 * and splitter changes without stored state.
 */
#include "framework/grid_tooltips.h"

#include <wx/dcclient.h>
#include <wx/propgrid/props.h>

namespace {

// The grid indents each level of sub-category by this much (its default).
constexpr int kLevelIndent = 10;

int TextWidth(const wxPropertyGrid& grid, const wxString& text, const wxFont& font)
{
    int width = 0;
    int height = 0;
    grid.GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
    return width;
}

}  // namespace

wxString CutTextAt(const wxPropertyGrid& grid, const wxPoint& clientPoint)
{
    // The hit test counts from the top of the whole grid, while mouse positions count from the
    // visible part.
    const wxPropertyGridHitTestResult hit = grid.HitTest(grid.CalcUnscrolledPosition(clientPoint));
    const wxPGProperty* property = hit.GetProperty();
    if (!property)
        return wxString();

    const int splitter = grid.GetSplitterPosition();
    const int rightEnd = grid.GetClientSize().x;
    // A top-level row has depth 1 and no indent; depth 3 adds 20 pixels.
    const int textStart = grid.GetMarginWidth() + (int(property->GetDepth()) - 1) * kLevelIndent + wxPG_XBEFORETEXT;
    wxString text;
    int room = 0;
    int width = 0;
    // A category's caption runs across both columns, so the splitter does not limit it.
    if (property->IsCategory()) {
        text = property->GetLabel();
        room = rightEnd - textStart - wxPG_XBEFORETEXT;
        width = TextWidth(grid, text, grid.GetCaptionFont());
    } else if (hit.GetColumn() == 0) {
        text = property->GetLabel();
        room = splitter - textStart - wxPG_XBEFORETEXT;
        width = TextWidth(grid, text, grid.GetFont());
    } else if (hit.GetColumn() == 1 && !dynamic_cast<const wxBoolProperty*>(property)) {
        text = property->GetValueAsString();
        room = rightEnd - splitter - 2 * wxPG_XBEFORETEXT;
        width = TextWidth(grid, text, grid.GetFont());
    }
    // Text that fits exactly is not cut. Check box rows and other columns leave both numbers at 0
    // and so give nothing.
    return width > room ? text : wxString();
}

void ShowCutTextAsToolTips(wxPropertyGrid& grid)
{
    grid.Bind(wxEVT_MOTION, [&grid](wxMouseEvent& event) {
        event.Skip();
        const wxString tip = CutTextAt(grid, event.GetPosition());
        if (tip.empty())
            grid.UnsetToolTip();
        else if (grid.GetToolTipText() != tip)
            grid.SetToolTip(tip);
    });
    // No motion event follows once the pointer is outside, so the last tip would otherwise stay
    // set.
    grid.Bind(wxEVT_LEAVE_WINDOW, [&grid](wxMouseEvent& event) {
        event.Skip();
        grid.UnsetToolTip();
    });
}
