/*
 * Gives the button a full-sentence tool tip but a one-word accessible name.
 */
#include "framework/doc_toggle.h"

#include "framework/accessible_name.h"

void DescribeDocToggle(wxWindow& button)
{
    button.SetToolTip("Show or hide the manual");
    SetAccessibleName(button, "Manual");
}
