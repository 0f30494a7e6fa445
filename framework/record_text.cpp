#include "framework/record_text.h"

#include <algorithm>

#include <wx/strconv.h>

namespace {

// Windows keeps 8-bit texts in the ANSI code page; the other systems this
// program runs on use UTF-8 as theirs.
const wxMBConv& SystemCodePage()
{
#ifdef __WINDOWS__
    return wxConvLibc;
#else
    return wxConvUTF8;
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
    wxString text(bytes.data(), SystemCodePage(), bytes.size());
    // Bytes that are not valid in the code page (a file from elsewhere) are
    // shown one byte per character rather than dropped.
    if (text.empty() && !bytes.empty())
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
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
