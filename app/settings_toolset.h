#pragma once

#include <array>
#include <functional>

#include <wx/filepicker.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The Settings dialog's additions: a line saying what the chosen bin folder
// holds of the toolset, and an optional manual folder for a toolset whose
// programs live where no doc folder sits beside them.
class SettingsToolset {
public:
    // The check lines go into binBox under the bin folder's picker; the
    // manual folder's row into the dialog's top sizer, at position
    // rowIndex. binPath reads the bin folder's picker as it stands.
    SettingsToolset(wxWindow* binBox, wxSizer* binBoxSizer, wxWindow* dialog, wxSizer* topSizer, std::size_t rowIndex,
                    std::function<wxString()> binPath);

    // Call when a picker changes; reads both pickers as they stand, wraps
    // the lines to the dialog's width and lets the dialog grow to show them.
    void Update();

    // The dialog keeps its width; it grows in height as far as its rows
    // need and no further.
    static void GrowToContent(wxWindow* dialog);

    wxDirPickerCtrl* ManualPicker() const { return m_manualPicker; }
    // The check's text, both lines, as they read unwrapped.
    wxString CheckText() const;
    // The two lines on the dialog, wrapped.
    wxStaticText* ProgramsLine() const { return m_lines[0]; }
    wxStaticText* ManualLine() const { return m_lines[1]; }

private:
    void ShowWrapped();

    wxWindow* m_dialog;
    std::function<wxString()> m_binPath;
    std::array<wxStaticText*, 2> m_lines{};
    std::array<wxString, 2> m_texts;
    wxDirPickerCtrl* m_manualPicker = nullptr;
};
