// What message boxes show: their captions, also on ports that would leave one
// out, and the program's name on the toolkit's own error boxes.
#include <string>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "support/gui_test_support.h"

namespace {

class ExpectTitle : public wxExpectModalBase<wxMessageDialog, ExpectTitle> {
public:
    explicit ExpectTitle(const wxString& title) : m_title(title) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetTitle(), m_title);
        return wxID_OK;
    }

private:
    wxString m_title;
};

}  // namespace

TEST(MessageBoxes, TheToolkitsErrorBoxesAreTitledWithTheProgramsName)
{
    wxLogGui boxes;
    wxLog* previous = wxLog::SetActiveTarget(&boxes);
    wxLogError("The settings could not be saved.");
    {
        wxTEST_DIALOG(wxLog::FlushActive(), ExpectTitle("Tintra CMS GUI Error"));
    }
    wxLog::SetActiveTarget(previous);
}

#ifdef __WXGTK__
namespace {

// Reads the title of the GTK message dialog once it is on the screen, then
// answers it.
gboolean AnswerMessageDialog(gpointer data)
{
    auto* seen = static_cast<std::string*>(data);
    GtkWidget* found = ShownGtkMessageDialog();
    if (!found)
        return G_SOURCE_CONTINUE;
    const char* title = gtk_window_get_title(GTK_WINDOW(found));
    *seen = title ? title : "(no title)";
    gtk_dialog_response(GTK_DIALOG(found), GTK_RESPONSE_OK);
    return G_SOURCE_REMOVE;
}

}  // namespace

TEST(MessageBoxes, ShowTheirCaptionAsGivenAlsoTheToolkitsDefaultOne)
{
    for (const char* caption : {"Message", "Rename Error", "Tintra CMS GUI Error"}) {
        std::string seen = "(no dialog shown)";
        RealModal modal;
        g_timeout_add(10, AnswerMessageDialog, &seen);
        wxMessageBox("There is a problem finding Tintra bin folder or dispcal", caption, wxOK | wxCENTRE);
        g_source_remove_by_user_data(&seen);
        EXPECT_EQ(seen, caption);
    }
}
#endif
