// Record texts where the system's texts are UTF-8 (Linux and the other
// POSIX systems): every character has bytes, so no text is refused.
#include "framework/record_text_platform.h"

namespace {

// A name may still hold bytes that are not UTF-8 (a folder made under
// another code page).
// Each such byte becomes the private-use character U+100000 + byte and turns
// back into the same byte, as the toolkit does with file names, so the text
// names the same file on disk and is written back unchanged. The toolkit's
// own decoder also takes 5- and 6-byte forms and values past U+10FFFF as
// characters, which then do not turn back into their bytes: the decoding
// here is strict.
constexpr wxUint32 kByteCharacters = 0x100000;

// Only bytes of 0x80 and above can stand outside a UTF-8 sequence.
bool IsByteCharacter(wxUint32 c)
{
    return c >= kByteCharacters + 0x80 && c <= kByteCharacters + 0xFF;
}

// The length of the well-formed UTF-8 sequence at the start, or 0.
std::size_t SequenceLength(const unsigned char* p, std::size_t left)
{
    const auto continuation = [&](std::size_t i, unsigned char low = 0x80, unsigned char high = 0xBF) {
        return i < left && p[i] >= low && p[i] <= high;
    };
    const unsigned char lead = p[0];
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing past U+10FFFF
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

wxString DecodeRecordText(const std::string& bytes)
{
    wxString text;
    // Never more characters than bytes: one allocation for the whole text.
    text.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const std::size_t length = SequenceLength(p + i, bytes.size() - i);
        wxUint32 value = 0;
        if (length > 0) {
            value = length == 1 ? p[i] : p[i] & (0xFF >> (length + 1));
            for (std::size_t k = 1; k < length; ++k)
                value = value << 6 | (p[i + k] & 0x3F);
        }
        // A character that would read back as a single byte is kept as its bytes.
        if (length == 0 || IsByteCharacter(value)) {
            text += wxUniChar(kByteCharacters + p[i]);
            ++i;
            continue;
        }
        text += wxUniChar(value);
        i += length;
    }
    return text;
}

std::string EncodeRecordText(const wxString& text)
{
    std::string bytes;
    bytes.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUint32 c = (*it).GetValue();
        if (IsByteCharacter(c)) {
            bytes += static_cast<char>(c - kByteCharacters);
        } else if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | c >> 6);
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | c >> 12);
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | c >> 18);
            bytes += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

wxString CharactersOutsideCodePage(const wxString&)
{
    return wxString();
}

wxString CodePageName()
{
    return "UTF-8";
}
