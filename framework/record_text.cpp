#include "framework/record_text.h"

#include <algorithm>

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

    // The longest run of leading characters whose bytes fit. Every character
    // takes at least one byte, so no more than maxBytes of them can; the
    // encoded length grows with the count, so a halving search finds it
    // with a few encodings (one per character would take a long time for a
    // full field of characters that each take two bytes or more).
    std::size_t fits = 0;
    std::size_t tooMany = std::min(text.length(), maxBytes + 1);
    while (tooMany - fits > 1) {
        const std::size_t middle = fits + (tooMany - fits) / 2;
        if (Encode(text.Left(middle)).size() <= maxBytes)
            fits = middle;
        else
            tooMany = middle;
    }
    return Encode(text.Left(fits));
}
