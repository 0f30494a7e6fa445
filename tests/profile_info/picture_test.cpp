// What the diagram and curve pictures hold, checked on the drawing items the
// screen, PNG and SVG share, and on the SVG text itself.
#include <gtest/gtest.h>

#include "app/profile_info/diagram_scene.h"
#include "support/icc_samples.h"

namespace {

ProfileInfo Read(const IccSamples::Bytes& bytes, const wxString& name)
{
    ProfileReadResult result = ReadProfileBytes(bytes, name);
    EXPECT_TRUE(result.info) << result.error;
    return result.info ? *result.info : ProfileInfo{};
}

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

bool SameColour(const Rgba& a, const Rgba& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(ProfilePictures, DiagramHoldsLocusReferenceBothGamutsAndALegend)
{
    ProfileInfo first = Read(IccSamples::Srgb(), "/p/srgb.icc");
    first.description = "Mine <&> \"best\"";
    ProfileInfo second = Read(IccSamples::AdobeRgb(), "/p/adobe.icc");
    second.description.clear();  // the legend falls back on the file's name
    const Scene scene = ChromaticityScene({&first, &second}, 600, 640);

    // Locus (filled), sRGB reference (dashed), each gamut's tint, then each
    // gamut's outline over all the tints.
    const std::vector<ScenePath> closed = ClosedPaths(scene);
    ASSERT_EQ(closed.size(), 6u);
    EXPECT_TRUE(closed[0].fill);
    EXPECT_EQ(closed[0].points.size(), SpectralLocus().size());
    EXPECT_TRUE(closed[1].dashed);
    EXPECT_FALSE(closed[1].fill);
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
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(Count(svg, " Z\""), 6u);
    EXPECT_EQ(Count(svg, "stroke=\"none\""), 2u);   // the tints
    EXPECT_EQ(Count(svg, "stroke-dasharray"), 2u);  // the reference and its legend sample
    EXPECT_EQ(Count(svg, "<circle "), 3u);          // two white points and the legend's
    EXPECT_NE(svg.find(">1: Mine &lt;&amp;&gt; &quot;best&quot;</text>"), std::string::npos);
    EXPECT_EQ(svg.find("Mine <&>"), std::string::npos);
}

TEST(ProfilePictures, CurvesPlotDrawsEachChannelAndDashesTheSecondProfile)
{
    const ProfileInfo rgb = Read(IccSamples::AdobeRgb(), "/p/adobe.icc");
    const ProfileInfo gray = Read(IccSamples::Gray(), "/p/gray.icc");
    const ProfileInfo lab = Read(IccSamples::Lab(), "/p/lab.icc");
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
        for (const SceneItem& item : scene.items)
            if (const auto* path = std::get_if<ScenePath>(&item); path && path->points.size() > 2)
                ++(path->dashed ? dashed : solid);
        EXPECT_EQ(solid, c.solid);
        EXPECT_EQ(dashed, c.dashed);
        const std::vector<wxString> texts = Texts(scene);
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "No tone curves") != texts.end(), c.none);
    }
}
