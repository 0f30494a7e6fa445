/*
 * Builds a column of buttons from a table and ends the modal dialog with the identifier of the
 * pressed one, so the caller reads the choice straight from ShowModal. A table row supplies the
 * identifier, text and gap of its button, and one handler serves all four.
 */
#include "workflows/TargetSelect.h"

#include <wx/sizer.h>

#include "framework/cancel_keys.h"
#include "framework/mnemonics.h"
#include "framework/step_codes.h"

namespace {

struct Choice {
    int id;
    const char* label;
    int border;  // the wider gap sets the converters apart from creating a target
};

// Row order is the order on the window. The constructor loops over m_buttons, so four rows are
// needed, and a fifth would get no button until that array grows too.
const Choice kChoices[] = {
    {TargetSelect::kCreateTarget, "Create Target", 25},
    {TargetSelect::kConvertColorBlind, "Convert ColorBlind", 40},
    {TargetSelect::kConvertKodak, "Convert Kodak", 25},
    {TargetSelect::kConvertLogo, "Convert Logo/Xrite", 25},
};

}  // namespace

TargetSelect::TargetSelect(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog")
{
    std::vector<wxString> texts;
    for (const Choice& choice : kChoices)
        texts.push_back(choice.label);
    const std::vector<wxString> labels = WithMnemonics(texts);
    auto* column = new wxBoxSizer(wxVERTICAL);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Choice& choice = kChoices[i];
        m_buttons[i] =
            new wxButton(this, choice.id, labels[i], wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
        column->Add(m_buttons[i], 0, wxALIGN_CENTER | wxALL, choice.border);
    }
    SetSizer(column);
    Layout();
    column->Fit(this);

    for (wxButton* button : m_buttons)
        button->Bind(wxEVT_BUTTON, &TargetSelect::OnChoice, this);
    // No Cancel button: Escape needs handling of its own.
    EndWithCodeOnEscapeOrClose(*this, kCancelCode);
}

void TargetSelect::OnChoice(wxCommandEvent& event)
{
    // Pressing Convert Kodak, for instance, makes ShowModal return 1012.
    EndModal(event.GetId());
}
