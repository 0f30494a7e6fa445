/*
 * Builds the chromaticity diagram and the tone curve chart as lists of paths, markers and texts
 * placed in pixels, and writes such a list out as SVG. The order of a list is the order of
 * drawing, so the builders put the grid first and the legend last. Text widths come from the
 * caller's TextMeasure. The boxes of the axis texts and of the legend are gathered before the
 * wavelength labels are placed, because those look for room among them.
 */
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

// Maps a rectangle of data onto a rectangle of pixels.
struct Frame {
    double left, top, width, height;  // pixels
    double x0, x1, y0, y1;            // data
    XyPoint operator()(double x, double y) const
    {
        // Pixels grow downwards and data upwards, so y is counted down from y1: with top 26,
        // height 90 and data from 0 to 0.9, y = 0.9 lands on 26 and y = 0 on 116. Neither data
        // range may be empty, as both are divided by.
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

// A width of 0 gives a shape without a stroke, which is how the gamut tints are made.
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

// The grid with its numbers and axis titles; returns where the texts lie.
std::vector<Box> Grid(Scene& scene, const Frame& frame, double step, int decimals, const wxString& xTitle,
                      const wxString& yTitle, const TextMeasure& measure)
{
    std::vector<Box> taken;
    // Puts a text in both lists at once, so that what is drawn and what is kept clear stay the
    // same. The box is measured first, because the move leaves the item without its text.
    auto text = [&](SceneText item) {
        taken.push_back(TextBox(item, measure));
        scene.items.push_back(std::move(item));
    };
    // Rounded because a quotient can fall just short of a whole number: 0.3 / 0.1 is a little
    // under 3 in doubles, and cutting it off would lose the last grid line.
    const int xs = static_cast<int>(std::round((frame.x1 - frame.x0) / step));
    const int ys = static_cast<int>(std::round((frame.y1 - frame.y0) / step));
    for (int i = 0; i <= xs; ++i) {
        // Worked out from i instead of adding up steps, so that rounding errors do not pile up
        // along the axis.
        const double x = frame.x0 + i * step;
        scene.items.push_back(Line({frame(x, frame.y0), frame(x, frame.y1)}, kGrid, 1));
        const XyPoint at = frame(x, frame.y0);
        text(Text({at.x, at.y + 14}, wxString::FromCDouble(x, decimals), kLabel, 10, SceneText::kMiddle));
    }
    for (int i = 0; i <= ys; ++i) {
        const double y = frame.y0 + i * step;
        scene.items.push_back(Line({frame(frame.x0, y), frame(frame.x1, y)}, kGrid, 1));
        const XyPoint at = frame(frame.x0, y);
        // A text is placed by its baseline; 3.5 pixels down brings the middle of the digits about
        // level with the grid line.
        text(Text({at.x - 5, at.y + 3.5}, wxString::FromCDouble(y, decimals), kLabel, 10, SceneText::kEnd));
    }
    const XyPoint corner = frame(frame.x1, frame.y0);
    // 28 pixels below the axis, one row under the numbers at 14.
    text(Text({corner.x, corner.y + 28}, xTitle, kLabel, 11, SceneText::kEnd));
    const XyPoint top = frame(frame.x0, frame.y1);
    text(Text({top.x - 40, top.y - 10}, yTitle, kLabel, 11, SceneText::kStart));
    return taken;
}

// The number, counted from 1, keeps two profiles of the same name apart.
wxString LegendName(std::size_t index, const ProfileInfo& info)
{
    return wxString::Format("%zu: ", index + 1) + ShortName(info);
}

// One legend row: a sample of what it names, and its text.
struct LegendEntry {
    enum Sample { kLine, kDashedLine, kMarker };
    wxString text;
    Rgba colour;
    Sample sample;
};

constexpr double kLegendText = 11;
constexpr double kLegendRow = 17;
constexpr double kLegendPadding = 6;
constexpr double kLegendSample = 28;  // the sample and the gap after it

// `at` is the start of the row on the text's baseline, and the sample sits 4 pixels above it, near
// the middle of the letters. A line takes 22 of the 28 pixels of kLegendSample and leaves 6 as the
// gap; a marker is centred on the same stretch, at 11.
void LegendRow(Scene& scene, XyPoint at, const LegendEntry& entry)
{
    if (entry.sample == LegendEntry::kMarker)
        scene.items.push_back(SceneMarker{{at.x + 11, at.y - 4}, 4, entry.colour, kWhite});
    else
        scene.items.push_back(
            Line({{at.x, at.y - 4}, {at.x + 22, at.y - 4}}, entry.colour, 2, entry.sample == LegendEntry::kDashedLine));
    scene.items.push_back(Text({at.x + kLegendSample, at.y}, entry.text, {40, 40, 40}, kLegendText, SceneText::kStart));
}

// The legend in a box whose right edge is `right` and whose width is at most
// `widest`; names too long for it end in "…".
Box Legend(Scene& scene, std::vector<LegendEntry> entries, double right, double top, double widest,
           const TextMeasure& measure)
{
    const double room = widest - 2 * kLegendPadding - kLegendSample;
    double textWidth = 0;
    // The texts are shortened before the box is sized, since its width follows from the widest
    // text that remains.
    for (LegendEntry& entry : entries) {
        entry.text = FitText(entry.text, kLegendText, room, measure);
        textWidth = std::max(textWidth, measure(entry.text, kLegendText));
    }
    const double width = std::min(widest, 2 * kLegendPadding + kLegendSample + textWidth);
    // Four entries make a height of 12 + 11 + 3 * 17 + 3 = 77. There must be at least one entry,
    // because the unsigned count less one would wrap at zero; ChromaticityScene adds two of its
    // own to those of the profiles.
    const Box box{right - width, top, right,
                  top + 2 * kLegendPadding + kLegendText + (entries.size() - 1) * kLegendRow + 3};
    ScenePath frame = Line({{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}},
                           {200, 200, 200}, 1);
    frame.closed = true;
    frame.fill = Rgba{255, 255, 255, 230};
    scene.items.push_back(frame);
    XyPoint row{box.left + kLegendPadding, box.top + kLegendPadding + kLegendText};
    for (const LegendEntry& entry : entries) {
        LegendRow(scene, row, entry);
        row.y += kLegendRow;
    }
    return box;
}

// Picks eleven points: nine in steps of 20 nm from 460 to 620, and 490 and 510, where the curve
// runs so fast that its points lie far apart. Towards both ends the points crowd together and
// numbers would collide.
bool Labelled(int nanometres)
{
    return nanometres >= 460 && nanometres <= 620 && (nanometres % 20 == 0 || nanometres == 490 || nanometres == 510);
}

// Each labelled wavelength's number beside its point of the locus, off the
// curve along its normal: outside the locus where there is room, else
// inside; left out where neither side is clear of the curve and of `taken`.
// Labels stay inside the plot, away from the axis numbers' columns, where
// they would read as numbers of the axis.
void WavelengthLabels(Scene& scene, const Frame& frame, std::vector<Box> taken, const TextMeasure& measure)
{
    const std::vector<LocusPoint>& locus = SpectralLocus();
    XyPolygon outline;
    for (const LocusPoint& point : locus)
        outline.push_back(frame(point.xy));
    // A point well within the locus, used below to tell outwards from inwards.
    const XyPoint middle = frame(0.33, 0.33);
    const Box plot{frame.left, frame.top, frame.left + frame.width, frame.top + frame.height};
    constexpr double size = 9, clearance = 2;
    // The two ends are left out because the tangent is taken from the neighbours on both sides.
    for (std::size_t i = 1; i + 1 < locus.size(); ++i) {
        if (!Labelled(locus[i].nanometres))
            continue;
        const XyPoint& at = outline[i];
        const double tx = outline[i + 1].x - outline[i - 1].x, ty = outline[i + 1].y - outline[i - 1].y;
        const double length = std::hypot(tx, ty);
        // Neighbours that fall on one pixel position give no direction and would divide by zero.
        if (length <= 0)
            continue;
        // The tangent turned by a right angle. It may point either way, so it is flipped when it
        // runs towards the middle; side 1.0 below then means outside and -1.0 inside.
        XyPoint normal{ty / length, -tx / length};
        if (normal.x * (at.x - middle.x) + normal.y * (at.y - middle.y) < 0)
            normal = {-normal.x, -normal.y};
        const wxString number = wxString::Format("%d", locus[i].nanometres);
        const double w = measure(number, size), h = CapHeight(size);
        // Half of the label's extent along the normal, so that the gap to the curve is 5 pixels in
        // whatever direction it lies. For a number 16 wide and 6 high, this is 8 beside the curve
        // and 3 straight above it.
        const double reach = std::fabs(normal.x) * w / 2 + std::fabs(normal.y) * h / 2;
        for (const double side : {1.0, -1.0}) {
            const XyPoint centre{at.x + side * normal.x * (5 + reach), at.y + side * normal.y * (5 + reach)};
            // Half a cap height down from the centre, because texts stand on their baseline.
            const SceneText label = Text({centre.x, centre.y + h / 2}, number, kLabel, size, SceneText::kMiddle);
            const Box box = TextBox(label, measure);
            // The outline is tested as a closed one, so labels keep off the straight line between
            // its two ends as well as off the curve.
            const bool clear = Encloses(plot, box) && !OutlineMeetsBox(outline, Grown(box, clearance)) &&
                std::none_of(taken.begin(), taken.end(), [&](const Box& t) { return Overlap(t, Grown(box, 1)); });
            if (clear) {
                // `taken` is this function's own copy: adding the label here makes later labels
                // keep clear of it and leaves the caller's list alone.
                taken.push_back(box);
                scene.items.push_back(label);
                break;
            }
        }
    }
}

// Numbers in SVG: always a dot, whatever the process's locale.
std::string Number(double value)
{
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::round(value * 100) / 100, std::chars_format::fixed, 2);
    // to_chars writes no closing zero, so the string is cut at the end it reports. 12.346 comes
    // out as 12.35 and 3 as 3.00.
    return std::string(buffer, result.ptr);
}

// Leaves the alpha out; Opacity writes it as an attribute of its own.
std::string Colour(const Rgba& c)
{
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// Opaque colours add nothing to the element; an alpha of 45 is written as 45 / 255 = 0.18.
std::string Opacity(const char* attribute, const Rgba& c)
{
    return c.a == 255 ? std::string() : " " + std::string(attribute) + "=\"" + Number(c.a / 255.0) + "\"";
}

// Going byte by byte is sound in UTF-8, as the four characters replaced are ASCII and do not occur
// inside longer sequences. A single pass also keeps the ampersands it writes from being escaped
// again. With the quote replaced too, the result fits in a double-quoted attribute as well as
// between tags.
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

// The two colours take turns, so a third profile would look like the first.
Rgba ProfileColour(std::size_t index)
{
    static const Rgba colours[] = {{0, 90, 200}, {225, 100, 0}};
    return colours[index % 2];
}

// Runs from the baseline up by the height of a capital; the tails of letters such as g hang below
// the box and are not counted.
Box TextBox(const SceneText& text, const TextMeasure& measure)
{
    const double width = measure(text.text, text.size);
    const double left = text.anchor == SceneText::kStart ? text.at.x
        : text.anchor == SceneText::kMiddle              ? text.at.x - width / 2
                                                         : text.at.x - width;
    return {left, text.at.y - CapHeight(text.size), left + width, text.at.y};
}

Scene ChromaticityScene(const std::vector<const ProfileInfo*>& profiles, double width, double height,
                        const TextMeasure& measure)
{
    Scene scene;
    scene.width = width;
    scene.height = height;
    // The margins hold the texts Grid places outside the plot: numbers and the y title on the left
    // and above, numbers and the x title below.
    const double left = 46, right = 12, top = 26, bottom = 40;
    // One scale serves both axes so that shapes in xy keep their proportions, and the tighter
    // direction decides. At 500 by 600 that is the smaller of 442 / 0.8 = 552.5 and 534 / 0.9 =
    // 593.3, which makes a plot of 442 by 497.25. The floor of 1 keeps it from vanishing or
    // turning over in a tiny window.
    const double scale = std::max(1.0, std::min((width - left - right) / 0.8, (height - top - bottom) / 0.9));
    const Frame frame{left, top, 0.8 * scale, 0.9 * scale, 0, 0.8, 0, 0.9};
    std::vector<Box> taken = Grid(scene, frame, 0.1, 1, "x", "y", measure);

    XyPolygon locus;
    for (const LocusPoint& point : SpectralLocus())
        locus.push_back(point.xy);
    scene.items.push_back(Outline(frame, locus, kLocus, 1.5, false, kLocusFill));
    // The legend is drawn last, over everything, but placed first: the
    // wavelength labels keep clear of it.
    Scene legend;
    const ReferenceSpace& srgb = ReferenceSpaces().front();
    std::vector<LegendEntry> entries;
    // A profile without a gamut appears in the diagram as its white point alone, so its legend
    // sample is a marker.
    for (std::size_t i = 0; i < profiles.size(); ++i)
        entries.push_back({LegendName(i, *profiles[i]), ProfileColour(i),
                           profiles[i]->gamut.empty() ? LegendEntry::kMarker : LegendEntry::kLine});
    entries.push_back({srgb.name + " (reference)", kReference, LegendEntry::kDashedLine});
    entries.push_back({"white point", kLocus, LegendEntry::kMarker});
    const XyPoint plotTopRight = frame(0.8, 0.9);
    // The box sits 4 pixels inside the plot's top right corner and may reach left as far as x =
    // 0.40; longer names are shortened to fit.
    scene.legend = Legend(legend, entries, plotTopRight.x - 4, plotTopRight.y + 4,
                          plotTopRight.x - 4 - frame(0.40, 0.9).x, measure);
    taken.push_back(scene.legend);
    WavelengthLabels(scene, frame, taken, measure);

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
    // After the outlines, so that no gamut edge crosses a white point.
    for (std::size_t i = 0; i < profiles.size(); ++i)
        scene.items.push_back(SceneMarker{frame(profiles[i]->whiteXy), 4, ProfileColour(i), kWhite});
    scene.items.insert(scene.items.end(), legend.items.begin(), legend.items.end());
    return scene;
}

Scene CurvesScene(const std::vector<const ProfileInfo*>& profiles, double width, double height,
                  const TextMeasure& measure)
{
    Scene scene;
    scene.width = width;
    scene.height = height;
    const double left = 46, right = 12, top = 26, bottom = 40;
    // Unlike in the chromaticity diagram, each axis has its own scale and the plot fills the room
    // there is.
    const Frame frame{left, top, std::max(1.0, width - left - right), std::max(1.0, height - top - bottom), 0, 1, 0, 1};
    Grid(scene, frame, 0.25, 2, "input", "output", measure);

    bool any = false;
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        for (const ProfileInfo::ToneCurve& curve : profiles[i]->curves) {
            const std::size_t n = curve.samples.size();
            // A single sample spans nothing, and n - 1 would be a division by zero below.
            if (n < 2)
                continue;
            std::vector<XyPoint> points;
            // Samples are spread evenly over the input: of five, the second lies at 1 / 4 = 0.25.
            // Outputs outside 0..1 are held at the plot's edge.
            for (std::size_t k = 0; k < n; ++k)
                points.push_back(frame(double(k) / (n - 1), std::clamp(curve.samples[k], 0.0, 1.0)));
            // Matched by the exact channel name; a channel of another name gets dark grey.
            const Rgba colour = curve.channel == "Red" ? Rgba{210, 40, 40}
                : curve.channel == "Green"             ? Rgba{30, 150, 30}
                : curve.channel == "Blue"              ? Rgba{40, 70, 210}
                                                       : Rgba{40, 40, 40};
            // Colour already stands for the channel, so the dash tells the profiles apart: the
            // first is solid, later ones are dashed.
            scene.items.push_back(Line(points, colour, 1.6, i > 0));
            any = true;
        }
    }
    // Goes by the lines drawn, so curves with fewer than two samples each also lead to this text.
    if (!any) {
        scene.items.push_back(Text(frame(0.5, 0.5), "No tone curves", kLabel, 12, SceneText::kMiddle));
        return scene;
    }
    // Which line is which profile, once there are two sets of curves.
    const auto withCurves =
        std::count_if(profiles.begin(), profiles.end(), [](const ProfileInfo* p) { return !p->curves.empty(); });
    XyPoint row = frame(0.04, 0.96);
    row.y += 8;
    const double room = frame(1, 0).x - row.x - kLegendSample;
    // A profile without curves still gets its row, which keeps the numbering the same as in the
    // chromaticity diagram's legend.
    for (std::size_t i = 0; i < profiles.size() && withCurves > 1; ++i, row.y += kLegendRow)
        LegendRow(scene, row,
                  {FitText(LegendName(i, *profiles[i]), kLegendText, room, measure),
                   {70, 70, 70},
                   i > 0 ? LegendEntry::kDashedLine : LegendEntry::kLine});
    return scene;
}

// The XML declaration may stand only at the very start of a document, so it is added here and
// SvgElement can be placed inside a page.
std::string SvgDocument(const Scene& scene)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + SvgElement(scene);
}

std::string SvgElement(const Scene& scene)
{
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Number(scene.width) + "\" height=\"" +
        Number(scene.height) + "\" viewBox=\"0 0 " + Number(scene.width) + " " + Number(scene.height) + "\">\n";
    // SVG paints in the order of the document, so the background comes before the items.
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + Colour(scene.background) + "\"/>\n";
    for (const SceneItem& item : scene.items) {
        if (const auto* path = std::get_if<ScenePath>(&item)) {
            if (path->points.empty())
                continue;
            // The closed path through (1, 2) and (3, 4) is written as M1.00 2.00 L3.00 4.00 Z.
            std::string d;
            for (std::size_t i = 0; i < path->points.size(); ++i)
                d += (i ? " L" : "M") + Number(path->points[i].x) + " " + Number(path->points[i].y);
            if (path->closed)
                d += " Z";
            svg += "<path d=\"" + d + "\" fill=\"" + (path->fill ? Colour(*path->fill) : "none") + "\"";
            if (path->fill)
                svg += Opacity("fill-opacity", *path->fill);
            // Here a width of 0 turns into no stroke at all.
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
            // Markers and texts are written without an opacity, so an alpha below 255 in their
            // colours has no effect in the SVG.
            svg += "<circle cx=\"" + Number(marker->centre.x) + "\" cy=\"" + Number(marker->centre.y) + "\" r=\"" +
                Number(marker->radius) + "\" fill=\"" + Colour(marker->fill) + "\" stroke=\"" + Colour(marker->stroke) +
                "\" stroke-width=\"1.5\"/>\n";
        } else if (const auto* text = std::get_if<SceneText>(&item)) {
            // Indexed by the anchor's enum value, so this order has to follow the order of
            // SceneText::Anchor.
            static const char* anchors[] = {"start", "middle", "end"};
            svg += "<text x=\"" + Number(text->at.x) + "\" y=\"" + Number(text->at.y) +
                "\" font-family=\"sans-serif\" font-size=\"" + Number(text->size) + "\" fill=\"" +
                Colour(text->colour) + "\" text-anchor=\"" + anchors[text->anchor] + "\">" + Escaped(text->text) +
                "</text>\n";
        }
    }
    return svg + "</svg>\n";
}

// Gives code outside this file the same escaping that the SVG texts get.
std::string XmlText(const wxString& text)
{
    return Escaped(text);
}
