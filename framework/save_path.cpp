/*
 * Shows one save dialog again and again until it gives a name that may be used or the user
 * cancels. A name without an extension is completed by FilterExtension from the filter chosen at
 * that moment, and only then checked against the disk.
 */
#include "framework/save_path.h"

#include <wx/arrstr.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "framework/dialog_port.h"

wxString FilterExtension(const wxString& wildcard, int filterIndex)
{
    // The '\0' turns off wxSplit's escape character, so a backslash stays an ordinary character.
    const wxArrayString parts = wxSplit(wildcard, '|', '\0');
    // Descriptions and patterns alternate: filter 1 has its pattern at 2 * 1 + 1 = 3. A negative
    // index counts as filter 0.
    const std::size_t patternAt = 2 * std::size_t(filterIndex < 0 ? 0 : filterIndex) + 1;
    if (patternAt >= parts.size())
        return wxString();
    const wxString first = parts[patternAt].BeforeFirst(';').Trim().Trim(false);
    if (!first.StartsWith("*."))
        return wxString();
    const wxString extension = first.Mid(2);
    if (extension.empty() || extension.find_first_of("*?") != wxString::npos)
        return wxString();
    return extension;
}

wxString ChooseSavePath(wxWindow* parent, const wxString& title, const wxString& wildcard)
{
    wxFileDialog chooser(parent, title, "", "", wildcard, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const bool dialogCompletesNames = SaveDialogCompletesNames(chooser);
    for (;;) {
        if (chooser.ShowModal() != wxID_OK)
            return wxString();
        wxFileName path(chooser.GetPath());
        const bool typedWithoutExtension = !path.HasExt();
        bool completed = false;
        if (typedWithoutExtension) {
            const wxString extension = FilterExtension(wildcard, chooser.GetFilterIndex());
            if (!extension.empty()) {
                path.SetExt(extension);
                completed = true;
            }
        }
        // The dialog has asked about every name it gives back whole.
        const bool mustAsk = dialogCompletesNames ? completed : typedWithoutExtension;
        // "mydisplay" completed to "mydisplay.icm" is a name the dialog has not asked about, so an
        // existing file leads to the question below.
        if (!mustAsk || !path.FileExists())
            return path.GetFullPath();
        const int answer =
            wxMessageBox(wxString::Format("%s already exists.\nDo you want to replace it?", path.GetFullName()),
                         "Confirm Save As", wxYES_NO | wxNO_DEFAULT | wxICON_WARNING | wxCENTRE, parent);
        if (answer == wxYES)
            return path.GetFullPath();
        // Once the name carries its extension, confirming it again is covered by the dialog's own
        // question.
        chooser.SetPath(path.GetFullPath());
    }
}
