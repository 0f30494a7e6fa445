#pragma once

#include <vector>

#include <wx/string.h>

// The labels of one menu or menu bar with a keyboard mnemonic each, their
// visible texts unchanged: "File" becomes "&File". Each label takes the first
// letter of one of its words that no label before it took, else any letter or
// digit not yet taken, else none. An '&' of the text itself is doubled, so
// that it shows as written.
std::vector<wxString> WithMnemonics(const std::vector<wxString>& labels);

// The text a label with mnemonics shows.
wxString VisibleText(const wxString& label);
