#pragma once

#include <wx/string.h>
#include <wx/window.h>

// Gives a control the name a screen reader announces, for controls that show
// a picture and no text of their own. The platform file says how.
void SetAccessibleName(wxWindow& window, const wxString& name);
