#pragma once

#include <vector>

#include <wx/propgrid/propgrid.h>

#include "framework/grid_rows.h"
#include "framework/settings_record.h"

// A value the user is typing into a row and has not committed yet.
struct PendingValue {
    const wxPGProperty* property = nullptr;
    wxVariant value;
};

// Builds a property grid from a tool's declared layout, filled from its
// record, and copies the grid back into the record by the rows' rules. A text
// or file row takes no text that its field cannot hold whole (counted in the
// bytes it takes in the file) or that has characters the system's code page
// cannot hold: the grid refuses it and says why.
class GridBinding {
public:
    GridBinding() = default;
    // The grid calls back into the binding it was built by, and outlives it:
    // a dialog's members go before its child windows, and a grid commits an
    // open editor while it is destroyed. So the binding stops listening here.
    ~GridBinding();
    GridBinding(const GridBinding&) = delete;
    GridBinding& operator=(const GridBinding&) = delete;

    void Build(wxPropertyGrid& grid, const GridLayout& layout, const SettingsRecord& record);
    void Read(SettingsRecord& record) const;
    // The same, taking the pending value in place of its row's committed one.
    void Read(SettingsRecord& record, const PendingValue& pending) const;

    // The property that shows a row or category, found by its label.
    wxPGProperty* PropertyFor(const std::string& label) const;

    // Why the text cannot go into the row's field, or empty when it fits.
    static wxString TooLongFor(const GridItem& item, const wxString& text);
    // Why the row refuses the text (characters outside the code page, or
    // too long), or empty when it takes it.
    static wxString RefusalFor(const GridItem& item, const wxString& text);

    // The rows as they were built, in order.
    GridLayout Layout() const;

private:
    void OnChanging(wxPropertyGridEvent& event);
    void StopListening();

    wxPropertyGrid* m_grid = nullptr;
    struct BoundRow {
        GridItem item;
        wxPGProperty* property;
    };
    std::vector<BoundRow> m_rows;
};
