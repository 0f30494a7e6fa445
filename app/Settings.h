#pragma once

#include <memory>

#include <wx/dialog.h>
#include <wx/filepicker.h>

#include "app/settings_toolset.h"

// "File" / "Settings": the bin folder, chosen with a directory picker.
class Settings : public wxDialog {
public:
    Settings(const wxString& binFolder, wxWindow* parent, wxWindowID id, const wxString& title,
             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 200),
             long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    // The picker's path after "OK" when it names an existing folder; the bin
    // folder it was opened with otherwise, and after the close box or Escape.
    const wxString& Path() const { return m_path; }
    wxDirPickerCtrl* Picker() const { return m_picker; }

    // The optional manual folder (empty: none), taken from its picker on
    // "OK" like the bin folder, but an emptied picker is taken: it unsets it.
    void SetManualFolder(const wxString& folder);
    const wxString& ManualFolder() const { return m_manualFolder; }
    SettingsToolset& Toolset() const { return *m_toolset; }

private:
    void OnOk(wxCommandEvent& event);

    wxString m_path;
    wxDirPickerCtrl* m_picker = nullptr;
    wxString m_manualFolder;
    std::unique_ptr<SettingsToolset> m_toolset;
};
