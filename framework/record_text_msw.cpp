// Record texts on Windows: the ANSI code page, as the toolset's programs and
// earlier settings files keep them. Characters it has no byte for are found
// and refused rather than replaced by a look-alike or a question mark.
#include "framework/record_text.h"
#include "framework/record_text_platform.h"

#include <wx/msw/wrapwin.h>

namespace {

// Where the ANSI code page is UTF-8 (a Windows setting), every character
// has bytes; only a broken surrogate pair has none.
bool CodePageIsUtf8()
{
    return GetACP() == CP_UTF8;
}

// The bytes of the UTF-16 units, and whether any of them had none.
std::string Encode(const wchar_t* units, int count, bool& outside)
{
    outside = false;
    if (count == 0)
        return std::string();
    BOOL usedStandIn = FALSE;
    const DWORD flags = CodePageIsUtf8() ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL* standIn = CodePageIsUtf8() ? nullptr : &usedStandIn;
    const int length = WideCharToMultiByte(CP_ACP, flags, units, count, nullptr, 0, nullptr, standIn);
    std::string bytes(length > 0 ? length : 0, '\0');
    if (length > 0)
        WideCharToMultiByte(CP_ACP, flags, units, count, &bytes[0], length, nullptr, standIn);
    outside = usedStandIn != FALSE || (count > 0 && length <= 0);
    return bytes;
}

}  // namespace

std::string EncodeRecordText(const wxString& text)
{
    const std::wstring units = text.ToStdWstring();
    bool outside = false;
    return Encode(units.data(), static_cast<int>(units.size()), outside);
}

wxString DecodeRecordText(const std::string& bytes)
{
    if (bytes.empty())
        return wxString();
    const int count = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), count, nullptr, 0);
    std::wstring units(length > 0 ? length : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_ACP, 0, bytes.data(), count, &units[0], length);
    return wxString(units);
}

wxString CharactersOutsideCodePage(const wxString& text)
{
    const std::wstring units = text.ToStdWstring();
    bool outside = false;
    Encode(units.data(), static_cast<int>(units.size()), outside);
    if (!outside)
        return wxString();
    // Character by character, a surrogate pair taken whole.
    std::wstring found;
    for (std::size_t i = 0; i < units.size();) {
        const bool pair = IS_HIGH_SURROGATE(units[i]) && i + 1 < units.size() && IS_LOW_SURROGATE(units[i + 1]);
        const std::wstring character = units.substr(i, pair ? 2 : 1);
        i += character.size();
        Encode(character.data(), static_cast<int>(character.size()), outside);
        if (outside && found.find(character) == std::wstring::npos)
            found += character;
    }
    return wxString(found);
}

wxString CodePageName()
{
    return wxString::Format("code page %u", GetACP());
}
