#include "app/profile_info/scene_text.h"

namespace {

const wxString kEllipsis = wxString::FromUTF8("\xE2\x80\xA6");

// Advances in em, rounded up from the widest common sans-serif faces.
double EstimatedAdvance(wxUniChar c)
{
    if (c == ' ' || c == '.' || c == ',' || c == ':' || c == ';' || c == 'i' || c == 'j' || c == 'l' || c == '|' ||
        c == '\'' || c == '!')
        return 0.34;
    if (c == 'm' || c == 'w' || c == 'M' || c == 'W' || c == '@' || c == '%' || c == kEllipsis[0])
        return 1.0;
    if (c >= 'A' && c <= 'Z')
        return 0.78;
    return 0.66;  // digits, lower case and the rest
}

}  // namespace

double EstimatedTextWidth(const wxString& text, double size)
{
    double width = 0;
    for (const wxUniChar c : text)
        width += EstimatedAdvance(c);
    return width * size;
}

double CapHeight(double size)
{
    return 0.73 * size;
}

wxString FitText(const wxString& text, double size, double width, const TextMeasure& measure)
{
    if (measure(text, size) <= width)
        return text;
    // The longest start that fits with the ellipsis: widths grow with length.
    std::size_t fits = 0, tooLong = text.length();
    while (tooLong - fits > 1) {
        const std::size_t middle = (fits + tooLong) / 2;
        if (measure(text.Left(middle) + kEllipsis, size) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return wxString(text.Left(fits)).Trim() + kEllipsis;
}
