#pragma once

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/html/helpwnd.h>
#include <wx/propgrid/propgrid.h>

// The common frame of every tool dialog: the option grid with its buttons on
// the left, the tool's manual on the right (hidden until asked for).
//
// Buttons end the dialog with the codes the workflow chains read: 1008 for
// "Ok"/"Next", 1009 for "Skip", 5101 for "Cancel", Escape and the close box.
class tintrabase : public wxDialog {
public:
    static constexpr int kDialogId = 1006;

    // okFlag non-zero labels the affirmative button "Ok", zero "Next";
    // skipFlag non-zero shows "Skip".
    tintrabase(wxWindow* parent, int okFlag, int skipFlag, wxWindowID id, const wxString& title,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER);

    virtual void OnButton(wxCommandEvent& event);
    virtual void LoadDoc();

    // -1 until a run has happened and when the program could not be started.
    int ExitStatus() const { return m_exitStatus; }

    wxPropertyGrid* Grid() const { return m_grid; }
    wxButton* CancelButton() const { return m_cancelButton; }
    wxButton* NextButton() const { return m_nextButton; }
    wxButton* SkipButton() const { return m_skipButton; }
    wxBitmapButton* DocToggleButton() const { return m_docToggleButton; }
    // Built on first use (the doc toggle, or a caller asking for it), with
    // the page LoadDoc found.
    wxHtmlHelpWindow* DocPane() const;

protected:
    // Shows the page in the doc pane if it exists; a missing page leaves the
    // pane empty and says nothing.
    void ShowManualPage(const wxString& binFolder, const wxString& pageName);
    void ApplyGridLook();

    int m_okFlag;
    int m_skipFlag;
    int m_exitStatus = -1;

private:
    void OnDocToggle(wxCommandEvent& event);

    wxPropertyGrid* m_grid = nullptr;
    wxButton* m_cancelButton = nullptr;
    wxButton* m_nextButton = nullptr;
    wxButton* m_skipButton = nullptr;
    wxBitmapButton* m_docToggleButton = nullptr;
    // The help window and its page cost more than the rest of the dialog
    // together, and most openings never show them.
    mutable wxHtmlHelpWindow* m_docPane = nullptr;
    wxString m_docPage;
};
