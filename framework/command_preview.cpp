/*
 * Shows a command's text beneath another window and keeps it current while a property grid is
 * edited. Grid events lead to Recompute, which passes the uncommitted edit to the caller's
 * function and hands the result to ShowCommand. Height is borrowed from the window above, so the
 * two minimum sizes have to change together.
 */
#include "framework/command_preview.h"

#include <wx/sizer.h>

#include "framework/record_text.h"

void CommandPreview::ShowCommand(const std::string& displayText)
{
    const wxString text = FromRecordText(displayText);
    // Selecting a row or typing often yields the same command, and the text is then not shown
    // again.
    if (text == m_text)
        return;
    m_text = text;
    ShowText();
}

// The window must already be in a sizer, and this preview's minimum height must be set, since both
// are read here.
void CommandPreview::PlaceUnder(wxWindow& window)
{
    wxSizer* column = window.GetContainingSizer();
    const int height = GetMinSize().y;
    constexpr int kBorder = 5;
    const wxSize windowMin = window.GetMinSize();
    SetMinSize(wxSize(windowMin.x, height));
    // The preview and its bottom border come out of the window's minimum height: 300 with a
    // preview of 60 leaves 235, so the column's minimum stays the same.
    window.SetMinSize(wxSize(windowMin.x, windowMin.y - height - kBorder));
    m_above = &window;

    std::size_t index = 0;
    for (wxSizerItem* item : column->GetChildren()) {
        ++index;
        if (item->GetWindow() == &window)
            break;
    }
    // The index was raised before the comparison, so it is already the position just after the
    // window.
    column->Insert(index, this, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kBorder);
    // Tab reaches it where it shows, right after the window.
    MoveAfterInTabOrder(&window);
    FitToWidth(windowMin.x);
}

void CommandPreview::SetHeight(int height)
{
    // Negative when shrinking, which gives height back: going from 60 to 40 adds 20 to the window
    // above.
    const int grow = height - GetMinSize().y;
    if (grow == 0)
        return;
    SetMinSize(wxSize(GetMinSize().x, height));
    if (m_above) {
        const wxSize aboveMin = m_above->GetMinSize();
        m_above->SetMinSize(wxSize(aboveMin.x, aboveMin.y - grow));
        GetParent()->Layout();
        return;
    }
    // Nothing above to take the height from: the window fits itself to it.
    wxWindow* top = wxGetTopLevelParent(this);
    if (top && top->GetSizer())
        top->GetSizer()->Fit(top);
}

void CommandPreview::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (event.GetSize().x != m_fittedWidth)
        FitToWidth(event.GetSize().x);
}

void CommandPreview::FollowGrid(wxPropertyGrid& grid, std::function<std::string(const PendingValue&)> compute)
{
    // Without this, a second call would leave the handlers on the former grid, or bind them twice
    // to the same one.
    StopFollowing();
    m_grid = &grid;
    m_compute = std::move(compute);
    // Committed changes of any row; keystrokes in a row's editor, which reach
    // the grid before the row takes them; a new row being edited.
    grid.Bind(wxEVT_PG_CHANGED, &CommandPreview::OnGridChange, this);
    grid.Bind(wxEVT_TEXT, &CommandPreview::OnGridChange, this);
    grid.Bind(wxEVT_PG_SELECTED, &CommandPreview::OnGridChange, this);
    Recompute();
}

// Unbinding uses the stored pointer, so the grid must still exist when this runs, also from the
// destructor.
void CommandPreview::StopFollowing()
{
    if (!m_grid)
        return;
    m_grid->Unbind(wxEVT_PG_CHANGED, &CommandPreview::OnGridChange, this);
    m_grid->Unbind(wxEVT_TEXT, &CommandPreview::OnGridChange, this);
    m_grid->Unbind(wxEVT_PG_SELECTED, &CommandPreview::OnGridChange, this);
    m_grid = nullptr;
    m_compute = nullptr;
}

CommandPreview::~CommandPreview()
{
    StopFollowing();
}

void CommandPreview::OnGridChange(wxEvent& event)
{
    event.Skip();
    Recompute();
}

void CommandPreview::Recompute()
{
    if (m_grid && m_compute)
        ShowCommand(m_compute(PendingValueOf(*m_grid)));
}

PendingValue PendingValueOf(wxPropertyGrid& grid)
{
    PendingValue pending;
    // With no modified editor the result keeps its defaults, meaning nothing is pending.
    if (grid.IsEditorsValueModified() && grid.GetSelectedProperty()) {
        pending.property = grid.GetSelectedProperty();
        pending.value = grid.GetUncommittedPropertyValue();
    }
    return pending;
}
