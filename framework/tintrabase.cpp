/*
 * Builds the frame shared by the tool dialogs: a grid above a row of buttons, and beside them a
 * manual pane created on demand. Clicks on Cancel, Next and Skip go through the virtual OnButton,
 * so a derived dialog decides what they do, while the manual button is handled here. The page path
 * and the pane can arrive in either order: ShowManualPage stores the path, and DocPane loads it
 * when it creates the pane.
 */
#include "framework/tintrabase.h"

#include <wx/html/htmlwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "framework/click_guard.h"
#include "framework/doc_path.h"
#include "framework/doc_toggle.h"
#include "framework/help_keys.h"
#include "framework/row_edit.h"
#include "framework/step_codes.h"
#include "framework/tool_grid.h"
#include "resources/pictures.h"

tintrabase::tintrabase(wxWindow* parent, int okFlag, int skipFlag, wxWindowID id, const wxString& title,
                       const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog"), m_okFlag(okFlag), m_skipFlag(skipFlag)
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);

    m_grid = new ToolGrid(this);
    m_grid->SetMinSize(wxSize(500, 500));
    left->Add(m_grid, 1, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // Mnemonics for Alt and a letter; the texts show as before.
    m_cancelButton =
        new wxButton(this, wxID_CANCEL, "&Cancel", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
    buttons->Add(m_cancelButton, 0, wxALL, 5);
    m_docToggleButton = new wxBitmapButton(this, wxID_ANY, PictureBundle("doc.xpm"), wxDefaultPosition, wxDefaultSize,
                                           wxBORDER_SIMPLE, wxDefaultValidator, "button");
    buttons->Add(m_docToggleButton, 0, wxALL, 5);
    DescribeDocToggle(*m_docToggleButton);
    buttons->Add(0, 0, 1, wxEXPAND | wxALL, 20);
    // The button's id doubles as the dialog's result: ToolDialog passes the id of the clicked
    // button to Perform and then to EndModal.
    m_nextButton = new wxButton(this, kNextCode, okFlag ? "&Ok" : "&Next", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    buttons->Add(m_nextButton, 0, wxALL, 5);
    m_skipButton =
        new wxButton(this, kSkipCode, "&Skip", wxDefaultPosition, wxSize(70, -1), 0, wxDefaultValidator, "button");
    buttons->Add(m_skipButton, 0, wxALL, 5);

    left->Add(buttons, 0, wxEXPAND | wxALL, 5);
    top->Add(left, 1, wxEXPAND | wxALL, 5);

    // The doc pane joins the top sizer, hidden, when first asked for.

    SetSizer(top);
    Layout();
    top->Fit(this);

    // Fit has already counted the Skip button, so hiding it here does not narrow the dialog; a
    // later Fit leaves it out.
    if (!skipFlag)
        m_skipButton->Hide();

    for (wxButton* button : {m_cancelButton, m_nextButton, m_skipButton})
        button->Bind(wxEVT_BUTTON, &tintrabase::OnButton, this);
    m_docToggleButton->Bind(wxEVT_BUTTON, &tintrabase::OnDocToggle, this);
    // The next step of a chain opens under the pointer: the second click of a
    // double-click on "Next" must not press a button of a step not yet seen.
    IgnoreEarlyClicks(*this, {m_cancelButton, m_docToggleButton, m_nextButton, m_skipButton});
    EscapeEndsAnEditBeforeTheDialog(*this, *m_grid);
}

// Skipping leaves the click to wxDialog's own handling. ToolDialog's override ends the dialog
// itself instead.
void tintrabase::OnButton(wxCommandEvent& event)
{
    event.Skip();
}

void tintrabase::LoadDoc() {}

void tintrabase::ShowManualPage(const wxString& binFolder, const wxString& pageName)
{
    const wxFileName page = ManualPagePath(binFolder, pageName);
    // Returning here keeps the path of a page found earlier.
    if (!page.FileExists())
        return;
    m_docPage = page.GetFullPath();
    if (m_docPane)
        m_docPane->GetHtmlWindow()->LoadFile(page);
}

wxHtmlHelpWindow* tintrabase::DocPane() const
{
    if (!m_docPane) {
        // The method is const for its callers, yet the pane needs the dialog as its parent, which
        // also destroys it. The pane is hidden before it joins the sizer, so calling this alone
        // does not change the layout.
        auto* self = const_cast<tintrabase*>(this);
        m_docPane = new wxHtmlHelpWindow(self, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                         wxTAB_TRAVERSAL | wxNO_BORDER, wxHF_PRINT | wxHF_FLAT_TOOLBAR);
        AddHelpKeys(*m_docPane, true);
        m_docPane->Hide();
        self->GetSizer()->Add(m_docPane, 1, wxEXPAND | wxALL, 5);
        if (!m_docPage.empty())
            m_docPane->GetHtmlWindow()->LoadFile(wxFileName(m_docPage));
    }
    return m_docPane;
}

void tintrabase::ApplyGridLook()
{
    m_grid->SetMarginColour(*wxWHITE);
    m_grid->SetCaptionBackgroundColour(*wxWHITE);
    // Cell text and background are both fixed, so their contrast does not depend on the theme.
    m_grid->SetCellBackgroundColour(wxColour(241, 239, 226));
    m_grid->SetCellTextColour(wxColour(113, 111, 100));
    m_grid->SetLineColour(wxColour(212, 208, 200));
    // The captions' background is white whatever the theme: a dark theme's
    // light caption text would vanish on it.
    if (wxSystemSettings::GetAppearance().IsUsingDarkBackground())
        m_grid->SetCaptionTextColour(wxColour(113, 111, 100));
}

void tintrabase::OnDocToggle(wxCommandEvent&)
{
    // Taken before the pane shows and Fit resizes the dialog, so the splitter goes to the middle
    // of the grid's earlier width: 500 gives 250.
    const int gridWidth = m_grid->GetClientSize().x;
    wxHtmlHelpWindow* pane = DocPane();
    pane->Show(!pane->IsShown());
    Layout();
    GetSizer()->Fit(this);
    m_grid->SetSplitterPosition(gridWidth / 2);
}
