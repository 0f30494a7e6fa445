// Ports other than GTK: the toolkit's own accessibility objects where it has
// them (Windows), nothing where it has none.
#include <wx/access.h>

#include "framework/accessible_name.h"

#if wxUSE_ACCESSIBILITY

namespace {

class NamedAccessible : public wxWindowAccessible {
public:
    NamedAccessible(wxWindow* window, const wxString& name) : wxWindowAccessible(window), m_name(name) {}

    wxAccStatus GetName(int childId, wxString* name) override
    {
        if (childId != wxACC_SELF)
            return wxWindowAccessible::GetName(childId, name);
        *name = m_name;
        return wxACC_OK;
    }

private:
    wxString m_name;
};

}  // namespace

void SetAccessibleName(wxWindow& window, const wxString& name)
{
    window.SetAccessible(new NamedAccessible(&window, name));
}

#else

void SetAccessibleName(wxWindow&, const wxString&) {}

#endif
