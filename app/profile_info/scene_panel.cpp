/*
 * Draws a scene's items in list order, so later ones cover earlier ones. DrawScene works on
 * whatever graphics context it is given, a window's or a bitmap's. ScenePanel keeps no finished
 * picture: each paint asks its make function for a scene of the current client size, so a Refresh
 * is enough to show changed data.
 */
#include "app/profile_info/scene_panel.h"

#include <memory>

#include <wx/dcbuffer.h>

#include "app/profile_info/scene_font.h"

namespace {

wxColour ToColour(const Rgba& c)
{
    return wxColour(c.r, c.g, c.b, c.a);
}

}  // namespace

void DrawScene(wxGraphicsContext& gc, const Scene& scene)
{
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ToColour(scene.background)));
    gc.DrawRectangle(0, 0, scene.width, scene.height);
    // Lives for one drawing, as its fonts and resolution belong to this context.
    SceneFonts fonts;
    for (const SceneItem& item : scene.items) {
        if (const auto* path = std::get_if<ScenePath>(&item)) {
            // The first point is read unconditionally below, so an empty path must stop here.
            if (path->points.empty())
                continue;
            wxGraphicsPath shape = gc.CreatePath();
            shape.MoveToPoint(path->points[0].x, path->points[0].y);
            for (std::size_t i = 1; i < path->points.size(); ++i)
                shape.AddLineToPoint(path->points[i].x, path->points[i].y);
            if (path->closed)
                shape.CloseSubpath();
            if (path->fill) {
                gc.SetBrush(wxBrush(ToColour(*path->fill)));
                gc.FillPath(shape);
            }
            // A width of zero or less means fill only; the test therefore comes after the fill.
            if (path->width <= 0)
                continue;
            gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(ToColour(path->stroke))
                                       .Width(path->width)
                                       .Style(path->dashed ? wxPENSTYLE_SHORT_DASH : wxPENSTYLE_SOLID)
                                       .Join(wxJOIN_ROUND)));
            gc.StrokePath(shape);
        } else if (const auto* marker = std::get_if<SceneMarker>(&item)) {
            wxGraphicsPath circle = gc.CreatePath();
            circle.AddCircle(marker->centre.x, marker->centre.y, marker->radius);
            gc.SetBrush(wxBrush(ToColour(marker->fill)));
            gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(ToColour(marker->stroke)).Width(1.5)));
            gc.FillPath(circle);
            gc.StrokePath(circle);
        } else if (const auto* text = std::get_if<SceneText>(&item)) {
            fonts.Select(gc, text->size, ToColour(text->colour));
            double width = 0, height = 0, descent = 0, leading = 0;
            gc.GetTextExtent(text->text, &width, &height, &descent, &leading);
            // For a text 40 wide at x 100, drawing starts at 100, 80 or 60.
            const double x = text->anchor == SceneText::kStart ? text->at.x
                : text->anchor == SceneText::kMiddle           ? text->at.x - width / 2
                                                               : text->at.x - width;
            // The item's y is the baseline, but DrawText wants the top edge: with height 15 and
            // descent 3, a baseline at 50 puts the top at 38.
            gc.DrawText(text->text, x, text->at.y - (height - descent));
        }
    }
}

// The scene is laid out anew for each size, so a resize must repaint everything and not just the
// uncovered strip.
ScenePanel::ScenePanel(wxWindow* parent, std::function<Scene(double, double)> make, const wxSize& minimum)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, minimum, wxFULL_REPAINT_ON_RESIZE), m_make(std::move(make))
{
    // wxAutoBufferedPaintDC requires this style, which also stops the background from being erased
    // before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(minimum);
    Bind(wxEVT_PAINT, &ScenePanel::OnPaint, this);
}

void ScenePanel::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    // Declared after dc so that it is destroyed first, finishing its drawing while dc still
    // exists.
    std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc)
        DrawScene(*gc, m_make(size.x, size.y));
    if (m_painted)
        m_painted();
}
