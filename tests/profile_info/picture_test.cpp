// What the diagram and curve pictures hold, checked on the drawing items the
// screen, PNG and SVG share, and on the SVG text itself.
#include <gtest/gtest.h>

#include "app/profile_info/diagram_scene.h"
#include "support/icc_samples.h"

namespace {

// A failed read is recorded as a test failure and yields an empty ProfileInfo, so the caller
// carries on without dereferencing a missing result.
ProfileInfo Read(const IccSamples::Bytes& bytes, const wxString& name)
{
    ProfileReadResult result = ReadProfileBytes(bytes, name);
    EXPECT_TRUE(result.info) << result.error;
    return result.info ? *result.info : ProfileInfo{};
}

// Keeps the drawing order, which the tests rely on when they pick a path by its index. Open paths
// are left out and don't shift those indices.
std::vector<ScenePath> ClosedPaths(const Scene& scene)
{
    std::vector<ScenePath> paths;
    for (const SceneItem& item : scene.items)
        if (const auto* path = std::get_if<ScenePath>(&item); path && path->closed)
            paths.push_back(*path);
    return paths;
}

std::vector<wxString> Texts(const Scene& scene)
{
    std::vector<wxString> texts;
    for (const SceneItem& item : scene.items)
        if (const auto* text = std::get_if<SceneText>(&item))
            texts.push_back(text->text);
    return texts;
}

// Alpha is left out on purpose: a translucent tint still counts as the colour of its profile.
bool SameColour(const Rgba& a, const Rgba& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The search resumes one character after each match, so overlapping matches count as well: "aa"
// occurs twice in "aaa".
std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// Whole items rather than strings, for the tests that need a text's position and anchor to work
// out its box.
std::vector<SceneText> SceneTexts(const Scene& scene)
{
    std::vector<SceneText> texts;
    for (const SceneItem& item : scene.items)
        if (const auto* text = std::get_if<SceneText>(&item))
            texts.push_back(*text);
    return texts;
}

// The point tells axis numbers from wavelengths: "0.3" passes, "520" doesn't. The whole text must
// parse, so a legend row such as "2: gray.icc" fails despite its point. ToCDouble reads a point
// whatever the locale.
bool IsAxisNumber(const wxString& text)
{
    double number = 0;
    return text.Contains(".") && text.ToCDouble(&number);
}

// ToLong fails unless the whole text is an integer, so "0.5" and legend rows drop out. The range
// is that of the spectral locus, both ends included.
bool IsWavelength(const wxString& text)
{
    long nanometres = 0;
    return text.ToLong(&nanometres) && nanometres >= 380 && nanometres <= 700;
}

// Every glyph a full em wide: no font is wider, so what fits this fits all.
double WidestFont(const wxString& text, double size)
{
    return text.length() * size;
}

// Width and height in the scene's own units, as handed to ChromaticityScene.
struct DiagramSize {
    const char* what;
    double width, height;
};

const std::vector<DiagramSize> kDiagramSizes = {
    {"the window's first diagram", 440, 480},
    {"the saved picture", 720, 780},
    {"a window made small", 300, 330},
    {"a window made wide", 1400, 700},
};

// A way to measure text, paired with whether the stricter expectations apply to it. Where
// estimated is false, texts may be shortened or left out, but what is drawn must still keep clear
// of the rest.
struct NamedMeasure {
    const char* name;
    TextMeasure measure;
    bool estimated;
};

const std::vector<NamedMeasure> kMeasures = {
    {"estimated", EstimatedTextWidth, true},
    {"widest font", WidestFont, false},
};

}  // namespace

TEST(ProfilePictures, TheLegendLiesInItsBoxInsideThePlotAndALongNameEndsInAnEllipsis)
{
    ProfileInfo first = Read(IccSamples::Srgb(), "/p/srgb.icc");
    first.description = "A display profile with a description far longer than any legend has room for, made today";
    ProfileInfo second = Read(IccSamples::Gray(), "/p/gray.icc");
    // With no description the legend falls back on the file's name, hence the row "2: gray.icc"
    // looked for below.
    second.description.clear();
    // Three UTF-8 bytes but a single character, which is why ellipsis[0] can serve as the
    // separator below.
    const wxString ellipsis = wxString::FromUTF8("\xE2\x80\xA6");
    for (const auto& [measureName, measure, estimated] : kMeasures)
        for (const DiagramSize& size : kDiagramSizes) {
            SCOPED_TRACE(std::string(size.what) + ", " + measureName);
            // The layout and the boxes checked below must use the same measure, or a text laid out
            // to fit could seem to stick out.
            const Scene scene = ChromaticityScene({&first, &second}, size.width, size.height, measure);
            const Box& legend = scene.legend;
            EXPECT_LT(legend.left, legend.right);
            EXPECT_TRUE(Encloses({0, 0, size.width, size.height}, legend));
            // The checks on the first row run only if the loop meets it, so without this flag a
            // legend lacking the row would pass.
            bool named = false;
            for (const SceneText& text : SceneTexts(scene)) {
                const Box box = TextBox(text, measure);
                // The legend may not hide the axis numbers or the axis letters.
                if (IsAxisNumber(text.text) || text.text == "x" || text.text == "y") {
                    EXPECT_FALSE(Overlap(box, legend)) << text.text << " lies under the legend";
                }
                if (!text.text.StartsWith("1: "))
                    continue;
                named = true;
                EXPECT_TRUE(Encloses(legend, box)) << text.text;
                EXPECT_TRUE(text.text.EndsWith(ellipsis)) << text.text;
                // Mid(3) drops "1: " and BeforeLast drops the ellipsis, so "1: A display" with an
                // ellipsis leaves "A display", which must be how the description begins.
                EXPECT_TRUE(first.description.StartsWith(text.text.Mid(3).BeforeLast(ellipsis[0]))) << text.text;
            }
            EXPECT_TRUE(named) << "the first profile has a row";
            // The other rows, whole where there is room.
            for (const wxString whole : {"2: gray.icc", "sRGB (reference)", "white point"}) {
                const std::vector<SceneText> texts = SceneTexts(scene);
                // Accepts the row whole or shortened. A shortened one must end in the ellipsis,
                // and what stands before it must begin the expected text: "white po" would do for
                // "white point".
                const auto row = std::find_if(texts.begin(), texts.end(), [&](const SceneText& text) {
                    return text.text == whole ||
                        (text.text.EndsWith(ellipsis) && whole.StartsWith(text.text.BeforeLast(ellipsis[0])));
                });
                // Has to stop the test here, because the row is dereferenced next.
                ASSERT_NE(row, texts.end()) << whole;
                EXPECT_TRUE(Encloses(legend, TextBox(*row, measure))) << whole;
                // Narrower pictures and the widest font may shorten these rows, so the full text
                // is demanded only with the estimated widths and a width of at least 440.
                if (estimated && size.width >= 440) {
                    EXPECT_EQ(row->text, whole);
                }
            }
        }
}

TEST(ProfilePictures, AProfileWithoutAGamutHasAWhitePointMarkInTheLegendNotALine)
{
    const ProfileInfo gray = Read(IccSamples::Gray(), "/p/gray.icc");
    const ProfileInfo lab = Read(IccSamples::Lab(), "/p/lab.icc");
    const ProfileInfo srgb = Read(IccSamples::Srgb(), "/p/srgb.icc");
    struct Case {
        const ProfileInfo* profile;
        bool line;
    };
    // Each profile is drawn alone, so its row starts with "1: " and its colour is
    // ProfileColour(0).
    for (const Case& c : std::vector<Case>{{&gray, false}, {&lab, false}, {&srgb, true}}) {
        SCOPED_TRACE(c.profile->path.utf8_string());
        const Scene scene = ChromaticityScene({c.profile}, 600, 640);
        // The row's sample is the item drawn just before its text.
        std::size_t row = 0;
        // The type is tested before std::get, which would throw on an item that isn't a text. If
        // no row matches, the index ends at the item count.
        while (row < scene.items.size() &&
               !(std::holds_alternative<SceneText>(scene.items[row]) &&
                 std::get<SceneText>(scene.items[row]).text.StartsWith("1: ")))
            ++row;
        ASSERT_LT(row, scene.items.size());
        // At zero, row - 1 would wrap round to a huge unsigned index.
        ASSERT_GT(row, 0u);
        const SceneItem& sample = scene.items[row - 1];
        if (c.line) {
            ASSERT_TRUE(std::holds_alternative<ScenePath>(sample));
            EXPECT_TRUE(SameColour(std::get<ScenePath>(sample).stroke, ProfileColour(0)));
        } else {
            ASSERT_TRUE(std::holds_alternative<SceneMarker>(sample));
            EXPECT_TRUE(SameColour(std::get<SceneMarker>(sample).stroke, ProfileColour(0)));
        }
    }
}

TEST(ProfilePictures, WavelengthLabelsKeepClearOfTheLocusTheAxisNumbersAndTheLegend)
{
    const ProfileInfo first = Read(IccSamples::AdobeRgb(), "/p/adobe.icc");
    const ProfileInfo second = Read(IccSamples::Srgb(), "/p/srgb.icc");
    for (const auto& [measureName, measure, estimated] : kMeasures)
        for (const DiagramSize& size : kDiagramSizes) {
            SCOPED_TRACE(std::string(size.what) + ", " + measureName);
            const Scene scene = ChromaticityScene({&first, &second}, size.width, size.height, measure);
            // The locus is the first closed path drawn. Should the scene ever draw another before
            // it, the labels would be checked against the wrong outline.
            const ScenePath locus = ClosedPaths(scene).front();
            std::vector<Box> axis;
            std::vector<SceneText> labels;
            for (const SceneText& text : SceneTexts(scene)) {
                if (IsAxisNumber(text.text) || text.text == "x" || text.text == "y")
                    axis.push_back(TextBox(text, measure));
                if (IsWavelength(text.text))
                    labels.push_back(text);
            }
            // The plot: from the first x number to the last, from the x axis up to the top y number.
            Box plot{1e9, 1e9, -1e9, -1e9};
            // The plot's box is rebuilt from the axis numbers, starting inside out so that the
            // first number replaces the extreme values. y grows downwards, so top is the smallest
            // y and bottom the largest.
            for (const SceneText& text : SceneTexts(scene)) {
                if (!IsAxisNumber(text.text))
                    continue;
                // Numbers anchored at their middle belong to the x axis and give left, right and
                // bottom; the others belong to the y axis and give the top. The offsets lead from
                // where the text is placed back to the plot's edge.
                if (text.anchor == SceneText::kMiddle) {
                    plot.left = std::min(plot.left, text.at.x);
                    plot.right = std::max(plot.right, text.at.x);
                    plot.bottom = text.at.y - 14;
                } else {
                    plot.top = std::min(plot.top, text.at.y - 3.5);
                }
            }
            for (const SceneText& label : labels) {
                const Box box = TextBox(label, measure);
                // The margin of 0.01 absorbs rounding in the rebuilt plot box.
                EXPECT_TRUE(Encloses(Grown(plot, 0.01), box)) << label.text << " lies outside the plot";
                // Growing the label's box demands a gap of one unit, not merely that the two don't
                // cross.
                EXPECT_FALSE(OutlineMeetsBox(locus.points, Grown(box, 1))) << label.text << " touches the locus";
                EXPECT_FALSE(Overlap(box, scene.legend)) << label.text << " lies under the legend";
                for (const Box& number : axis)
                    EXPECT_FALSE(Overlap(box, number)) << label.text << " covers an axis number";
                // A label always overlaps itself, so it is skipped by address. That works because
                // both loops take references into the same vector; copies would never compare
                // equal.
                for (const SceneText& other : labels)
                    EXPECT_TRUE(&other == &label || !Overlap(box, TextBox(other, measure)))
                        << label.text << " covers " << other.text;
            }
            // With the window's room and the font's own widths, every label finds a place.
            if (estimated && size.width >= 440) {
                // The checks above would also pass with no labels at all. This count makes sure
                // that labels aren't kept clear simply by dropping them.
                EXPECT_EQ(labels.size(), 11u);
            }
        }
}

TEST(ProfilePictures, DiagramHoldsLocusReferenceBothGamutsAndALegend)
{
    ProfileInfo first = Read(IccSamples::Srgb(), "/p/srgb.icc");
    // Holds the characters that XML reserves: the scene must keep them as they are, and the SVG
    // must escape them.
    first.description = "Mine <&> \"best\"";
    ProfileInfo second = Read(IccSamples::AdobeRgb(), "/p/adobe.icc");
    second.description.clear();  // the legend falls back on the file's name
    const Scene scene = ChromaticityScene({&first, &second}, 600, 640);

    // Locus (filled), sRGB reference (dashed), each gamut's tint, then each
    // gamut's outline over all the tints, and the legend's box over them.
    const std::vector<ScenePath> closed = ClosedPaths(scene);
    // One locus, one reference, two tints, two outlines and one legend box make seven. The indices
    // below run up to 6, so a shorter list must stop the test.
    ASSERT_EQ(closed.size(), 7u);
    ASSERT_TRUE(closed[6].fill);
    EXPECT_EQ(closed[6].points.front().x, scene.legend.left);
    EXPECT_EQ(closed[6].points.front().y, scene.legend.top);
    EXPECT_TRUE(closed[0].fill);
    // The locus is drawn with one point per table entry, none merged or added.
    EXPECT_EQ(closed[0].points.size(), SpectralLocus().size());
    EXPECT_TRUE(closed[1].dashed);
    EXPECT_FALSE(closed[1].fill);
    // Tints sit at 2 and 3 and outlines at 4 and 5, so no tint is painted over an outline.
    for (std::size_t i = 0; i < 2; ++i) {
        const ScenePath& tint = closed[2 + i];
        const ScenePath& outline = closed[4 + i];
        ASSERT_TRUE(tint.fill);
        EXPECT_TRUE(SameColour(*tint.fill, ProfileColour(i)));
        EXPECT_LT(tint.fill->a, 255) << "a gamut must not hide what lies under it";
        EXPECT_EQ(tint.width, 0);
        EXPECT_FALSE(outline.fill);
        EXPECT_TRUE(SameColour(outline.stroke, ProfileColour(i)));
        EXPECT_GT(outline.width, 0);
    }
    EXPECT_FALSE(SameColour(ProfileColour(0), ProfileColour(1)));
    // The sRGB profile's triangle lands where the sRGB reference is drawn.
    ASSERT_EQ(closed[4].points.size(), 3u);
    // Compared corner by corner, so both triangles must also list their primaries in the same
    // order. Half a unit is allowed for small differences between the profile's values and the
    // reference's.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(closed[4].points[i].x, closed[1].points[i].x, 0.5);
        EXPECT_NEAR(closed[4].points[i].y, closed[1].points[i].y, 0.5);
    }
    // Every drawn point lies within the picture.
    for (const ScenePath& path : closed)
        for (const XyPoint& p : path.points) {
            EXPECT_GE(p.x, 0);
            EXPECT_LE(p.x, 600);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 640);
        }
    const std::vector<wxString> texts = Texts(scene);
    for (const char* legend : {"1: Mine <&> \"best\"", "2: adobe.icc", "sRGB (reference)"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), legend), texts.end()) << legend;

    const std::string svg = SvgDocument(scene);
    // With a start of 0, rfind tries only the beginning of the text, so the result is 0 just when
    // the SVG starts with this header.
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    // A closed path's data ends in Z, so this matches the seven closed paths counted in the scene.
    EXPECT_EQ(Count(svg, " Z\""), 7u);
    EXPECT_EQ(Count(svg, "stroke=\"none\""), 2u);   // the tints
    EXPECT_EQ(Count(svg, "stroke-dasharray"), 2u);  // the reference and its legend sample
    EXPECT_EQ(Count(svg, "<circle "), 3u);          // two white points and the legend's
    EXPECT_NE(svg.find(">1: Mine &lt;&amp;&gt; &quot;best&quot;</text>"), std::string::npos);
    // The raw form must be gone as well, in case the name were written a second time without
    // escaping.
    EXPECT_EQ(svg.find("Mine <&>"), std::string::npos);
}

TEST(ProfilePictures, CurvesPlotDrawsEachChannelAndDashesTheSecondProfile)
{
    const ProfileInfo rgb = Read(IccSamples::AdobeRgb(), "/p/adobe.icc");
    const ProfileInfo gray = Read(IccSamples::Gray(), "/p/gray.icc");
    const ProfileInfo lab = Read(IccSamples::Lab(), "/p/lab.icc");
    // The first profile's curves are solid and the second's dashed, whatever their kind: gray
    // beside RGB gives 1 solid and 3 dashed, and the other way round 3 and 1.
    struct Case {
        const char* what;
        std::vector<const ProfileInfo*> profiles;
        std::size_t solid, dashed;
        bool none;
    };
    const std::vector<Case> table = {
        {"RGB", {&rgb}, 3, 0, false},
        {"RGB beside gray", {&rgb, &gray}, 3, 1, false},
        {"gray beside RGB", {&gray, &rgb}, 1, 3, false},
        {"Lab has none", {&lab}, 0, 0, true},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const Scene scene = CurvesScene(c.profiles, 400, 260);
        std::size_t solid = 0, dashed = 0;
        // Curves are told from straight strokes by having more than two points. The conditional
        // picks which counter to raise.
        for (const SceneItem& item : scene.items)
            if (const auto* path = std::get_if<ScenePath>(&item); path && path->points.size() > 2)
                ++(path->dashed ? dashed : solid);
        EXPECT_EQ(solid, c.solid);
        EXPECT_EQ(dashed, c.dashed);
        const std::vector<wxString> texts = Texts(scene);
        // The message must appear for Lab and stay away as soon as there is a curve to draw.
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "No tone curves") != texts.end(), c.none);
    }
}
