#include "framework/tool_grid.h"

ToolGrid::ToolGrid(wxWindow* parent)
    : wxPropertyGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "wxPropertyGrid")
{
    Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        m_painted = true;
        event.Skip();
    });
}

void ToolGrid::Update()
{
    // What is asked to be drawn now is drawn by the first paint anyway.
    if (m_painted)
        wxPropertyGrid::Update();
}
