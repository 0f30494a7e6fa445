#pragma once

#include <wx/propgrid/propgrid.h>

// A tool dialog's property grid. The grid draws its selected row at once
// when it takes the focus, which a dialog's grid does as the dialog is
// shown; before the grid's first paint that drew the whole grid, and the
// first paint drew it all again. Until then a redraw waits for that paint.
class ToolGrid : public wxPropertyGrid {
public:
    explicit ToolGrid(wxWindow* parent);
    ~ToolGrid() override;

    void Update() override;

private:
    void OnFirstPaint(wxPaintEvent& event);

    bool m_painted = false;
};
