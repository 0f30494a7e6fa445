/* A GTK 3 window with one menu and one item, and nothing else: no
 * wxWidgets, no code of this program. Activating the item through AT-SPI
 * (activate_item.c) makes GTK log the criticals by itself. */
#include <gtk/gtk.h>

static void on_activate(GtkMenuItem* item, gpointer data)
{
    g_print("item activated\n");
}

int main(int argc, char** argv)
{
    gtk_init(&argc, &argv);
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* bar = gtk_menu_bar_new();
    GtkWidget* file = gtk_menu_item_new_with_label("File");
    GtkWidget* menu = gtk_menu_new();
    GtkWidget* item = gtk_menu_item_new_with_label("Item");
    g_signal_connect(item, "activate", G_CALLBACK(on_activate), NULL);
    gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    gtk_menu_item_set_submenu(GTK_MENU_ITEM(file), menu);
    gtk_menu_shell_append(GTK_MENU_SHELL(bar), file);
    gtk_container_add(GTK_CONTAINER(window), bar);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
