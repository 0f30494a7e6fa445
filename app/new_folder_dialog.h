#pragma once

#include <wx/dialog.h>

class wxButton;
class wxStaticText;
class wxTextCtrl;

// Asked when the desktop's menu starts the program and no working folder is
// known yet: a new folder for the job, named by the user, in the documents
// folder (or another folder the user browses to). Nothing is written
// anywhere unless the user presses "Create".
class NewFolderDialog : public wxDialog {
public:
    NewFolderDialog(wxWindow* parent, const wxString& parentFolder);

    // The folder made (or found) by "Create".
    const wxString& Folder() const { return m_folder; }

    wxTextCtrl* NameField() const { return m_name; }
    wxButton* CreateButton() const { return m_create; }
    wxButton* BrowseButton() const { return m_browse; }
    const wxString& ParentFolder() const { return m_parent; }
    // Why the name typed cannot be used, or empty.
    wxString Problem() const;

    // Makes the folder and ends the dialog, or says why it cannot.
    bool TryCreate();

private:
    void ShowParent();
    void ChooseParent();

    wxString m_parent;
    wxString m_folder;
    wxTextCtrl* m_name = nullptr;
    wxStaticText* m_parentLine = nullptr;
    wxStaticText* m_problem = nullptr;
    wxButton* m_browse = nullptr;
    wxButton* m_create = nullptr;
};

// Changes into the folder the desktop's menu start works in: the newest
// remembered working folder that exists, else a new one the user names.
// False when the user declined: the program then ends, having written nothing.
bool EnterWorkingFolderFromMenu();
