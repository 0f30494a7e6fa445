#pragma once

#include <wx/frame.h>

#include "app/app_settings.h"
#include "app/manual_folder.h"

// Identifiers of the main window and its controls.
enum MainWindowId {
    ID_MAIN_WINDOW = 10000,
    ID_DISPLAYS = 10001,
    ID_SCANNERS = 10002,
    ID_PRINTERS = 10003,
    ID_LINK = 10004,
    ID_BUTTON_PANEL = 10005,
    ID_SETTINGS = 10006,
    ID_MAIN_UTILITIES = 10007,
    ID_COLOR_UTILITIES = 10008,
    ID_VIEW_UTILITIES = 10009,
    ID_DIAGNOSTIC_UTILITIES = 10010,
    ID_MISC_UTILITIES = 10011,
    ID_SETTINGS_DIALOG = 10008,
    ID_ABOUT_DIALOG = 10010,
    ID_SETTINGS_PICKER = 10009,
};

// The main window: menus, the four workflow buttons, the single-tool
// dispatcher, and the application settings with the bin folder.
class TintraCMS : public wxFrame {
public:
    TintraCMS(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize,
              long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);

    const wxString& WorkingFolder() const { return m_workingFolder; }
    const wxString& BinFolder() const { return m_binFolder; }

    void LoadAppSettings();
    void SaveAppSettings();
    // The optional manual folder, kept in a file of its own.
    void LoadManualFolder();

    // Opens the tool dialog of a "Tintra" menu item on its own; items with no
    // dialog do nothing. Returns whether a dialog was shown.
    bool DispatchSingleTool(int menuId);

private:
    void BuildMenus();
    void BuildButtons();
    // Takes a folder the user chose, unless the field cannot hold it whole.
    bool AcceptBinFolder(const wxString& folder);
    void AcceptManualFolder(const wxString& folder);

    void OnDisplays(wxCommandEvent& event);
    void OnScanners(wxCommandEvent& event);
    void OnPrinters(wxCommandEvent& event);
    void OnLink(wxCommandEvent& event);
    void OnSettings(wxCommandEvent& event);
    void OnExit(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnSingleTool(wxCommandEvent& event);

    wxString m_workingFolder;
    AppSettings m_appSettings;
    // The bin folder as the tool dialogs read it, kept equal to the record.
    wxString m_binFolder;
    ManualFolderSettings m_manualFolder{wxString()};
};
