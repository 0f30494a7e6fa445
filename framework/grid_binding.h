#pragma once

#include <vector>

#include <wx/propgrid/propgrid.h>

#include "framework/grid_rows.h"
#include "framework/settings_record.h"

// Builds a property grid from a tool's declared layout, filled from its
// record, and copies the grid back into the record by the rows' rules.
class GridBinding {
public:
    void Build(wxPropertyGrid& grid, const GridLayout& layout, const SettingsRecord& record);
    void Read(SettingsRecord& record) const;

    // The property that shows a row or category, found by its label.
    wxPGProperty* PropertyFor(const std::string& label) const;

    // The rows as they were built, in order.
    GridLayout Layout() const;

private:
    struct BoundRow {
        GridItem item;
        wxPGProperty* property;
    };
    std::vector<BoundRow> m_rows;
};
