// GTK port: the name goes to the widget's ATK object, which the
// accessibility bridge shows in the AT-SPI tree.
#include <gtk/gtk.h>

#include "framework/accessible_name.h"

void SetAccessibleName(wxWindow& window, const wxString& name)
{
    GtkWidget* widget = window.GetHandle();
    if (!widget)
        return;
    if (AtkObject* accessible = gtk_widget_get_accessible(widget))
        atk_object_set_name(accessible, name.utf8_str());
}
