/*
 * Lifts the text field's limit, if there is one, before setting the path.
 */
#include "framework/whole_path_picker.h"

#include <wx/textctrl.h>

void ShowWholePath(wxFileDirPickerCtrlBase& picker, const wxString& path)
{
    if (wxTextCtrl* field = picker.GetTextCtrl())
        field->SetMaxLength(0);
    picker.SetPath(path);
}
