/*
 * Builds pictures as lists of paths, texts and markers in a scene's own coordinates, with y
 * growing downwards; nothing is drawn here. Items are appended from back to front, so the order of
 * the push_back calls decides what covers what. The two charts first round their axis range to a
 * whole number of steps, then map values to positions through small lambdas. The swatch scenes
 * place plain rectangles instead. The functions share only constants and helpers, so they can be
 * called in any order.
 */
#include "app/profile_check/check_scene.h"

#include <algorithm>
#include <cmath>

namespace {

const Rgba kAxis{90, 90, 90};
const Rgba kGrid{225, 225, 225};
const Rgba kBar{0, 90, 200};
const Rgba kAverage{225, 100, 0};
const Rgba kOutline{60, 60, 60, 160};

// Without a stroke width the rectangle is fill alone; with std::nullopt as the fill it is outline
// alone.
ScenePath Rectangle(double left, double top, double width, double height, std::optional<Rgba> fill,
                    double strokeWidth = 0, Rgba stroke = {})
{
    ScenePath path;
    path.points = {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
    path.closed = true;
    path.fill = fill;
    path.width = strokeWidth;
    path.stroke = stroke;
    return path;
}

ScenePath Segment(XyPoint from, XyPoint to, Rgba colour, double width, bool dashed = false)
{
    ScenePath path;
    path.points = {from, to};
    path.stroke = colour;
    path.width = width;
    path.dashed = dashed;
    return path;
}

SceneText Label(XyPoint at, const wxString& text, double size, SceneText::Anchor anchor, Rgba colour = kAxis)
{
    return SceneText{at, text, colour, size, anchor};
}

Scene Empty(double width, double height)
{
    Scene scene;
    scene.width = width;
    scene.height = height;
    return scene;
}

// A round step that divides `span` into at most about `most` parts.
double RoundStep(double span, int most)
{
    // The span must be above zero, or the logarithm has no finite value. For span 73 and at most 5
    // parts, raw is 14.6 and magnitude 10; the factor 1 gives 10, too small, and 2 gives the step
    // 20.
    const double raw = span / most;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (factor * magnitude >= raw)
            return factor * magnitude;
    // Reached when rounding leaves even ten times the magnitude a hair below raw.
    return 10 * magnitude;
}

// An axis label with no more decimals than it needs (steps are round).
wxString Figure(double value)
{
    // The tolerance absorbs the error that repeated adding of a step leaves. Labels come out as
    // "2", "2.5" and "0.25".
    const auto whole = [](double v) { return std::fabs(v - std::round(v)) < 1e-9; };
    return wxString::FromCDouble(value, whole(value) ? 0 : whole(value * 10) ? 1 : 2);
}

}  // namespace

Scene HistogramScene(const Histogram& histogram, const DeltaSummary& summary, double width, double height)
{
    Scene scene = Empty(width, height);
    const double left = 44, right = 14, top = 26, bottom = 40;
    // Kept at 1 or more, so a very small area cannot turn the plot inside out.
    const double plotWidth = std::max(1.0, width - left - right), plotHeight = std::max(1.0, height - top - bottom);
    // An empty histogram counts as one bin, which keeps the divisions by bins and by span
    // meaningful.
    const std::size_t bins = std::max<std::size_t>(histogram.counts.size(), 1);
    const std::size_t tallest = std::max<std::size_t>(
        1, histogram.counts.empty() ? 1 : *std::max_element(histogram.counts.begin(), histogram.counts.end()));
    // Steps below one patch make no sense: a tallest bar of 1 would give 0.2, raised here to 1. A
    // tallest bar of 73 gives the step 20 and, on the next line, an axis up to 80.
    const double countStep = std::max(1.0, RoundStep(static_cast<double>(tallest), 5));
    const double countTop = std::ceil(static_cast<double>(tallest) / countStep) * countStep;
    const double span = histogram.binWidth * static_cast<double>(bins);
    const auto x = [&](double value) { return left + value / span * plotWidth; };
    const auto y = [&](double count) { return top + plotHeight - count / countTop * plotHeight; };

    // The small allowance keeps the top line when the summed steps land just above countTop.
    for (double count = 0; count <= countTop + 1e-9; count += countStep) {
        scene.items.push_back(Segment({left, y(count)}, {left + plotWidth, y(count)}, kGrid, 1));
        scene.items.push_back(Label({left - 5, y(count) + 3.5}, Figure(count), 10, SceneText::kEnd));
    }
    for (std::size_t i = 0; i < histogram.counts.size(); ++i) {
        const double count = static_cast<double>(histogram.counts[i]);
        // One unit is taken off each side, leaving a gap of two between neighbouring bars; the
        // width below never falls under 1, so narrow bins still show.
        const double from = x(histogram.binWidth * static_cast<double>(i)) + 1;
        const double to = x(histogram.binWidth * static_cast<double>(i + 1)) - 1;
        if (count > 0)
            scene.items.push_back(Rectangle(from, y(count), std::max(1.0, to - from), y(0) - y(count), kBar));
    }
    // Edge labels, thinned out so that they never run into each other.
    const std::size_t every = static_cast<std::size_t>(std::ceil(36.0 / std::max(1.0, plotWidth / bins)));
    // Runs to bins inclusive, as there is one more edge than there are bins. With 582 units for 50
    // bins, each bin has 11.64, and 36 / 11.64 rounded up labels every fourth edge.
    for (std::size_t i = 0; i <= bins; i += std::max<std::size_t>(every, 1)) {
        const double value = histogram.binWidth * static_cast<double>(i);
        scene.items.push_back(Segment({x(value), y(0)}, {x(value), y(0) + 4}, kAxis, 1));
        scene.items.push_back(Label({x(value), y(0) + 16}, Figure(value), 10, SceneText::kMiddle));
    }
    scene.items.push_back(Segment({left, y(0)}, {left + plotWidth, y(0)}, kAxis, 1));
    if (summary.count > 0) {
        // An average beyond the last bin is drawn at the right end of the axis instead of outside
        // the plot.
        const double average = x(std::min(summary.average, span));
        scene.items.push_back(Segment({average, top}, {average, y(0)}, kAverage, 1.5, true));
        scene.items.push_back(Label({average + 4, top + 10}, "average", 10, SceneText::kStart, kAverage));
    }
    scene.items.push_back(
        Label({left + plotWidth, height - 6}, wxString::FromUTF8(u8"\u0394E00"), 11, SceneText::kEnd));
    scene.items.push_back(Label({4, 12}, "patches", 10, SceneText::kStart));
    return scene;
}

Scene SwatchGridScene(const std::vector<Rgba>& colours, double width, double height)
{
    Scene scene = Empty(width, height);
    scene.background = {228, 228, 228};  // white patches stand out
    if (colours.empty())
        return scene;
    const double gap = 2;
    const double n = static_cast<double>(colours.size());
    // The largest square side for which every patch finds a place.
    double side = std::min(48.0, std::sqrt(width * height / n));
    // Starts from the side that equal areas would give, at most 48, and shrinks until the rows
    // fit. Ten colours in 100 by 50 start at 22.36 with four per row, and three rows are too tall;
    // at 20.36 five fit in a row and two rows suffice. The side includes the gap, and adding the
    // gap to width and height lets the last one fall outside.
    for (; side > 2; side -= 0.5) {
        const double perRow = std::floor((width + gap) / side);
        if (perRow >= 1 && std::ceil(n / perRow) * side <= height + gap)
            break;
    }
    // At least one per row, since the loop below divides by it.
    const std::size_t perRow = std::max<std::size_t>(1, static_cast<std::size_t>(std::floor((width + gap) / side)));
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const double left = static_cast<double>(i % perRow) * side;
        const double top = static_cast<double>(i / perRow) * side;
        scene.items.push_back(Rectangle(left, top, side - gap, side - gap, colours[i]));
    }
    return scene;
}

Scene ScatterScene(const std::vector<Lab>& colours, const std::vector<Rgba>& shown, double width, double height)
{
    Scene scene = Empty(width, height);
    const double margin = 34;
    // The least range shown, so that nearly neutral colours stay near the centre and an empty list
    // still gets axes.
    double reach = 20;
    for (const Lab& lab : colours)
        reach = std::max({reach, std::fabs(lab.a), std::fabs(lab.b)});
    const double step = RoundStep(reach, 4);
    // Rounded up to whole steps so that the grid ends on the frame: 73 has the step 20 and becomes
    // 80.
    reach = std::ceil(reach / step) * step;
    const double size = std::max(1.0, std::min(width, height) - 2 * margin);
    const double cx = width / 2, cy = height / 2;
    // The b term is subtracted because y grows downwards while b* is to grow upwards. One scale
    // serves both axes, so distances compare in every direction.
    const auto at = [&](double a, double b) { return XyPoint{cx + a / reach * size / 2, cy - b / reach * size / 2}; };

    for (double v = -reach; v <= reach + 1e-9; v += step) {
        scene.items.push_back(Segment(at(v, -reach), at(v, reach), kGrid, 1));
        scene.items.push_back(Segment(at(-reach, v), at(reach, v), kGrid, 1));
        scene.items.push_back(Label({at(v, -reach).x, at(v, -reach).y + 14}, Figure(v), 10, SceneText::kMiddle));
        scene.items.push_back(Label({at(-reach, v).x - 5, at(-reach, v).y + 3.5}, Figure(v), 10, SceneText::kEnd));
    }
    // Added after the grid, so the zero lines cover the lighter ones beneath.
    scene.items.push_back(Segment(at(-reach, 0), at(reach, 0), kAxis, 1));
    scene.items.push_back(Segment(at(0, -reach), at(0, reach), kAxis, 1));
    scene.items.push_back(Label({at(reach, 0).x, at(reach, 0).y - 6}, "a*", 11, SceneText::kEnd));
    scene.items.push_back(Label({at(0, reach).x + 6, at(0, reach).y + 10}, "b*", 11, SceneText::kStart));
    // Darker dots first, so that light ones on top stay visible.
    std::vector<std::size_t> order(colours.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Indices are sorted, not the colours, so that colours[i] and shown[i] stay paired. Equal L
    // values keep their reading order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return colours[a].L < colours[b].L; });
    for (const std::size_t i : order)
        scene.items.push_back(
            SceneMarker{at(colours[i].a, colours[i].b), 4.5, kOutline, i < shown.size() ? shown[i] : Rgba{}});
    // A colour without an entry in shown was given a default Rgba above, so a short list is never
    // read past its end.
    return scene;
}

Scene SwatchPairScene(const Rgba& measured, const Rgba& predicted, double width, double height)
{
    Scene scene = Empty(width, height);
    // The halves meet at width / 2: at 44 wide, one runs from 0.5 to 22 and the other from 22 to
    // 43.5.
    scene.items.push_back(Rectangle(0.5, 0.5, width / 2 - 0.5, height - 1, measured));
    scene.items.push_back(Rectangle(width / 2, 0.5, width / 2 - 0.5, height - 1, predicted));
    // Added last, so the outline lies over the edges of both fills.
    scene.items.push_back(Rectangle(0.5, 0.5, width - 1, height - 1, std::nullopt, 1, {120, 120, 120}));
    return scene;
}
