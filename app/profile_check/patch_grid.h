#pragma once

#include <limits>
#include <memory>

#include <wx/grid.h>

#include "app/profile_check/patch_rows.h"

// A table of patches on the screen: the rows of a PatchRows, the swatch
// column drawn as swatches, only the rows on screen ever drawn. Clicking a
// column's heading puts the rows in its order, a second click reverses it.
class PatchGrid : public wxGrid {
public:
    explicit PatchGrid(wxWindow* parent);

    // Shows the rows (at most `limit` of them); `sortable` lets the headings
    // reorder them.
    void ShowRows(std::shared_ptr<PatchRows> rows, std::size_t limit = std::numeric_limits<std::size_t>::max(),
                  bool sortable = true);
    const PatchRows* Rows() const { return m_rows.get(); }

    // What clicking a column's heading does.
    void SortByColumn(int column);

private:
    void OnSort(wxGridEvent& event);

    std::shared_ptr<PatchRows> m_rows;
    bool m_sortable = true;
};
