#pragma once

// Reading the AT-SPI accessibility tree from another process, as a screen
// reader does: shared by the screen-reader tests and the Linux end-to-end
// driver.
#include <string>

#include <atspi/atspi.h>

// The text, freed; empty for none.
inline std::string Take(gchar* text)
{
    std::string taken = text ? text : "";
    g_free(text);
    return taken;
}

inline bool Has(AtspiAccessible* node, AtspiStateType state)
{
    AtspiStateSet* states = atspi_accessible_get_state_set(node);
    const bool has = states && atspi_state_set_contains(states, state);
    if (states)
        g_object_unref(states);
    return has;
}

// The first node at or below this one with that role and name, or nullptr;
// the caller unrefs it.
inline AtspiAccessible* Find(AtspiAccessible* node, AtspiRole role, const std::string& name, int depth = 0)
{
    if (!node || depth > 40)
        return nullptr;
    if (atspi_accessible_get_role(node, nullptr) == role && Take(atspi_accessible_get_name(node, nullptr)) == name)
        return static_cast<AtspiAccessible*>(g_object_ref(node));
    const int count = atspi_accessible_get_child_count(node, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, nullptr);
        AtspiAccessible* found = Find(child, role, name, depth + 1);
        if (child)
            g_object_unref(child);
        if (found)
            return found;
    }
    return nullptr;
}
