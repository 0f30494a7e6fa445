#include "framework/row_edit.h"

#include <wx/combo.h>
#include <wx/propgrid/editors.h>
#include <wx/textctrl.h>

namespace {

wxComboCtrl* OpenChoiceList(const wxPropertyGrid& grid)
{
    auto* combo = dynamic_cast<wxComboCtrl*>(grid.GetEditorControl());
    return combo && combo->IsPopupShown() ? combo : nullptr;
}

}  // namespace

bool IsEditingARow(const wxPropertyGrid& grid)
{
    if (OpenChoiceList(grid))
        return true;
    return grid.GetSelection() && grid.GetEditorControl() && grid.IsEditorsValueModified();
}

void CancelRowEdit(wxPropertyGrid& grid)
{
    if (wxComboCtrl* list = OpenChoiceList(grid)) {
        list->HidePopup();
        return;
    }
    wxPGProperty* row = grid.GetSelection();
    if (!row)
        return;
    grid.EditorsValueWasNotModified();
    row->GetEditorClass()->SetControlStringValue(row, grid.GetEditorControl(), row->GetDisplayedString());
    // May build the editor anew, to take the refusal's colours off it.
    grid.OnValidationFailureReset(row);
    grid.UnfocusEditor();
}

bool TakeRowEdit(wxPropertyGrid& grid)
{
    if (!grid.GetSelection() || !grid.IsEditorsValueModified())
        return true;
    wxTextCtrl* editor = grid.GetEditorTextCtrl();
    if (!editor)
        return grid.CommitChangesFromEditor();
    // Enter's way: while its refusal shows, the grid then does not take the
    // text a second time for the focus the message box took, and the
    // editor has the focus back for the correction.
    editor->SetFocus();
    wxCommandEvent enter(wxEVT_TEXT_ENTER, editor->GetId());
    enter.SetEventObject(editor);
    editor->ProcessWindowEvent(enter);
    return !grid.IsEditorsValueModified();
}

void DropRowEdit(wxPropertyGrid& grid)
{
    grid.EditorsValueWasNotModified();
}

void EscapeEndsAnEditBeforeTheDialog(wxDialog& dialog, wxPropertyGrid& grid)
{
    // Bound handlers run before the dialog's own, which would close it.
    dialog.Bind(wxEVT_CHAR_HOOK, [&grid](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && IsEditingARow(grid)) {
            CancelRowEdit(grid);
            return;
        }
        event.Skip();
    });
}
