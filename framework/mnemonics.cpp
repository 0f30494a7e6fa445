/*
 * Hands out keys greedily in list order: ChooseKey looks for a position whose lowercased character
 * is not yet in the taken set, and WithMnemonics records that key before moving on. Reordering the
 * labels can therefore change which letters they get. VisibleText reverses the marking.
 */
#include "framework/mnemonics.h"

#include <cctype>
#include <set>

namespace {

// Keys are ASCII letters and digits, which every keyboard layout can type.
bool CanBeKey(wxUniChar c)
{
    // The ASCII test comes first so that the cast to unsigned char loses nothing.
    return c.IsAscii() && std::isalnum(static_cast<unsigned char>(c.GetValue()));
}

wxUniChar Key(wxUniChar c)
{
    return wxUniChar(std::tolower(static_cast<unsigned char>(c.GetValue())));
}

// Where the mnemonic goes: a word's first letter first, then any letter.
std::size_t ChooseKey(const wxString& text, const std::set<wxUniChar>& taken)
{
    for (std::size_t i = 0; i < text.length(); ++i) {
        const bool wordStart = i == 0 || !CanBeKey(text[i - 1]);
        if (wordStart && CanBeKey(text[i]) && !taken.count(Key(text[i])))
            return i;
    }
    // After "File" has taken 'f', "Find" has no free word start and gets 'i' here: "F&ind".
    for (std::size_t i = 0; i < text.length(); ++i)
        if (CanBeKey(text[i]) && !taken.count(Key(text[i])))
            return i;
    return wxString::npos;
}

}  // namespace

std::vector<wxString> WithMnemonics(const std::vector<wxString>& labels)
{
    std::set<wxUniChar> taken;
    std::vector<wxString> marked;
    for (const wxString& text : labels) {
        const std::size_t key = ChooseKey(text, taken);
        // Without a free key nothing is recorded, and npos matches no index below, so the label
        // stays unmarked.
        if (key != wxString::npos)
            taken.insert(Key(text[key]));
        wxString label;
        for (std::size_t i = 0; i < text.length(); ++i) {
            if (i == key)
                label += '&';
            label += text[i] == '&' ? wxString("&&") : wxString(text[i]);
        }
        marked.push_back(label);
    }
    return marked;
}

wxString VisibleText(const wxString& label)
{
    wxString text;
    for (std::size_t i = 0; i < label.length(); ++i) {
        // A lone '&' at the very end has nothing to mark and is kept as text.
        if (label[i] == '&' && i + 1 < label.length())
            ++i;  // "&&" shows one '&'; "&x" shows "x"
        text += label[i];
    }
    return text;
}
