/*
 * Builds the text from top to bottom in one string, each section appending to what is already
 * there. Primaries and tone curves drop out together with their headings when the profile has
 * none, while the gamut and tag headings are always written. Chromaticity figures, shares and
 * gammas are formatted by FigureText, which the small helpers wrap with labels and padding. The
 * profile is only read and nothing is kept between calls.
 */
#include "app/profile_info/profile_text.h"

#include <wx/filename.h>

namespace {

wxString XyzText(const Xyz& v)
{
    return "X " + FigureText(v.X, 4) + "  Y " + FigureText(v.Y, 4) + "  Z " + FigureText(v.Z, 4);
}

wxString XyText(const XyPoint& p)
{
    return "x " + FigureText(p.x, 4) + "  y " + FigureText(p.y, 4);
}

// A share of 1 is the whole: 0.734 becomes "  73.4 %". Padding to six characters keeps the column
// aligned up to 9999.9.
wxString Percent(double share)
{
    return wxString::Format("%6s %%", FigureText(100 * share, 1));
}

// An empty value drops the whole line, label included, so callers pass absent fields without
// testing them.
void Line(wxString& text, const wxString& label, const wxString& value)
{
    if (!value.empty())
        text << label << ": " << value << "\n";
}

}  // namespace

wxString FigureText(double value, int decimals)
{
    wxString text = wxString::FromCDouble(value, decimals);
    // At four decimals -0.00004 comes out as "-0.0000", which holds nothing but minus, zeros and
    // dot, so the sign goes; "-0.0001" keeps it because of the 1.
    if (text.StartsWith("-") && text.find_first_not_of("-0.") == wxString::npos)
        text.Remove(0, 1);
    return text;
}

wxString ShortName(const ProfileInfo& info)
{
    return info.description.empty() ? wxFileName(info.path).GetFullName() : info.description;
}

wxString DescribeProfile(const ProfileInfo& info)
{
    wxString text;
    Line(text, "File", info.path);
    Line(text, "Description", info.description);
    Line(text, "Manufacturer", info.manufacturer);
    Line(text, "Model", info.model);
    Line(text, "Copyright", info.copyright);
    text << "\n";
    Line(text, "Profile class", info.deviceClass);
    Line(text, "Colour space", info.colourSpace);
    Line(text, "Connection space", info.connectionSpace);
    Line(text, "Version", info.version);
    Line(text, "Rendering intent", info.renderingIntent);
    // Worded here because Line would otherwise leave the date out.
    Line(text, "Created", info.created.empty() ? wxString("not set") : info.created);
    Line(text, "Size", wxString::Format("%llu bytes", static_cast<unsigned long long>(info.size)));

    text << "\nWhite point" << (info.adapted ? " (undoing the profile's chromatic adaptation)" : "") << "\n  "
         << XyzText(info.whitePoint) << "\n  " << XyText(info.whiteXy) << "\n  CCT "
         << (info.cct > 0 ? wxString::Format("%.0f K", info.cct) : wxString("undefined for this point")) << "\n";
    // Without an adaptation this would only repeat the white point above.
    if (info.storedWhitePoint && info.adapted)
        text << "  stored media white point: " << XyzText(*info.storedWhitePoint) << "\n";

    if (!info.primaries.empty()) {
        text << "\nPrimaries\n";
        // With one digit before the dot a row takes 58 characters, within kWidestFigureLine; more
        // decimals or wider gaps must stay below that limit.
        for (const ProfileInfo::Primary& primary : info.primaries)
            text << wxString::Format("  %-6s ", primary.name) << XyzText(primary.XYZ) << "   " << XyText(primary.xy)
                 << "\n";
    }

    // Written even without a gamut, since gamutKind then gives the reason.
    text << "\nGamut: " << info.gamutKind << "\n";
    if (!info.gamut.empty()) {
        text << "  xy area " << FigureText(PolygonArea(info.gamut), 4) << "\n";
        text << "  xy-area coverage of each reference by the gamut:\n";
        for (const ReferenceFigures& figures : info.references)
            text << wxString::Format("    %-18s ", figures.reference) << Percent(figures.coverage) << "\n";
        text << "  gamut's xy area relative to each reference:\n";
        for (const ReferenceFigures& figures : info.references)
            text << wxString::Format("    %-18s ", figures.reference) << Percent(figures.relativeArea) << "\n";
    }

    if (!info.curves.empty()) {
        text << "\nTone curves\n";
        for (const ProfileInfo::ToneCurve& curve : info.curves)
            text << wxString::Format("  %-6s ", curve.channel)
                 << (curve.gamma > 0 ? "gamma about " + FigureText(curve.gamma, 2) : wxString("no single gamma fits"))
                 << "\n";
    }

    text << wxString::Format("\nTags (%zu)\n", info.tags.size());
    // Remembers whether any tag was damaged, so that the explanation follows the list once instead
    // of after each such tag.
    bool damaged = false;
    for (const ProfileInfo::Tag& tag : info.tags) {
        text << "  " << tag.signature
             << (tag.damaged ? wxString::Format("  damaged: %u bytes at offset %u\n", tag.size, tag.offset)
                             : wxString::Format("  %u bytes\n", tag.size));
        damaged = damaged || tag.damaged;
    }
    if (damaged)
        text << "  A damaged tag's data lie outside the profile: it is not read.\n";
    return text;
}
