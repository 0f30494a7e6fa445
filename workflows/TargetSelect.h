#pragma once

#include <array>

#include <wx/button.h>
#include <wx/dialog.h>

// "Profile Target Selection": where the Printers chain gets its measurement
// data from. Four large buttons, one above the other; the dialog ends with
// the identifier of the one pressed, or with 5101 for Escape and the close box.
class TargetSelect : public wxDialog {
public:
    static constexpr int kCreateTarget = 1010;
    static constexpr int kConvertColorBlind = 1011;
    static constexpr int kConvertKodak = 1012;
    static constexpr int kConvertLogo = 1013;

    static constexpr int kDialogId = 1010;
    static constexpr const char* kTitle = "Profile Target Selection";

    TargetSelect(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    // The four buttons in their order on the window.
    const std::array<wxButton*, 4>& Buttons() const { return m_buttons; }

private:
    void OnChoice(wxCommandEvent& event);

    std::array<wxButton*, 4> m_buttons{};
};
