#pragma once

#include <functional>

#include <wx/filepicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The Settings dialog's additions: a line saying what the chosen bin folder
// holds of the toolset, and an optional manual folder for a toolset whose
// programs live where no doc folder sits beside them.
class SettingsToolset {
public:
    // The check line goes into binBox under the bin folder's picker; the
    // manual folder's row into the dialog's top sizer, at position
    // rowIndex. binPath reads the bin folder's picker as it stands.
    SettingsToolset(wxWindow* binBox, wxSizer* binBoxSizer, wxWindow* dialog, wxSizer* topSizer, std::size_t rowIndex,
                    std::function<wxString()> binPath);

    // Call when a picker changes; reads both pickers as they stand.
    void Update();

    // The dialog keeps its width; it grows in height as far as the added
    // rows need and no further.
    static void GrowToContent(wxWindow* dialog);

    wxDirPickerCtrl* ManualPicker() const { return m_manualPicker; }
    // The check's text as shown, both lines.
    wxString CheckText() const;

private:
    std::function<wxString()> m_binPath;
    wxStaticText* m_programsLine = nullptr;
    wxStaticText* m_manualLine = nullptr;
    wxDirPickerCtrl* m_manualPicker = nullptr;
};
