#include "app/profile_info/diagram_scene.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/profile_info/chromaticity.h"
#include "app/profile_info/profile_text.h"

namespace {

const Rgba kGrid{225, 225, 225};
const Rgba kLabel{90, 90, 90};
const Rgba kLocus{60, 60, 60};
const Rgba kLocusFill{243, 243, 247};
const Rgba kReference{120, 120, 120};
const Rgba kWhite{255, 255, 255};
constexpr std::size_t kLegendNameLength = 40;

// Maps a rectangle of data onto a rectangle of pixels.
struct Frame {
    double left, top, width, height;  // pixels
    double x0, x1, y0, y1;            // data
    XyPoint operator()(double x, double y) const
    {
        return {left + (x - x0) / (x1 - x0) * width, top + (y1 - y) / (y1 - y0) * height};
    }
    XyPoint operator()(const XyPoint& p) const { return (*this)(p.x, p.y); }
};

ScenePath Line(std::vector<XyPoint> points, Rgba stroke, double width, bool dashed = false)
{
    ScenePath path;
    path.points = std::move(points);
    path.stroke = stroke;
    path.width = width;
    path.dashed = dashed;
    return path;
}

ScenePath Outline(const Frame& frame, const XyPolygon& polygon, Rgba stroke, double width, bool dashed,
                  std::optional<Rgba> fill)
{
    std::vector<XyPoint> points;
    for (const XyPoint& p : polygon)
        points.push_back(frame(p));
    ScenePath path = Line(points, stroke, width, dashed);
    path.closed = true;
    path.fill = fill;
    return path;
}

SceneText Text(XyPoint at, const wxString& text, Rgba colour, double size, SceneText::Anchor anchor)
{
    return SceneText{at, text, colour, size, anchor};
}

void Grid(Scene& scene, const Frame& frame, double step, int decimals, const wxString& xTitle, const wxString& yTitle)
{
    const int xs = static_cast<int>(std::round((frame.x1 - frame.x0) / step));
    const int ys = static_cast<int>(std::round((frame.y1 - frame.y0) / step));
    for (int i = 0; i <= xs; ++i) {
        const double x = frame.x0 + i * step;
        scene.items.push_back(Line({frame(x, frame.y0), frame(x, frame.y1)}, kGrid, 1));
        const XyPoint at = frame(x, frame.y0);
        scene.items.push_back(
            Text({at.x, at.y + 14}, wxString::FromCDouble(x, decimals), kLabel, 10, SceneText::kMiddle));
    }
    for (int i = 0; i <= ys; ++i) {
        const double y = frame.y0 + i * step;
        scene.items.push_back(Line({frame(frame.x0, y), frame(frame.x1, y)}, kGrid, 1));
        const XyPoint at = frame(frame.x0, y);
        scene.items.push_back(
            Text({at.x - 5, at.y + 3.5}, wxString::FromCDouble(y, decimals), kLabel, 10, SceneText::kEnd));
    }
    const XyPoint corner = frame(frame.x1, frame.y0);
    scene.items.push_back(Text({corner.x, corner.y + 28}, xTitle, kLabel, 11, SceneText::kEnd));
    const XyPoint top = frame(frame.x0, frame.y1);
    scene.items.push_back(Text({top.x - 40, top.y - 10}, yTitle, kLabel, 11, SceneText::kStart));
}

wxString LegendName(std::size_t index, const ProfileInfo& info)
{
    wxString name = ShortName(info);
    if (name.length() > kLegendNameLength)
        name = name.Left(kLegendNameLength - 1) + wxString::FromUTF8("\xE2\x80\xA6");
    return wxString::Format("%zu: ", index + 1) + name;
}

// One legend row: a short line sample and its text.
void LegendRow(Scene& scene, XyPoint at, const wxString& text, Rgba colour, bool dashed)
{
    scene.items.push_back(Line({{at.x, at.y - 4}, {at.x + 22, at.y - 4}}, colour, 2, dashed));
    scene.items.push_back(Text({at.x + 28, at.y}, text, {40, 40, 40}, 11, SceneText::kStart));
}

// Numbers in SVG: always a dot, whatever the process's locale.
std::string Number(double value)
{
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::round(value * 100) / 100, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

std::string Colour(const Rgba& c)
{
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

std::string Opacity(const char* attribute, const Rgba& c)
{
    return c.a == 255 ? std::string() : " " + std::string(attribute) + "=\"" + Number(c.a / 255.0) + "\"";
}

std::string Escaped(const wxString& text)
{
    std::string out;
    for (const char c : std::string(text.utf8_str())) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

}  // namespace

Rgba ProfileColour(std::size_t index)
{
    static const Rgba colours[] = {{0, 90, 200}, {225, 100, 0}};
    return colours[index % 2];
}

Scene ChromaticityScene(const std::vector<const ProfileInfo*>& profiles, double width, double height)
{
    Scene scene;
    scene.width = width;
    scene.height = height;
    const double left = 46, right = 12, top = 26, bottom = 40;
    const double scale = std::max(1.0, std::min((width - left - right) / 0.8, (height - top - bottom) / 0.9));
    const Frame frame{left, top, 0.8 * scale, 0.9 * scale, 0, 0.8, 0, 0.9};
    Grid(scene, frame, 0.1, 1, "x", "y");

    XyPolygon locus;
    for (const LocusPoint& point : SpectralLocus())
        locus.push_back(point.xy);
    scene.items.push_back(Outline(frame, locus, kLocus, 1.5, false, kLocusFill));
    const XyPoint middle{0.33, 0.33};
    for (const LocusPoint& point : SpectralLocus()) {
        if (point.nanometres < 460 || point.nanometres > 620 ||
            (point.nanometres % 20 != 0 && point.nanometres != 490 && point.nanometres != 510))
            continue;
        const double dx = point.xy.x - middle.x, dy = point.xy.y - middle.y;
        const double length = std::hypot(dx, dy);
        const XyPoint at = frame(point.xy);
        const XyPoint out{at.x + 14 * dx / length, at.y - 14 * dy / length + 3.5};
        scene.items.push_back(Text(out, wxString::Format("%d", point.nanometres), kLabel, 9,
                                   dx < -0.05      ? SceneText::kEnd
                                       : dx > 0.05 ? SceneText::kStart
                                                   : SceneText::kMiddle));
    }

    const ReferenceSpace& srgb = ReferenceSpaces().front();
    scene.items.push_back(Outline(frame, srgb.primaries, kReference, 1.2, true, std::nullopt));
    // Every tint before any outline, so that no gamut's tint covers another's edge.
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        if (profiles[i]->gamut.empty())
            continue;
        Rgba fill = ProfileColour(i);
        fill.a = 45;
        scene.items.push_back(Outline(frame, profiles[i]->gamut, ProfileColour(i), 0, false, fill));
    }
    for (std::size_t i = 0; i < profiles.size(); ++i)
        if (!profiles[i]->gamut.empty())
            scene.items.push_back(Outline(frame, profiles[i]->gamut, ProfileColour(i), 2, false, std::nullopt));
    for (std::size_t i = 0; i < profiles.size(); ++i)
        scene.items.push_back(SceneMarker{frame(profiles[i]->whiteXy), 4, ProfileColour(i), kWhite});

    XyPoint row = frame(0.40, 0.86);
    for (std::size_t i = 0; i < profiles.size(); ++i, row.y += 17)
        LegendRow(scene, row, LegendName(i, *profiles[i]), ProfileColour(i), false);
    LegendRow(scene, row, srgb.name + " (reference)", kReference, true);
    row.y += 17;
    scene.items.push_back(SceneMarker{{row.x + 11, row.y - 4}, 4, kLocus, kWhite});
    scene.items.push_back(Text({row.x + 28, row.y}, "white point", {40, 40, 40}, 11, SceneText::kStart));
    return scene;
}

Scene CurvesScene(const std::vector<const ProfileInfo*>& profiles, double width, double height)
{
    Scene scene;
    scene.width = width;
    scene.height = height;
    const double left = 46, right = 12, top = 26, bottom = 40;
    const Frame frame{left, top, std::max(1.0, width - left - right), std::max(1.0, height - top - bottom), 0, 1, 0, 1};
    Grid(scene, frame, 0.25, 2, "input", "output");

    bool any = false;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        for (const ProfileInfo::ToneCurve& curve : profiles[i]->curves) {
            const std::size_t n = curve.samples.size();
            if (n < 2)
                continue;
            std::vector<XyPoint> points;
            for (std::size_t k = 0; k < n; ++k)
                points.push_back(frame(double(k) / (n - 1), std::clamp(curve.samples[k], 0.0, 1.0)));
            const Rgba colour = curve.channel == "Red" ? Rgba{210, 40, 40}
                : curve.channel == "Green"             ? Rgba{30, 150, 30}
                : curve.channel == "Blue"              ? Rgba{40, 70, 210}
                                                       : Rgba{40, 40, 40};
            scene.items.push_back(Line(points, colour, 1.6, i > 0));
            any = true;
        }
    }
    if (!any) {
        scene.items.push_back(Text(frame(0.5, 0.5), "No tone curves", kLabel, 12, SceneText::kMiddle));
        return scene;
    }
    // Which line is which profile, once there are two sets of curves.
    const auto withCurves =
        std::count_if(profiles.begin(), profiles.end(), [](const ProfileInfo* p) { return !p->curves.empty(); });
    XyPoint row = frame(0.04, 0.96);
    row.y += 8;
    for (std::size_t i = 0; i < profiles.size() && withCurves > 1; ++i, row.y += 17)
        LegendRow(scene, row, LegendName(i, *profiles[i]), {70, 70, 70}, i > 0);
    return scene;
}

std::string SvgDocument(const Scene& scene)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + SvgElement(scene);
}

std::string SvgElement(const Scene& scene)
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(scene.width) + "\" height=\"" +
        Number(scene.height) + "\" viewBox=\"0 0 " + Number(scene.width) + " " + Number(scene.height) + "\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + Colour(scene.background) + "\"/>\n";
    for (const SceneItem& item : scene.items) {
        if (const auto* path = std::get_if<ScenePath>(&item)) {
            if (path->points.empty())
                continue;
            std::string d;
            for (std::size_t i = 0; i < path->points.size(); ++i)
                d += (i ? " L" : "M") + Number(path->points[i].x) + " " + Number(path->points[i].y);
            if (path->closed)
                d += " Z";
            svg += "<path d=\"" + d + "\" fill=\"" + (path->fill ? Colour(*path->fill) : "none") + "\"";
            if (path->fill)
                svg += Opacity("fill-opacity", *path->fill);
            if (path->width > 0) {
                svg += " stroke=\"" + Colour(path->stroke) + "\"" + Opacity("stroke-opacity", path->stroke) +
                    " stroke-width=\"" + Number(path->width) + "\" stroke-linejoin=\"round\"";
                if (path->dashed)
                    svg += " stroke-dasharray=\"6 4\"";
            } else {
                svg += " stroke=\"none\"";
            }
            svg += "/>\n";
        } else if (const auto* marker = std::get_if<SceneMarker>(&item)) {
            svg += "<circle cx=\"" + Number(marker->centre.x) + "\" cy=\"" + Number(marker->centre.y) + "\" r=\"" +
                Number(marker->radius) + "\" fill=\"" + Colour(marker->fill) + "\" stroke=\"" + Colour(marker->stroke) +
                "\" stroke-width=\"1.5\"/>\n";
        } else if (const auto* text = std::get_if<SceneText>(&item)) {
            static const char* anchors[] = {"start", "middle", "end"};
            svg += "<text x=\"" + Number(text->at.x) + "\" y=\"" + Number(text->at.y) +
                "\" font-family=\"sans-serif\" font-size=\"" + Number(text->size) + "\" fill=\"" +
                Colour(text->colour) + "\" text-anchor=\"" + anchors[text->anchor] + "\">" + Escaped(text->text) +
                "</text>\n";
        }
    }
    return svg + "</svg>\n";
}

std::string XmlText(const wxString& text)
{
    return Escaped(text);
}
