#include "framework/record_text.h"

#include <wx/strconv.h>

namespace {

// Windows keeps 8-bit texts in the ANSI code page. The other systems this
// program runs on use UTF-8, where a name may still hold bytes that are not
// UTF-8 (a folder made under another code page): each such byte becomes a
// private-use character and turns back into the same byte, which is also how
// the toolkit turns file names into strings and back, so the text names the
// same file on disk and is written back unchanged.
const wxMBConv& SystemCodePage()
{
#ifdef __WINDOWS__
    return wxConvLibc;
#else
    static const wxMBConvUTF8 keepingEveryByte(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return keepingEveryByte;
#endif
}

std::string Encode(const wxString& text)
{
    const wxScopedCharBuffer buffer = text.mb_str(SystemCodePage());
    return std::string(buffer.data(), buffer.length());
}

}  // namespace

wxString FromRecordText(const std::string& bytes)
{
    return wxString(bytes.data(), SystemCodePage(), bytes.size());
}

std::string ToRecordText(const wxString& text, std::size_t maxBytes)
{
    std::string encoded = Encode(text);
    if (encoded.size() <= maxBytes)
        return encoded;

    // Every character takes at least one byte, so no more than maxBytes of
    // them can fit; then drop whole characters until the bytes fit too.
    wxString shorter = text.Left(maxBytes);
    encoded = Encode(shorter);
    while (encoded.size() > maxBytes) {
        shorter.RemoveLast();
        encoded = Encode(shorter);
    }
    return encoded;
}
