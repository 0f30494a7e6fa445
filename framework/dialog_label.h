#pragma once

#include <wx/string.h>

// The label of a button that opens a dialog before it acts: the text
// followed by an ellipsis, as desktop guidelines have it ("Open…").
inline wxString OpensADialog(const char* text)
{
    return wxString::FromUTF8(text) + wxString::FromUTF8("\xE2\x80\xA6");
}
