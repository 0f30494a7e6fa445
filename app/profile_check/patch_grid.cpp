/*
 * Shows a PatchRows in a wxGrid without holding cell text of its own. The grid, its table and the
 * swatch renderer share one PatchRows and ask it by row number, so sorting that object changes
 * what they show and a repaint is all that must follow. ShowRows has to supply the rows before
 * there is anything to sort; heading clicks then go through OnSort to SortByColumn.
 */
#include "app/profile_check/patch_grid.h"

#include <algorithm>

#include <wx/dcclient.h>

namespace {

constexpr int kSwatchWidth = 56;
constexpr int kSwatchHeight = 16;

// The cells' text comes straight from the rows; nothing is copied.
class PatchTable : public wxGridTableBase {
public:
    PatchTable(std::shared_ptr<PatchRows> rows, std::size_t limit) : m_rows(std::move(rows)), m_limit(limit) {}

    // The limit caps what is shown, not what is sorted: after a sort, the first rows of the whole
    // new order appear.
    int GetNumberRows() override { return static_cast<int>(std::min(m_rows->Size(), m_limit)); }
    int GetNumberCols() override { return static_cast<int>(m_rows->Columns().size()); }
    wxString GetValue(int row, int col) override
    {
        return m_rows->Text(static_cast<std::size_t>(row), static_cast<std::size_t>(col));
    }
    void SetValue(int, int, const wxString&) override {}
    // Swatch cells have empty text; calling them non-empty keeps a neighbour's long text from
    // running over them.
    bool IsEmptyCell(int, int) override { return false; }
    wxString GetColLabelValue(int col) override { return m_rows->Columns()[static_cast<std::size_t>(col)].title; }

private:
    std::shared_ptr<PatchRows> m_rows;
    std::size_t m_limit;
};

// Measured | predicted, or the one swatch of a file shown alone.
class SwatchRenderer : public wxGridCellRenderer {
public:
    explicit SwatchRenderer(std::shared_ptr<PatchRows> rows) : m_rows(std::move(rows)) {}

    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int, bool selected) override
    {
        // Fills the whole cell first, so that the selection colour shows as a frame around the
        // swatch.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(selected ? grid.GetSelectionBackground() : attr.GetBackgroundColour()));
        dc.DrawRectangle(rect);
        const wxRect swatch = rect.Deflate(3, 2);
        const Rgba shown = m_rows->Shown(static_cast<std::size_t>(row));
        const std::optional<Rgba> predicted = m_rows->Predicted(static_cast<std::size_t>(row));
        const auto colour = [](const Rgba& c) { return wxColour(c.r, c.g, c.b); };
        dc.SetPen(wxPen(wxColour(120, 120, 120)));
        if (!predicted) {
            dc.SetBrush(wxBrush(colour(shown)));
            dc.DrawRectangle(swatch);
            return;
        }
        wxRect left = swatch, right = swatch;
        left.width = swatch.width / 2;
        // GetRight is the last pixel inside the left half, hence the 1. The right half takes the
        // odd pixel: a swatch 51 wide splits into 25 and 26.
        right.x = left.GetRight() + 1;
        right.width = swatch.width - left.width;
        dc.SetBrush(wxBrush(colour(shown)));
        dc.DrawRectangle(left);
        dc.SetBrush(wxBrush(colour(*predicted)));
        dc.DrawRectangle(right);
    }

    wxSize GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) override
    {
        // The 4 makes up for the 2 pixels Draw takes off at the top and at the bottom.
        return wxSize(kSwatchWidth, kSwatchHeight + 4);
    }
    wxGridCellRenderer* Clone() const override { return new SwatchRenderer(m_rows); }

private:
    std::shared_ptr<PatchRows> m_rows;
};

}  // namespace

PatchGrid::PatchGrid(wxWindow* parent) : wxGrid(parent, wxID_ANY)
{
    // An empty table to begin with; ShowRows replaces it.
    CreateGrid(0, 0);
    // Headings that show the order; a heading click sorts, rows are what is selected.
    UseNativeColHeader();
    SetSelectionMode(wxGridSelectRows);
    EnableEditing(false);
    SetRowLabelSize(0);
    DisableDragRowSize();
    SetDefaultCellAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    Bind(wxEVT_GRID_COL_SORT, &PatchGrid::OnSort, this);
}

void PatchGrid::ShowRows(std::shared_ptr<PatchRows> rows, std::size_t limit, bool sortable)
{
    m_rows = std::move(rows);
    m_sortable = sortable;
    BeginBatch();
    // Passing true makes the grid the owner of the table, which it deletes when the next one is
    // set.
    SetTable(new PatchTable(m_rows, limit), true);
    // The mark belonged to the previous rows; left in place, it would also make the first click on
    // that column reverse the order.
    UnsetSortingColumn();
    SetDefaultRowSize(kSwatchHeight + 6, true);
    // Widths from the headings and the widest figures a column can hold,
    // without measuring every row.
    wxClientDC dc(this);
    dc.SetFont(GetLabelFont());
    // Wide enough for a negative number of three digits with two decimals, the form number cells
    // are shown in.
    const int figure = dc.GetTextExtent("-100.00").x;
    for (std::size_t c = 0; c < m_rows->Columns().size(); ++c) {
        const PatchRows::Column& column = m_rows->Columns()[c];
        const int col = static_cast<int>(c);
        int width = std::max(dc.GetTextExtent(column.title).x, figure) + 16;
        if (column.kind == PatchRows::Kind::Swatch) {
            // The grid takes over the attribute, and the attribute its renderer, so neither is
            // deleted here.
            auto* attr = new wxGridCellAttr;
            attr->SetRenderer(new SwatchRenderer(m_rows));
            SetColAttr(col, attr);
            width = std::max(width, kSwatchWidth + 8);
        } else if (column.kind == PatchRows::Kind::Text) {
            auto* attr = new wxGridCellAttr;
            attr->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);  // set off from the figures beside it
            SetColAttr(col, attr);
            // Only the first 200 rows are looked at and 24 letters at most are allowed for, so a
            // longer ID further down may not fit its column.
            std::size_t longest = 0;
            for (std::size_t row = 0; row < std::min<std::size_t>(m_rows->Size(), 200); ++row)
                longest = std::max(longest, m_rows->Text(row, c).length());
            width = std::max(width, dc.GetTextExtent(wxString('M', std::min<std::size_t>(longest, 24))).x + 8);
        }
        SetColSize(col, width);
    }
    EndBatch();
    ForceRefresh();
}

void PatchGrid::SortByColumn(int column)
{
    // Also covers calls made before ShowRows, when there are no rows yet.
    if (!m_rows || !m_sortable || column < 0 || column >= GetNumberCols())
        return;
    // A new column starts ascending and the current one flips. This must be worked out before
    // SetSortingColumn changes the state it reads.
    const bool ascending = IsSortingBy(column) ? !IsSortOrderAscending() : true;
    m_rows->SortBy(static_cast<std::size_t>(column), ascending);
    SetSortingColumn(column, ascending);
    ForceRefresh();
}

void PatchGrid::OnSort(wxGridEvent& event)
{
    // The grid would mark the heading itself on its own idea of the order.
    event.Veto();
    SortByColumn(event.GetCol());
}
