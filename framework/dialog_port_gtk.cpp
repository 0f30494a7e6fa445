// The GTK port's dialogs.
#include <gtk/gtk.h>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "framework/dialog_port.h"

namespace {

// The caption of the message box being shown, from the moment it is asked to
// show until its window exists.
wxString g_pendingCaption;
bool g_captionPending = false;

// Notes the caption of every message box as it is asked to show.
class CaptionNote : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialog) override
    {
        if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
            g_pendingCaption = box->GetCaption();
            g_captionPending = true;
        }
        return wxID_NONE;
    }
    // A box answered without being shown leaves no caption for the next one.
    void Exit(wxDialog*) override { g_captionPending = false; }
};

// The port gives the message window no title when the caption is the
// toolkit's default one; the title is set before the window is mapped, so
// it shows at once.
gboolean GiveMessageDialogItsCaption(GSignalInvocationHint*, guint, const GValue* parameters, gpointer)
{
    GObject* object = static_cast<GObject*>(g_value_get_object(&parameters[0]));
    if (g_captionPending && GTK_IS_MESSAGE_DIALOG(object)) {
        g_captionPending = false;
        gtk_window_set_title(GTK_WINDOW(object), g_pendingCaption.utf8_str());
    }
    return TRUE;  // stay installed
}

// The dialog's own question about replacing a file, for names that keep
// the name typed; a name without an extension is completed and asked about
// by the caller.
GtkFileChooserConfirmation AskOnlyAboutNamesWithExtension(GtkFileChooser* chooser, gpointer)
{
    gchar* name = gtk_file_chooser_get_filename(chooser);
    const bool hasExtension = name && wxFileName(wxString(name, *wxConvFileName)).HasExt();
    g_free(name);
    return hasExtension ? GTK_FILE_CHOOSER_CONFIRMATION_CONFIRM : GTK_FILE_CHOOSER_CONFIRMATION_ACCEPT_FILENAME;
}

}  // namespace

void ShowMessageBoxCaptions()
{
    static CaptionNote* note = nullptr;
    if (note)
        return;
    note = new CaptionNote;  // lives as long as the program
    note->Register();
    g_signal_add_emission_hook(g_signal_lookup("realize", GTK_TYPE_WIDGET), 0, GiveMessageDialogItsCaption, nullptr,
                               nullptr);
}

bool SaveDialogCompletesNames(wxFileDialog& dialog)
{
    auto* widget = static_cast<GtkWidget*>(dialog.GetHandle());
    if (widget && GTK_IS_FILE_CHOOSER(widget))
        g_signal_connect(widget, "confirm-overwrite", G_CALLBACK(AskOnlyAboutNamesWithExtension), nullptr);
    return false;
}
