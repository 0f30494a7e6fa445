#include "framework/grid_keys.h"

#include <wx/button.h>
#include <wx/combo.h>
#include <wx/textctrl.h>

namespace {

bool OpensChooser(const wxKeyEvent& event)
{
    return (event.GetKeyCode() == WXK_DOWN && event.GetModifiers() == wxMOD_ALT) ||
        (event.GetKeyCode() == WXK_F4 && event.GetModifiers() == wxMOD_NONE);
}

bool StartsEditing(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    return (key == WXK_RETURN || key == WXK_NUMPAD_ENTER || key == WXK_F2) && event.GetModifiers() == wxMOD_NONE;
}

// A character typed as text: a printable one, with no modifier but Shift.
bool TypesText(const wxKeyEvent& event)
{
    const wxChar typed = event.GetUnicodeKey();
    return typed >= ' ' && typed != WXK_DELETE && (event.GetModifiers() & ~wxMOD_SHIFT) == wxMOD_NONE;
}

bool LeavesBackwards(const wxKeyEvent& event)
{
    return event.GetKeyCode() == WXK_TAB && event.GetModifiers() == wxMOD_SHIFT;
}

}  // namespace

bool OpenSelectedRowChooser(wxPropertyGrid& grid)
{
    if (!grid.GetSelectedProperty())
        return false;
    // A choice row's chooser is its list, as in any combo box.
    if (dynamic_cast<wxComboCtrl*>(grid.GetEditorControl()) && EditSelectedRow(grid)) {
        // Asked again: putting the keyboard into the row may make its editor anew.
        if (auto* list = dynamic_cast<wxComboCtrl*>(grid.GetEditorControl()))
            list->ShowPopup();
        return true;
    }
    wxWindow* button = grid.GetEditorControlSecondary();
    if (!button || !button->IsEnabled())
        return false;
    // The same event a click on it sends, so the row handles it as its own.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->ProcessWindowEvent(click);
    return true;
}

bool EditSelectedRow(wxPropertyGrid& grid)
{
    wxPGProperty* row = grid.GetSelection();
    if (!row || row->IsCategory() || !grid.GetEditorControl())
        return false;
    // Selecting the selected row again with the focus puts the keyboard into
    // its editor, as a click on its value does.
    grid.SelectProperty(row, true);
    return grid.IsEditorFocused();
}

void AddGridKeys(wxPropertyGrid& grid)
{
    // The hook sees a key before the focused window does, whether the grid or
    // one of its row's editors has the focus.
    grid.Bind(wxEVT_CHAR_HOOK, [&grid](wxKeyEvent& event) {
        if (OpensChooser(event) && OpenSelectedRowChooser(grid))
            return;
        // On the grid itself Enter would do nothing: it starts editing the
        // row instead, so typing needs no mouse. In an editor Enter commits.
        if (StartsEditing(event) && wxWindow::FindFocus() == &grid && EditSelectedRow(grid))
            return;
        // From a row's editor Shift+Tab goes back to the grid, as usual; from
        // the grid itself the grid would keep it.
        if (LeavesBackwards(event) && wxWindow::FindFocus() == &grid) {
            grid.Navigate(wxNavigationKeyEvent::IsBackward);
            return;
        }
        event.Skip();
    });
    // A character typed on the grid itself, which the grid ignores, starts
    // editing a text row with it in place of the row's text, as in a
    // spreadsheet, instead of being lost.
    grid.Bind(wxEVT_CHAR, [&grid](wxKeyEvent& event) {
        if (TypesText(event) && grid.GetEditorTextCtrl() && EditSelectedRow(grid)) {
            if (wxTextCtrl* editor = grid.GetEditorTextCtrl()) {
                editor->SelectAll();
                editor->WriteText(wxString(event.GetUnicodeKey()));
                return;
            }
        }
        event.Skip();
    });
}

void SelectFirstRow(wxPropertyGrid& grid)
{
    if (wxPGProperty* first = static_cast<wxPropertyGridInterface&>(grid).GetFirst(wxPG_ITERATE_VISIBLE))
        grid.SelectProperty(first);
}
