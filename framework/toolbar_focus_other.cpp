// Other ports: tools take no keyboard focus of their own.
#include "framework/toolbar_focus.h"

int FocusedToolPosition(wxToolBar&)
{
    return -1;
}

bool FocusToolAt(wxToolBar&, int)
{
    return false;
}
