#include "app/Settings.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/TintraCMS.h"
#include "framework/cancel_keys.h"
#include "framework/whole_path_picker.h"

namespace {

// The toolkit's generic picker on every port: a text field and a "Browse"
// button. (The GTK port would otherwise put its own folder button there.)
class GenericDirPicker : public wxDirPickerCtrl {
protected:
    wxFileDirPickerWidgetBase* CreatePicker(wxWindow* parent, const wxString& path, const wxString& message,
                                            const wxString&) override
    {
        // "Browse", with a mnemonic.
        return new wxGenericDirButton(parent, wxID_ANY, "&" + wxGetTranslation(wxDirPickerWidgetLabel), path, message,
                                      wxDefaultPosition, wxDefaultSize, GetPickerStyle(GetWindowStyle()));
    }
};

}  // namespace

Settings::Settings(const wxString& binFolder, wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& pos, const wxSize& size, long style)
    : m_path(binFolder)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    Create(parent, id, title, pos, size, style, "dialog");

    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* box = new wxStaticBox(this, wxID_ANY, wxGetTranslation("Tintra Bin Folder"), wxDefaultPosition, wxDefaultSize,
                                0, "groupBox");
    auto* boxSizer = new wxStaticBoxSizer(box, wxVERTICAL);
    top->Add(boxSizer, 0, wxEXPAND | wxALL, 5);

    // Made in two steps so that the picker's own part is the generic one.
    m_picker = new GenericDirPicker;
    m_picker->Create(box, ID_SETTINGS_PICKER, m_path, "Set Tintra Bin Folder", wxDefaultPosition,
                     wxSize(ConvertDialogToPixels(wxSize(250, 0)).x, -1), wxDIRP_USE_TEXTCTRL | wxDIRP_DIR_MUST_EXIST,
                     wxDefaultValidator, "dirpicker");
    ShowWholePath(*m_picker, m_path);
    boxSizer->Add(m_picker, 0, wxEXPAND | wxALL, 20);

    auto* ok = new wxButton(this, wxID_OK, wxGetTranslation("&OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    top->Add(ok, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 20);
    ok->Bind(wxEVT_BUTTON, &Settings::OnOk, this);
    // Enter in a folder's field presses "OK", as in any dialog with one button.
    ok->SetDefault();

    // What the chosen folder holds, shown before "OK"; the manual folder.
    m_toolset = std::make_unique<SettingsToolset>(box, boxSizer, this, top, 1, [this] { return m_picker->GetPath(); });
    m_picker->Bind(wxEVT_DIRPICKER_CHANGED, [this](wxFileDirPickerEvent& event) {
        event.Skip();
        m_toolset->Update();
    });
    m_toolset->Update();

    // Backing out keeps the bin folder as it was, whatever was typed.
    EndWithCodeOnEscapeOrClose(*this, wxID_CANCEL);
    CentreOnParent(wxBOTH);
}

void Settings::SetManualFolder(const wxString& folder)
{
    m_manualFolder = folder;
    m_toolset->ManualPicker()->SetPath(folder);
    m_toolset->Update();
}

void Settings::OnOk(wxCommandEvent&)
{
    // The folder must exist: a typed path that names none is not taken, and
    // the bin folder stays as it was.
    const wxString picked = m_picker->GetPath();
    if (wxDirExists(picked))
        m_path = picked;
    m_manualFolder = m_toolset->ManualPicker()->GetPath();
    EndModal(wxID_OK);
}
