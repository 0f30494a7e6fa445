#include "app/settings_toolset.h"

#include "app/toolset_check.h"

SettingsToolset::SettingsToolset(wxWindow* binBox, wxSizer* binBoxSizer, wxWindow* dialog, wxSizer* topSizer,
                                 std::size_t rowIndex, std::function<wxString()> binPath)
    : m_binPath(std::move(binPath))
{
    // Ends are cut off in the fixed-width dialog; the tool tips have them whole.
    auto* lines = new wxBoxSizer(wxVERTICAL);
    for (wxStaticText** line : {&m_programsLine, &m_manualLine}) {
        *line = new wxStaticText(binBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_ELLIPSIZE_END,
                                 "toolsetCheck");
        lines->Add(*line, 0, wxEXPAND);
    }
    binBoxSizer->Add(lines, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 20);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(dialog, wxID_ANY, wxGetTranslation("Manual folder (optional):")), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_manualPicker = new wxDirPickerCtrl(dialog, wxID_ANY, wxEmptyString, "Set Tintra Manual Folder", wxDefaultPosition,
                                         wxDefaultSize, wxDIRP_USE_TEXTCTRL, wxDefaultValidator, "manualpicker");
    row->Add(m_manualPicker, 1, wxALIGN_CENTER_VERTICAL);
    topSizer->Insert(rowIndex, row, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    m_manualPicker->Bind(wxEVT_DIRPICKER_CHANGED, [this](wxFileDirPickerEvent& event) {
        event.Skip();
        Update();
    });
}

void SettingsToolset::Update()
{
    const wxString bin = m_binPath();
    const wxString text = DescribeToolset(bin, CheckToolset(bin, m_manualPicker->GetPath()));
    const wxString parts[] = {text.BeforeFirst('\n'), text.AfterFirst('\n')};
    wxStaticText* lines[] = {m_programsLine, m_manualLine};
    for (int i = 0; i < 2; ++i) {
        wxStaticText* line = lines[i];
        if (line->GetLabel() != parts[i]) {
            line->SetLabel(parts[i]);
            line->SetToolTip(parts[i]);
        }
    }
}

wxString SettingsToolset::CheckText() const
{
    const wxString manual = m_manualLine->GetLabel();
    return manual.empty() ? m_programsLine->GetLabel() : m_programsLine->GetLabel() + "\n" + manual;
}

void SettingsToolset::GrowToContent(wxWindow* dialog)
{
    const wxSize client = dialog->GetClientSize();
    const int needed = dialog->GetSizer()->GetMinSize().y;
    if (needed > client.y)
        dialog->SetClientSize(client.x, needed);
}
