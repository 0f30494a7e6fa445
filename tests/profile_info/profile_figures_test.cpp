// The profile window's figures for profiles Little CMS itself makes, and its
// answers to files that are not profiles. No display needed.
#include <cmath>
#include <functional>
#include <map>
#include <random>

#include <gtest/gtest.h>
#include <wx/tokenzr.h>

#include "app/profile_info/chromaticity.h"
#include "app/profile_info/profile_reader.h"
#include "app/profile_info/profile_text.h"
#include "support/icc_samples.h"
#include "support/temp_folder.h"

namespace {

constexpr double kXyTolerance = 0.0005;    // s15.16 storage and the adaptation round trip
constexpr double kShareTolerance = 0.002;  // 0.2 percentage points of coverage or area
const XyPoint kD65{0.3127, 0.3290};
const XyPoint kD50{0.3457, 0.3585};

// One row of the first test's table. The two maps name only the references that row checks, so a
// profile may report further ones without failing it; an empty map checks none.
struct FiguresCase {
    const char* name;
    std::function<IccSamples::Bytes()> make;
    const char* colourSpace;
    XyPoint white;
    double cct;                      // kelvin, within 15 K
    std::vector<XyPoint> primaries;  // none: not an RGB matrix profile
    std::map<std::string, double> coverage;
    std::map<std::string, double> relativeArea;
    std::size_t curves;
    double gamma;  // of every curve; 0: not checked
};

// Indexes the reported figures by reference name, so that the tests don't depend on their order.
// They look names up with at(): a reference that is not reported throws and fails the test, where
// operator[] would quietly insert default figures.
std::map<std::string, ReferenceFigures> ByReference(const ProfileInfo& info)
{
    std::map<std::string, ReferenceFigures> figures;
    for (const ReferenceFigures& f : info.references)
        figures[f.reference] = f;
    return figures;
}

// Goes through the in-memory reader, so no file is needed. The check is an EXPECT because a fatal
// ASSERT can't be used in a function that returns a value; after a failed read the caller goes on
// with a default ProfileInfo, and the reader's error is already in the report.
ProfileInfo Read(const IccSamples::Bytes& bytes)
{
    const ProfileReadResult result = ReadProfileBytes(bytes, "sample.icc");
    EXPECT_TRUE(result.info) << result.error;
    return result.info ? *result.info : ProfileInfo{};
}

}  // namespace

TEST(ProfileFigures, WhitePointPrimariesAndCoverageOfProfilesLittleCmsMakes)
{
    const std::vector<XyPoint> srgb{{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}};
    // Adobe RGB shares red and blue with sRGB and only its green lies further out, so it holds the
    // whole sRGB triangle. That makes the expected shares plain area ratios: sRGB covers 0.11205 /
    // 0.15115 = 0.7413 of Adobe RGB, and Adobe RGB's area is 0.15115 / 0.11205 = 1.3490 times
    // sRGB's.
    const std::vector<XyPoint> adobe{{0.64, 0.33}, {0.21, 0.71}, {0.15, 0.06}};
    // sRGB's xy area is 0.11205, Adobe RGB (1998)'s 0.15115, Rec. 2020's 0.21187.
    const std::vector<FiguresCase> table = {
        {"built-in sRGB",
         IccSamples::Srgb,
         "RGB",
         kD65,
         6504,
         srgb,
         {{"sRGB", 1.0}, {"Adobe RGB (1998)", 0.7413}, {"Rec. 2020", 0.5289}},
         {{"sRGB", 1.0}, {"Adobe RGB (1998)", 0.7413}},
         3,
         0},
        {"Adobe RGB (1998) primaries",
         IccSamples::AdobeRgb,
         "RGB",
         kD65,
         6504,
         adobe,
         {{"sRGB", 1.0}, {"Adobe RGB (1998)", 1.0}},
         {{"sRGB", 1.3490}, {"Adobe RGB (1998)", 1.0}},
         3,
         563.0 / 256.0},
        {"gray", IccSamples::Gray, "Gray", kD65, 6504, {}, {}, {}, 1, 2.2},
        {"Lab", IccSamples::Lab, "Lab", kD50, 5003, {}, {}, {}, 0, 0},
    };
    for (const FiguresCase& c : table) {
        SCOPED_TRACE(c.name);
        const ProfileInfo info = Read(c.make());
        EXPECT_EQ(info.colourSpace, c.colourSpace);
        EXPECT_NEAR(info.whiteXy.x, c.white.x, kXyTolerance);
        EXPECT_NEAR(info.whiteXy.y, c.white.y, kXyTolerance);
        EXPECT_NEAR(info.cct, c.cct, 15);
        // Fatal, because the loop below indexes both lists by the same counter. A mismatch ends
        // the whole test, so the rows after it are not run.
        ASSERT_EQ(info.primaries.size(), c.primaries.size());
        for (std::size_t i = 0; i < c.primaries.size(); ++i) {
            EXPECT_NEAR(info.primaries[i].xy.x, c.primaries[i].x, kXyTolerance) << info.primaries[i].name;
            EXPECT_NEAR(info.primaries[i].xy.y, c.primaries[i].y, kXyTolerance) << info.primaries[i].name;
            // A matrix profile's gamut has its corners in the order of the primaries. at() turns a
            // gamut with too few points into a failure instead of a read past its end.
            EXPECT_NEAR(info.gamut.at(i).x, c.primaries[i].x, kXyTolerance);
        }
        // Gray and Lab rows: without primaries there is no triangle to compare, so neither an
        // outline nor any reference may be reported.
        if (c.primaries.empty()) {
            EXPECT_TRUE(info.gamut.empty());
            EXPECT_TRUE(info.references.empty());
        }
        // Coverage and relative area differ once a gamut reaches beyond the reference: the Adobe
        // RGB row expects a coverage of sRGB of 1.0, but a relative area of 1.3490.
        const auto figures = ByReference(info);
        for (const auto& [reference, share] : c.coverage)
            EXPECT_NEAR(figures.at(reference).coverage, share, kShareTolerance) << reference;
        for (const auto& [reference, share] : c.relativeArea)
            EXPECT_NEAR(figures.at(reference).relativeArea, share, kShareTolerance) << reference;
        // The count also proves the absence of curves: the Lab row expects 0, and the loop then
        // has nothing to check.
        ASSERT_EQ(info.curves.size(), c.curves);
        for (const ProfileInfo::ToneCurve& curve : info.curves) {
            EXPECT_NEAR(curve.samples.front(), 0.0, 1e-4) << curve.channel;
            EXPECT_NEAR(curve.samples.back(), 1.0, 1e-4) << curve.channel;
            // The sRGB row leaves gamma at 0, since that curve has a linear part near black and is
            // no pure power; only its end points are checked.
            if (c.gamma > 0) {
                EXPECT_NEAR(curve.gamma, c.gamma, 0.01) << curve.channel;
                // Checks the curve's shape as well as the reported exponent: for gamma 2.2 the
                // middle sample must be about 0.5^2.2 = 0.2176. The middle index has to stand for
                // an input very near 0.5. Of 257 evenly spaced samples, index 128 is exactly that;
                // of 256 it would be 0.502, whose value 0.2195 is already outside the tolerance.
                EXPECT_NEAR(curve.samples[curve.samples.size() / 2], std::pow(0.5, c.gamma), 1e-3) << curve.channel;
            }
        }
    }
}

TEST(ProfileFigures, ADisplayProfileStoresD50AndItsOwnWhiteThroughTheAdaptation)
{
    const ProfileInfo info = Read(IccSamples::Srgb());
    // Fatal, because the stored white is optional and the next lines dereference it.
    ASSERT_TRUE(info.storedWhitePoint);
    EXPECT_NEAR(info.storedWhitePoint->X, 0.9642, 1e-3);
    EXPECT_NEAR(info.storedWhitePoint->Z, 0.8249, 1e-3);
    EXPECT_TRUE(info.adapted);
    // The same white as kD65, given as XYZ: 0.9505 / (0.9505 + 1.0 + 1.0891) = 0.3127 for x, and
    // 1.0 / 3.0396 = 0.3290 for y.
    EXPECT_NEAR(info.whitePoint.X, 0.9505, 2e-3);
    EXPECT_NEAR(info.whitePoint.Y, 1.0, 1e-3);
    EXPECT_NEAR(info.whitePoint.Z, 1.0891, 2e-3);
    EXPECT_EQ(info.deviceClass, "Display (mntr)");
    EXPECT_EQ(info.connectionSpace, "XYZ");
    // Only the major version is pinned; the minor digits may change without failing the test.
    EXPECT_EQ(info.version.BeforeFirst('.'), "4");
    EXPECT_FALSE(info.description.empty());
    std::vector<wxString> tags;
    for (const ProfileInfo::Tag& tag : info.tags) {
        tags.push_back(tag.signature);
        EXPECT_GT(tag.size, 0u) << tag.signature;
    }
    // Looks for presence only, so further tags and any order are accepted. "chad" holds the
    // adaptation matrix that leads from the stored D50 back to the display's own white.
    for (const char* expected : {"desc", "wtpt", "chad", "rXYZ", "gXYZ", "bXYZ", "rTRC", "gTRC", "bTRC"})
        EXPECT_NE(std::find(tags.begin(), tags.end(), expected), tags.end()) << expected;
}

TEST(ProfileFigures, EveryTagShowsTheSizeItsTableEntryGives)
{
    // Little CMS would give the description it has read the size it would
    // write it with, not the size the file gives.
    const ProfileInfo info = Read(IccSamples::V2GrayWithShortDescription());
    EXPECT_EQ(info.version, "2.1.0");
    EXPECT_EQ(info.description, "Tiny v2 gray");
    const std::vector<IccSamples::TagEntry> table = IccSamples::V2GrayTagTable();
    ASSERT_EQ(info.tags.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        // Compares position by position, so the reader must also keep the order of the file's tag
        // table.
        EXPECT_EQ(info.tags[i].signature, table[i].signature);
        EXPECT_EQ(info.tags[i].size, table[i].size) << table[i].signature;
        EXPECT_FALSE(info.tags[i].damaged) << table[i].signature;
    }
    // A literal, so that the sample's table and the reader can't agree on a wrong size. The text
    // search below includes both line breaks and the indent, and so matches the complete line.
    EXPECT_EQ(info.tags[0].size, 103u);
    EXPECT_NE(DescribeProfile(info).Find("\n  desc  103 bytes\n"), wxNOT_FOUND) << DescribeProfile(info);
}

TEST(ProfileFigures, ATagWhoseDataLieOutsideTheProfileIsListedAsDamaged)
{
    struct Case {
        const char* what;
        IccSamples::TagEntry entry;
    };
    // Each entry gives signature, offset and size. In the last row 0xFFFFFFF0 + 0x20 is 0x10 in 32
    // bits, which looks like an end well inside the file; a bounds check that adds the two without
    // widening them would accept it.
    const std::vector<Case> table = {
        {"starts past the end", {"bkpt", 0x00100000, 20}},
        {"starts inside, runs past the end", {"bkpt", 132, 0x00100000}},
        {"offset and size wrap around 32 bits", {"bkpt", 0xFFFFFFF0u, 0x20}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const ProfileInfo info = Read(IccSamples::V2GrayWithExtraTagEntry(c.entry));
        // The extra entry is expected last, after the sample's own four tags. This must hold
        // before back() is taken as the damaged one.
        ASSERT_EQ(info.tags.size(), 5u) << "no tag is dropped";
        const ProfileInfo::Tag& damaged = info.tags.back();
        EXPECT_EQ(damaged.signature, "bkpt");
        EXPECT_EQ(damaged.size, c.entry.size);
        EXPECT_TRUE(damaged.damaged);
        // Stops one short of the end, leaving out the damaged tag: for five tags i runs from 0 to
        // 3.
        for (std::size_t i = 0; i + 1 < info.tags.size(); ++i)
            EXPECT_FALSE(info.tags[i].damaged) << info.tags[i].signature;
        // The readable tags still count.
        EXPECT_EQ(info.description, "Tiny v2 gray");
        ASSERT_EQ(info.curves.size(), 1u);
        const wxString text = DescribeProfile(info);
        EXPECT_NE(
            text.Find(wxString::Format("\n  bkpt  damaged: %u bytes at offset %u\n", c.entry.size, c.entry.offset)),
            wxNOT_FOUND)
            << text;
        EXPECT_TRUE(text.EndsWith("\n  A damaged tag's data lie outside the profile: it is not read.\n")) << text;
    }
}

TEST(ProfileFigures, ATableProfileGamutIsTheOutlineOfItsDeviceSpace)
{
    // Both tables reach sRGB's colours exactly at the corners, and in between
    // as closely as 9 grid points and Lab interpolation allow.
    struct Case {
        const char* name;
        std::function<IccSamples::Bytes()> make;
        const char* colourSpace;
        std::vector<XyPoint> primaries;  // an RGB table's corners
    };
    const std::vector<Case> table = {
        {"CMYK", IccSamples::CmykFromSrgb, "CMYK", {}},
        {"RGB", IccSamples::RgbTableFromSrgb, "RGB", {{0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        const ProfileInfo info = Read(c.make());
        EXPECT_EQ(info.colourSpace, c.colourSpace);
        EXPECT_EQ(info.connectionSpace, "Lab");
        EXPECT_EQ(info.gamutKind, "outline of the device space's boundary");
        EXPECT_NEAR(info.whiteXy.x, kD65.x, kXyTolerance);
        EXPECT_NEAR(info.whiteXy.y, kD65.y, kXyTolerance);
        // Fewer than three points enclose no area, and the figures below would mean nothing.
        ASSERT_GE(info.gamut.size(), 3u);
        const auto figures = ByReference(info);
        // A lower bound is enough for coverage, which can't exceed 1. An outline that bulges
        // beyond sRGB shows only in the relative area, so that is bounded on both sides.
        EXPECT_GT(figures.at("sRGB").coverage, 0.99);
        EXPECT_NEAR(figures.at("sRGB").relativeArea, 1.0, 0.03);
        EXPECT_NEAR(figures.at("Adobe RGB (1998)").coverage, 0.7413, 0.02);
        // CMYK expects no primaries even though it has a gamut, so the loop below runs for the RGB
        // table alone.
        ASSERT_EQ(info.primaries.size(), c.primaries.size());
        for (std::size_t i = 0; i < c.primaries.size(); ++i) {
            EXPECT_NEAR(info.primaries[i].xy.x, c.primaries[i].x, 0.002) << info.primaries[i].name;
            EXPECT_NEAR(info.primaries[i].xy.y, c.primaries[i].y, 0.002) << info.primaries[i].name;
        }
        EXPECT_TRUE(info.curves.empty());
    }
}

TEST(ProfileFigures, TheTextLabelsTheGamutFiguresAsXyArea)
{
    // The runs of spaces in the searched texts are part of the check: they fix the column in which
    // the percentages start. 134.9 % is the ratio 1.3490 from the first test.
    const wxString text = DescribeProfile(Read(IccSamples::AdobeRgb()));
    EXPECT_NE(text.Find("xy-area coverage of each reference by the gamut:\n    sRGB                100.0 %"),
              wxNOT_FOUND)
        << text;
    EXPECT_NE(text.Find("gamut's xy area relative to each reference:\n    sRGB                134.9 %"), wxNOT_FOUND)
        << text;
    EXPECT_NE(text.Find("CCT 6504 K"), wxNOT_FOUND) << text;
}

TEST(ProfileFigures, AFigureThatRoundsToZeroShowsNoMinusSign)
{
    struct Case {
        double value;
        int decimals;
        const char* shown;
    };
    // With four decimals the limit is half a unit, 0.00005: -0.000049 rounds to zero and must lose
    // its sign, -0.000051 rounds to -0.0001 and must keep it. The sign therefore depends on the
    // rounded figure, not on the value.
    const std::vector<Case> table = {
        {-0.00001, 4, "0.0000"}, {-0.0, 4, "0.0000"},    {-0.000049, 4, "0.0000"}, {-0.000051, 4, "-0.0001"},
        {-0.4361, 4, "-0.4361"}, {0.00004, 4, "0.0000"}, {-0.04, 1, "0.0"},        {-0.06, 1, "-0.1"},
        {-0.4, 0, "0"},          {1.23456, 2, "1.23"},   {-12.5, 1, "-12.5"},
    };
    for (const Case& c : table)
        EXPECT_EQ(FigureText(c.value, c.decimals), c.shown) << c.value << " with " << c.decimals << " decimals";

    // A colorant whose Z comes out a hair below zero, as a D50-adapted red's can.
    ProfileInfo info = Read(IccSamples::Srgb());
    info.primaries[0].XYZ.Z = -0.00001;
    info.primaries[1].xy.x = -0.00002;
    info.whitePoint.Y = -0.0;
    const wxString text = DescribeProfile(info);
    // This search would also hit a real figure such as -0.0123, so it needs a profile whose other
    // figures have none between -0.1 and 0.
    EXPECT_EQ(text.Find("-0.0"), wxNOT_FOUND) << text;
    // The x of 0.6400 ties the match to the red primary, whose Z was changed above.
    EXPECT_NE(text.Find("Z 0.0000   x 0.6400"), wxNOT_FOUND) << text;
}

TEST(ProfileFigures, NoLineButTheFreeTextsIsWiderThanTheWidestFigureLine)
{
    // The window is made wide enough for that many characters.
    ProfileInfo negative = Read(IccSamples::Srgb());
    // A minus sign makes each figure one character longer, so these lines are wider than those of
    // a real profile.
    for (ProfileInfo::Primary& primary : negative.primaries)
        primary.XYZ = {-0.1234, -0.1234, -0.1234}, primary.xy = {-0.1234, -0.1234};
    negative.storedWhitePoint = Xyz{-0.1234, -0.1234, -0.1234};
    negative.whitePoint = *negative.storedWhitePoint;
    // The damaged tag's offset and size, 4294967280 and 4294967295, have ten digits each, as many
    // as 32 bits can need, which gives the longest line of that kind.
    const std::vector<std::pair<const char*, ProfileInfo>> table = {
        {"sRGB", Read(IccSamples::Srgb())},
        {"Adobe RGB", Read(IccSamples::AdobeRgb())},
        {"gray", Read(IccSamples::Gray())},
        {"Lab", Read(IccSamples::Lab())},
        {"CMYK table", Read(IccSamples::CmykFromSrgb())},
        {"RGB table", Read(IccSamples::RgbTableFromSrgb())},
        {"v2 gray", Read(IccSamples::V2GrayWithShortDescription())},
        {"damaged tag", Read(IccSamples::V2GrayWithExtraTagEntry({"bkpt", 0xFFFFFFF0u, 0xFFFFFFFFu}))},
        {"negative figures", negative},
    };
    const std::vector<wxString> freeTexts = {"File: ", "Description: ", "Manufacturer: ", "Model: ", "Copyright: "};
    for (const auto& [name, info] : table) {
        SCOPED_TRACE(name);
        wxStringTokenizer lines(DescribeProfile(info), "\n");
        while (lines.HasMoreTokens()) {
            const wxString line = lines.GetNextToken();
            // Only a line that begins with one of the labels is exempt; if a free text broke over
            // several lines, the later ones would be measured too.
            if (std::none_of(freeTexts.begin(), freeTexts.end(),
                             [&](const wxString& f) { return line.StartsWith(f); })) {
                EXPECT_LE(line.length(), std::size_t(kWidestFigureLine)) << line;
            }
        }
    }
}

TEST(ProfileFigures, FilesThatAreNotProfilesGiveAMessageNamingTheFile)
{
    const IccSamples::Bytes srgb = IccSamples::Srgb();
    // The fixed seed gives the same noise in every run and on every platform, as the standard
    // defines this generator's output.
    std::mt19937 random(7);
    IccSamples::Bytes noise(4096);
    for (unsigned char& b : noise)
        b = static_cast<unsigned char>(random());
    IccSamples::Bytes signedNoise = noise;  // passes the header checks, then Little CMS must refuse it
    // The header's first four bytes are the profile size, high byte first: 0x00001000 is 4096, the
    // length of the noise, so the size check finds nothing missing.
    signedNoise[0] = 0, signedNoise[1] = 0, signedNoise[2] = 0x10, signedNoise[3] = 0;
    std::copy_n("acsp", 4, signedNoise.begin() + 36);
    // Ten lines of 36 characters make 360 bytes, more than a profile header, so that the missing
    // signature is the reason given and not the length. The picture is padded to 300 bytes for the
    // same purpose.
    std::string text;
    for (int line = 0; line < 10; ++line)
        text += "This is a text file, not a profile.\n";
    const IccSamples::Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    IccSamples::Bytes pngFile = png;
    pngFile.resize(300, 0);

    struct BadFile {
        const char* name;
        IccSamples::Bytes bytes;
        const char* reason;
    };
    const std::vector<BadFile> table = {
        {"empty.icc", {}, "the file is empty"},
        {"ten.icc", IccSamples::Bytes(srgb.begin(), srgb.begin() + 10), "only 10 bytes"},
        {"half.icc", IccSamples::Bytes(srgb.begin(), srgb.begin() + srgb.size() / 2), "the file is cut short"},
        {"noise.icc", noise, "does not carry the ICC profile signature"},
        {"signed noise.icc", signedNoise, "Little CMS"},
        {"notes.icm", IccSamples::Bytes(text.begin(), text.end()), "does not carry the ICC profile signature"},
        {"picture.icc", pngFile, "does not carry the ICC profile signature"},
    };
    TempFolder folder;
    for (const BadFile& bad : table) {
        SCOPED_TRACE(bad.name);
        // Built from iterators, the string keeps the zero bytes that a C string would end at.
        folder.WriteFile(bad.name, std::string(bad.bytes.begin(), bad.bytes.end()));
        const wxString path = folder.File(bad.name);
        const ProfileReadResult result = ReadProfileFile(path);
        EXPECT_FALSE(result.info);
        EXPECT_TRUE(result.error.StartsWith("\"" + path + "\" is not a usable ICC profile: ")) << result.error;
        EXPECT_NE(result.error.Find(bad.reason), wxNOT_FOUND) << result.error;
    }
    EXPECT_NE(ReadProfileFile(folder.File("missing.icc")).error.Find("there is no such file"), wxNOT_FOUND);
    // A folder's path exists but is no file, and gets the same answer as a missing one.
    EXPECT_NE(ReadProfileFile(folder.Path()).error.Find("there is no such file"), wxNOT_FOUND);
}
