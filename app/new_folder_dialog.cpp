/*
 * Settles the working folder for a menu start, asking the user only when no remembered folder can
 * be entered. The dialog keeps the parent folder and the typed name apart and joins them when
 * "Create" is pressed. Problem is the one test of the name: it feeds the message line on each edit
 * and each change of parent, and guards TryCreate. The process changes directory only after the
 * dialog has closed with OK.
 */
#include "app/new_folder_dialog.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/menu_start.h"
#include "app/recent_folders.h"
#include "app/status_line.h"
#include "app/user_folders.h"
#include "resources/pictures.h"

NewFolderDialog::NewFolderDialog(wxWindow* parent, const wxString& parentFolder)
    : wxDialog(parent, wxID_ANY, wxGetTranslation("New Working Folder"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_parent(parentFolder)
{
    // Shown before the main window, with no parent to take the icon from.
    SetIcons(ProgramIcons());
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new wxStaticText(this, wxID_ANY,
                              wxGetTranslation("Tintra CMS GUI keeps the settings and the results of each job in a "
                                               "working folder of its own.\nName a new folder for this job:")),
             0, wxALL, 10);
    m_name = new wxTextCtrl(this, wxID_ANY, ProposedJobFolderName(m_parent));
    // Room for about fifty characters of average width; -1 leaves the height to the toolkit.
    m_name->SetMinSize(wxSize(m_name->GetCharWidth() * 50, -1));
    top->Add(m_name, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* where = new wxBoxSizer(wxHORIZONTAL);
    m_parentLine = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                    wxST_ELLIPSIZE_MIDDLE | wxST_NO_AUTORESIZE);
    where->Add(m_parentLine, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    m_browse = new wxButton(this, wxID_ANY, wxGetTranslation(wxString::FromUTF8("&Browse\xE2\x80\xA6")));
    where->Add(m_browse, 0);
    top->Add(where, 0, wxEXPAND | wxALL, 10);

    m_problem = new wxStaticText(this, wxID_ANY, wxString());
    top->Add(m_problem, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_CANCEL, wxGetTranslation("&Cancel")));
    m_create = new wxButton(this, wxID_OK, wxGetTranslation("C&reate"));
    m_create->SetDefault();
    buttons->AddButton(m_create);
    buttons->Realize();
    top->Add(buttons, 0, wxEXPAND | wxALL, 10);

    // Fills the parent line and the message line, so it has to follow the creation of the name
    // field and both labels, and it precedes the fit so that their texts count in the size.
    ShowParent();
    SetSizerAndFit(top);
    CentreOnScreen(wxBOTH);

    // With the proposal selected, the first key typed replaces it.
    m_name->SelectAll();
    m_name->SetFocus();
    m_name->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_problem->SetLabel(Problem()); });
    m_browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseParent(); });
    // The handler does not skip the event, so the dialog's own handling of wxID_OK does not run.
    // The dialog therefore stays open when TryCreate fails and closes through its EndModal.
    m_create->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryCreate(); });
}

wxString NewFolderDialog::Problem() const
{
    return WhyNotAFolderName(m_parent, m_name->GetValue());
}

void NewFolderDialog::ShowParent()
{
    const wxString shown = ShownFolder(m_parent, wxGetHomeDir());
    m_parentLine->SetLabel(wxString::Format(wxGetTranslation("in %s"), shown));
    // The label may be shortened in the middle to fit; the tooltip carries the full path.
    m_parentLine->SetToolTip(m_parent);
    m_problem->SetLabel(Problem());
}

void NewFolderDialog::ChooseParent()
{
    wxDirDialog chooser(this, wxGetTranslation("Where the New Folder Goes"), m_parent, wxDD_DEFAULT_STYLE);
    if (chooser.ShowModal() != wxID_OK)
        return;
    // The typed name is kept, but it is judged anew against the new parent: a name that was free
    // before may belong to a file there.
    m_parent = chooser.GetPath();
    ShowParent();
}

bool NewFolderDialog::TryCreate()
{
    // Tested again because a bad name only shows a message and leaves the button enabled.
    const wxString problem = Problem();
    if (!problem.empty()) {
        m_problem->SetLabel(problem);
        m_name->SetFocus();
        return false;
    }
    const wxString folder = wxFileName(m_parent, m_name->GetValue()).GetFullPath();
    bool made;
    {
        wxLogNull quiet;  // said below, once
        // A folder that exists already counts as made. The full flag also makes missing parent
        // folders.
        made = wxDirExists(folder) || wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    if (!made) {
        m_problem->SetLabel(wxString::Format(wxGetTranslation("The folder cannot be made here: %s"),
                                             wxSysErrorMsgStr(wxSysErrorCode())));
        return false;
    }
    // Set on success alone, so Folder() stays empty after a cancel.
    m_folder = folder;
    EndModal(wxID_OK);
    return true;
}

bool EnterWorkingFolderFromMenu()
{
    // A remembered folder may exist and still refuse entry; the question is then asked as if none
    // were known.
    const wxString recent = RecentFolders::Load(UserRecentFoldersFile()).NewestExisting();
    if (!recent.empty() && wxSetWorkingDirectory(recent))
        return true;
    NewFolderDialog dialog(nullptr, UserDocumentsFolder());
    return dialog.ShowModal() == wxID_OK && wxSetWorkingDirectory(dialog.Folder());
}
