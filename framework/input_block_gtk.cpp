// GTK port: a grab on an invisible widget of our own. GTK then hands every
// pointer and key event meant for the other windows (and their close boxes)
// to that widget, which ignores them. Disabling the windows instead changes
// the state of every widget they hold, and GTK restyles and redraws all of
// them twice a run, which cost more than starting the program.
#include <gtk/gtk.h>

#include "framework/input_block.h"

namespace {

// Made once and kept: making an invisible widget creates a window on the
// display, a round trip per run otherwise.
GtkWidget* Catcher()
{
    static GtkWidget* const catcher = [] {
        GtkWidget* widget = gtk_invisible_new();
        g_object_ref_sink(widget);
        gtk_widget_show(widget);
        return widget;
    }();
    return catcher;
}

}  // namespace

InputBlock::InputBlock() : m_state(Catcher())
{
    gtk_grab_add(static_cast<GtkWidget*>(m_state));
}

InputBlock::~InputBlock()
{
    gtk_grab_remove(static_cast<GtkWidget*>(m_state));
}
