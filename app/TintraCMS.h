#pragma once

#include <wx/frame.h>

#include "app/app_settings.h"
#include "app/manual_folder.h"
#include "app/recent_folders.h"

class wxMenu;
class wxMenuEvent;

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
    // The working folder items of the "File" menu: after the tools' items.
    ID_OPEN_WORKING_FOLDER = 10051,
    ID_RECENT_WORKING_FOLDERS = 10052,
    ID_RECENT_FOLDER_FIRST = 10053,  // up to eight, newest first
    ID_RECENT_FOLDER_LAST = ID_RECENT_FOLDER_FIRST + int(RecentFolders::kMaximum) - 1,
};

// The main window: menus, the four workflow buttons, the single-tool
// dispatcher, and the application settings with the bin folder.
class TintraCMS : public wxFrame {
public:
    TintraCMS(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize,
              long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);

    // What a workflow button runs: its chain of tool dialogs.
    using Chain = void (*)(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder);

    const wxString& WorkingFolder() const { return m_workingFolder; }
    const wxString& BinFolder() const { return m_binFolder; }

    void LoadAppSettings();
    void SaveAppSettings();
    // The optional manual folder, kept in a file of its own.
    void LoadManualFolder();

    // Opens the tool dialog of a "Tintra" menu item on its own; items with no
    // dialog do nothing. Returns whether a dialog was shown.
    bool DispatchSingleTool(int menuId);

    // Works in the folder from now on as if the program had been started
    // there: its "tintracms.cfg" is read, or the bin folder asked for as on a
    // first start. Refused (false) while a tool dialog or chain is open, and
    // for a folder that does not exist, which is reported.
    bool SwitchWorkingFolder(const wxString& folder);
    // Whether the working folder may be switched now.
    bool CanSwitchWorkingFolder() const { return m_toolsOpen == 0; }
    // The "Recent Working Folders" submenu, as it stands.
    wxMenu* RecentFoldersMenu() const { return m_recentMenu; }
    // Fills it from the list file as it is now (done whenever "File" opens).
    void FillRecentFoldersMenu();

private:
    // Held while a tool dialog or chain is open: the working folder cannot
    // change under it.
    class ToolsOpen;

    void StartInWorkingFolder(const wxString& folder);
    void RememberWorkingFolder();
    void UpdateStatusLine();
    void OnOpenWorkingFolder(wxCommandEvent& event);
    void OnRecentFolder(wxCommandEvent& event);
    void OnMenuOpen(wxMenuEvent& event);

    void BuildMenus();
    void BuildButtons();
    void BuildStatusLine();
    // Takes a folder the user chose, unless the field cannot hold it whole.
    bool AcceptBinFolder(const wxString& folder);
    void AcceptManualFolder(const wxString& folder);

    // Runs a workflow button's chain as soon as the click has been handled.
    void StartChain(Chain chain);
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
    wxMenu* m_recentMenu = nullptr;
    std::vector<wxString> m_recentShown;  // the folders of the submenu's items
    int m_toolsOpen = 0;
    bool m_chainStarting = false;  // a workflow button's chain is about to start
};
