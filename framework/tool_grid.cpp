#include "framework/tool_grid.h"

ToolGrid::ToolGrid(wxWindow* parent)
    : wxPropertyGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "wxPropertyGrid")
{
    Bind(wxEVT_PAINT, &ToolGrid::OnFirstPaint, this);
}

ToolGrid::~ToolGrid()
{
    // The toolkit's part of the grid may still paint while it goes.
    if (!m_painted)
        Unbind(wxEVT_PAINT, &ToolGrid::OnFirstPaint, this);
}

void ToolGrid::OnFirstPaint(wxPaintEvent& event)
{
    m_painted = true;
    Unbind(wxEVT_PAINT, &ToolGrid::OnFirstPaint, this);
    event.Skip();
}

void ToolGrid::Update()
{
    // What is asked to be drawn now is drawn by the first paint anyway.
    if (m_painted)
        wxPropertyGrid::Update();
}
