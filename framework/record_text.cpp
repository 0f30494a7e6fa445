#include "framework/record_text.h"

#include <algorithm>

#include "framework/record_text_platform.h"

wxString FromRecordText(const std::string& bytes)
{
    return DecodeRecordText(bytes);
}

std::string ToRecordText(const wxString& text, std::size_t maxBytes)
{
    std::string encoded = EncodeRecordText(text);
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
        if (EncodeRecordText(text.Left(middle)).size() <= maxBytes)
            fits = middle;
        else
            tooMany = middle;
    }
    return EncodeRecordText(text.Left(fits));
}

wxString CodePageRefusal(const wxString& text)
{
    const wxString outside = CharactersOutsideCodePage(text);
    if (outside.empty())
        return wxString();
    return wxString::Format("The system's %s has no character for \"%s\", and settings files keep their texts in "
                            "it.\nThe text is not taken; use other characters, or rename the file or folder.",
                            CodePageName(), outside);
}
