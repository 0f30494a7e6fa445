#pragma once

#include <wx/dialog.h>

// The About box: our logo, the program's name and version, and the credits.
class About : public wxDialog {
public:
    About(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
          const wxSize& size = wxDefaultSize,
          long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

private:
    void OnOk(wxCommandEvent& event);
};
