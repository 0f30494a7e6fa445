// GTK port: a toolbar's tools are GtkToolButtons, each holding a button that
// can take the focus, though GTK's toolbar never gives it by Tab.
#include <gtk/gtk.h>

#include "framework/toolbar_focus.h"

namespace {

GtkToolbar* FindToolbar(GtkWidget* widget)
{
    if (GTK_IS_TOOLBAR(widget))
        return GTK_TOOLBAR(widget);
    GtkToolbar* found = nullptr;
    if (GTK_IS_CONTAINER(widget)) {
        GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList* child = children; child && !found; child = child->next)
            found = FindToolbar(GTK_WIDGET(child->data));
        g_list_free(children);
    }
    return found;
}

// The button inside the tool at the position, or nullptr.
GtkWidget* ToolButtonAt(wxToolBar& toolbar, int position)
{
    GtkToolbar* gtkToolbar = FindToolbar(toolbar.GetHandle());
    if (!gtkToolbar || position < 0 || position >= gtk_toolbar_get_n_items(gtkToolbar))
        return nullptr;
    GtkToolItem* item = gtk_toolbar_get_nth_item(gtkToolbar, position);
    if (!GTK_IS_TOOL_BUTTON(item))
        return nullptr;
    return gtk_bin_get_child(GTK_BIN(item));
}

}  // namespace

int FocusedToolPosition(wxToolBar& toolbar)
{
    GtkToolbar* gtkToolbar = FindToolbar(toolbar.GetHandle());
    if (!gtkToolbar)
        return -1;
    for (int i = 0; i < gtk_toolbar_get_n_items(gtkToolbar); ++i) {
        GtkWidget* button = ToolButtonAt(toolbar, i);
        if (button && gtk_widget_is_focus(button))
            return i;
    }
    return -1;
}

bool FocusToolAt(wxToolBar& toolbar, int position)
{
    GtkWidget* button = ToolButtonAt(toolbar, position);
    if (!button || !gtk_widget_is_sensitive(button))
        return false;
    gtk_widget_set_can_focus(button, TRUE);
    gtk_widget_grab_focus(button);
    if (GtkWidget* window = gtk_widget_get_toplevel(button); GTK_IS_WINDOW(window))
        gtk_window_set_focus_visible(GTK_WINDOW(window), TRUE);
    return gtk_widget_is_focus(button);
}
