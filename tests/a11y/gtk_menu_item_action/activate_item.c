/* The screen reader's part: finds the menu item named "Item" of the
 * application "menu_window" in the AT-SPI tree and does its action, as a
 * screen reader does when the user activates it. */
#include <atspi/atspi.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static AtspiAccessible* find(AtspiAccessible* node, const char* name, AtspiRole role)
{
    /* Errors are passed over as NULL throughout, so a node whose name cannot be read counts as no
       match and the search goes on. */
    gchar* own = atspi_accessible_get_name(node, NULL);
    const gboolean found = own && strcmp(own, name) == 0 && atspi_accessible_get_role(node, NULL) == role;
    g_free(own);
    /* The extra reference makes the result the caller's own, whichever level of the recursion
       found it. */
    if (found)
        return g_object_ref(node);
    const int count = atspi_accessible_get_child_count(node, NULL);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, NULL);
        AtspiAccessible* hit = child ? find(child, name, role) : NULL;
        /* Dropping the child before looking at the hit is fine even when both are the same object,
           since the hit carries its own reference. */
        if (child)
            g_object_unref(child);
        if (hit)
            return hit;
    }
    return NULL;
}

int main(void)
{
    atspi_init();
    /* The window may not be in the tree yet, so the search is repeated: 50 rounds with 200 ms
       between them wait about 10 seconds. */
    for (int attempt = 0; attempt < 50; ++attempt) {
        AtspiAccessible* desktop = atspi_get_desktop(0);
        const int count = atspi_accessible_get_child_count(desktop, NULL);
        for (int i = 0; i < count; ++i) {
            AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, NULL);
            gchar* name = app ? atspi_accessible_get_name(app, NULL) : NULL;
            AtspiAccessible* item =
                name && strcmp(name, "menu_window") == 0 ? find(app, "Item", ATSPI_ROLE_MENU_ITEM) : NULL;
            g_free(name);
            if (item) {
                AtspiAction* action = atspi_accessible_get_action_iface(item);
                /* Prints 1 when the action was done. The exit status only tells that the item was
                   found. */
                printf("action 0 (%s) done: %d\n", atspi_action_get_action_name(action, 0, NULL),
                       atspi_action_do_action(action, 0, NULL));
                return 0;
            }
            if (app)
                g_object_unref(app);
        }
        g_object_unref(desktop);
        usleep(200000);
    }
    printf("no item \"Item\" of an application \"menu_window\" found\n");
    return 1;
}
