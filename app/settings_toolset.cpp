/*
 * Adds two check lines and a manual folder row to an existing dialog and keeps the lines current.
 * Update reads both folders, has the toolset described and stores the unwrapped text; ShowWrapped
 * then breaks it to the width at hand and grows the dialog. The lines stay blank until the first
 * Update.
 */
#include "app/settings_toolset.h"

#include "app/toolset_check.h"
#include "framework/text_wrap.h"
#include "framework/whole_path_picker.h"

SettingsToolset::SettingsToolset(wxWindow* binBox, wxSizer* binBoxSizer, wxWindow* dialog, wxSizer* topSizer,
                                 std::size_t rowIndex, std::function<wxString()> binPath)
    : m_dialog(dialog), m_binPath(std::move(binPath))
{
    // The dialog is narrow and the lines long (missing programs, folders):
    // they wrap, and the dialog grows to show them whole.
    auto* lines = new wxBoxSizer(wxVERTICAL);
    for (wxStaticText*& line : m_lines) {
        line = new wxStaticText(binBox, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, "toolsetCheck");
        lines->Add(line, 0, wxEXPAND);
    }
    binBoxSizer->Add(lines, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 20);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(dialog, wxID_ANY, wxGetTranslation("Manual folder (optional):")), 0,
             wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    m_manualPicker = new wxDirPickerCtrl(dialog, wxID_ANY, wxEmptyString, "Set Tintra Manual Folder", wxDefaultPosition,
                                         wxDefaultSize, wxDIRP_USE_TEXTCTRL, wxDefaultValidator, "manualpicker");
    ShowWholePath(*m_manualPicker, wxEmptyString);
    row->Add(m_manualPicker, 1, wxALIGN_CENTER_VERTICAL);
    // Rows from rowIndex on move down by one.
    topSizer->Insert(rowIndex, row, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    m_manualPicker->Bind(wxEVT_DIRPICKER_CHANGED, [this](wxFileDirPickerEvent& event) {
        // Lets other handlers of this event run too.
        event.Skip();
        Update();
    });
}

void SettingsToolset::Update()
{
    const wxString bin = m_binPath();
    const wxString text = DescribeToolset(bin, CheckToolset(bin, m_manualPicker->GetPath()));
    // The description has one line or two. Without a newline, BeforeFirst gives the whole text and
    // AfterFirst an empty one, which blanks the second line.
    m_texts = {text.BeforeFirst('\n'), text.AfterFirst('\n')};
    ShowWrapped();
}

void SettingsToolset::ShowWrapped()
{
    // Laid out first, so that each line has the width the dialog gives it.
    m_dialog->Layout();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        wxStaticText* line = m_lines[i];
        // Wrapped from the stored text, not from the label, so that old breaks do not remain when
        // the width changes.
        const wxString wrapped = WrapText(m_texts[i], line->GetSize().x,
                                          [line](const wxString& part) { return line->GetTextExtent(part).x; });
        if (line->GetLabel() != wrapped)
            line->SetLabel(wrapped);
    }
    // New line breaks change the height needed, so growing comes after the labels, and a second
    // layout places the rows in the new size.
    GrowToContent(m_dialog);
    m_dialog->Layout();
}

wxString SettingsToolset::CheckText() const
{
    return m_texts[1].empty() ? m_texts[0] : m_texts[0] + "\n" + m_texts[1];
}

void SettingsToolset::GrowToContent(wxWindow* dialog)
{
    const wxSize client = dialog->GetClientSize();
    const int needed = dialog->GetSizer()->GetMinSize().y;
    // With a client height of 300, a need of 340 grows it to 340, while a need of 280 leaves it
    // alone.
    if (needed > client.y)
        dialog->SetClientSize(client.x, needed);
}
