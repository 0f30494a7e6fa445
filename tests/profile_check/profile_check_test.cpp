// A profile checked against measurements: the figures, the checks it
// refuses, the table's orders and the report. The measurements are made
// through Little CMS's own sRGB, so that the true answer is known. No display.
#include <memory>

#include <gtest/gtest.h>
#include <lcms2.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include "app/profile_check/check_report.h"
#include "app/profile_check/patch_rows.h"
#include "app/profile_check/profile_check.h"
#include "support/icc_samples.h"
#include "support/temp_folder.h"

namespace {

// The values are percentages, the scale the measurement file uses. The ID is a borrowed pointer,
// so it must outlive the patch; here string literals do.
struct Device {
    const char* id;
    double r, g, b;  // 0..100
};

// What a perfect instrument reads on an sRGB display: sRGB's own
// relative XYZ (white D50 with Y = 100).
std::string MeasuredOnSrgb(const std::vector<Device>& patches)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE xyz = cmsCreateXYZProfile();
    // Relative colorimetric maps the display's white to the D50 white, so full RGB reads as Y =
    // 100. NOOPTIMIZE keeps Little CMS from swapping the exact curves and matrix for a quicker
    // approximation, which would blur the known answer.
    cmsHTRANSFORM transform =
        cmsCreateTransform(srgb, TYPE_RGB_DBL, xyz, TYPE_XYZ_DBL, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOOPTIMIZE);
    // The seven fields declared here must match, in number and order, what each row below prints:
    // the ID, three device values and three XYZ values.
    std::string text = "CTI3\nNUMBER_OF_FIELDS 7\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z\n"
                       "END_DATA_FORMAT\nNUMBER_OF_SETS " +
        std::to_string(patches.size()) + "\nBEGIN_DATA\n";
    for (const Device& d : patches) {
        // Little CMS takes RGB doubles as 0..1, so 50 goes in as 0.5. Its XYZ comes back with
        // white at Y = 1 and is scaled up by 100 when printed.
        const double rgb[3] = {d.r / 100, d.g / 100, d.b / 100};
        cmsCIEXYZ v;
        cmsDoTransform(transform, rgb, &v, 1);
        char row[256];
        // The quotes keep an ID with spaces or commas in one field, which the report test relies
        // on. Six decimals keep the rounding far below the tolerances the tests allow.
        std::snprintf(row, sizeof row, "\"%s\" %g %g %g %.6f %.6f %.6f\n", d.id, d.r, d.g, d.b, v.X * 100, v.Y * 100,
                      v.Z * 100);
        text += row;
    }
    cmsDeleteTransform(transform);
    cmsCloseProfile(xyz);
    cmsCloseProfile(srgb);
    return text + "END_DATA\n";
}

// The tests lean on this order. Results are indexed from 0 while IDs count from 1: patches[0] is
// white, patches[3] is full green with ID 4, and patches[6] has ID 7. The first entry must stay
// the only full white, because one test erases it to get a set without one.
const std::vector<Device> kPatches = {
    {"1", 100, 100, 100}, {"2", 0, 0, 0},     {"3", 100, 0, 0},  {"4", 0, 100, 0},
    {"5", 0, 0, 100},     {"6", 50, 50, 50},  {"7", 20, 80, 40}, {"8", 90, 60, 10},
    {"9", 10, 30, 90},    {"10", 75, 75, 25}, {"11", 5, 95, 95}, {"12", 60, 10, 60},
};

// GoogleTest builds a new fixture for each test, so each one starts with its own folder and file
// names can be used again from test to test.
struct CheckTest : testing::Test {
    wxString Profile(const char* name, const IccSamples::Bytes& bytes)
    {
        folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
        return folder.File(name);
    }
    // A function that returns a value cannot use ASSERT, so a file that fails to read is reported
    // here and the caller goes on with an empty one. Its later failures then follow from the
    // first.
    MeasurementFile Measurements(const std::string& text, const char* name = "measured.ti3")
    {
        folder.WriteFile(name, text);
        MeasurementReadResult read = ReadMeasurementFile(folder.File(name));
        EXPECT_TRUE(read.file) << read.error;
        return read.file ? *read.file : MeasurementFile{};
    }

    TempFolder folder;
};

}  // namespace

TEST_F(CheckTest, TheProfileTheDataCameFromPredictsItAndAnotherDoesNot)
{
    const MeasurementFile file = Measurements(MeasuredOnSrgb(kPatches));

    const CheckOutcome same = CheckProfile(Profile("srgb.icc", IccSamples::Srgb()), file);
    // The assertion stops the test before an empty result is dereferenced below, and prints the
    // reason the check gave.
    ASSERT_TRUE(same.result) << same.error;
    EXPECT_EQ(same.result->patches.size(), kPatches.size());
    EXPECT_EQ(same.result->deltaE00.count, kPatches.size());
    // The bound is not zero because the readings have been through rounded text and the profile
    // stores its own rounded numbers.
    EXPECT_LT(same.result->deltaE00.maximum, 0.05);
    EXPECT_LT(same.result->deltaE76.maximum, 0.05);
    EXPECT_NE(same.result->profileName.Find("sRGB"), wxNOT_FOUND) << same.result->profileName;

    // Adobe RGB's wider green moves every saturated patch; white and greys stay.
    const CheckOutcome other = CheckProfile(Profile("adobe.icc", IccSamples::AdobeRgb()), file);
    ASSERT_TRUE(other.result) << other.error;
    const CheckResult& result = *other.result;
    EXPECT_LT(result.patches[0].deltaE00, 0.05) << "white";
    EXPECT_GT(result.patches[3].deltaE00, 5) << "green";
    EXPECT_GT(result.patches[3].deltaE76, result.patches[3].deltaE00) << "ΔE*ab weighs chroma more";
    // WorstFirst gives indexes into patches, not IDs, so full green is 3 here although its ID is
    // 4.
    EXPECT_EQ(result.WorstFirst().front(), 3u) << "green is the worst";
    const DeltaSummary& s = result.deltaE00;
    EXPECT_GT(s.average, 1);
    EXPECT_LE(s.median, s.percentile95);
    EXPECT_LE(s.percentile95, s.maximum);
    EXPECT_DOUBLE_EQ(s.maximum, result.patches[3].deltaE00);
    // The bins must add up to the number of patches: a difference that fell outside the last bin,
    // or was counted twice, would show here.
    std::size_t counted = 0;
    for (const std::size_t n : result.histogram.counts)
        counted += n;
    EXPECT_EQ(counted, kPatches.size());
}

TEST_F(CheckTest, ACheckThatCannotBeMadeSaysWhyAndGivesNoFigures)
{
    const MeasurementFile rgb = Measurements(MeasuredOnSrgb(kPatches));
    // A target has device values but no XYZ fields. It must still read without an error, since the
    // refusal under test is the check's and not the reader's.
    const MeasurementFile target =
        Measurements("CTI1\nNUMBER_OF_FIELDS 4\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\n"
                     "NUMBER_OF_SETS 1\nBEGIN_DATA\n1 100 100 100\nEND_DATA\n",
                     "target.ti1");
    // The text is long enough for the 128-byte ICC header and the 4-byte tag count after it, so
    // the file cannot be turned down merely for being too short.
    folder.WriteFile("notes.icc",
                     "not a profile at all, just some words that are long enough to fill a header "
                     "of one hundred and thirty-two bytes, which is what it takes");
    // The file is pointed to, not copied, so the measurements above must outlive the table. Every
    // string in says has to appear somewhere in the error.
    struct Case {
        const char* what;
        wxString profile;
        const MeasurementFile* file;
        std::vector<wxString> says;
    };
    // The profiles are written while the table is being built, before the first check runs.
    // Nothing writes missing.icc, which is what its case needs.
    const std::vector<Case> table = {
        {"a CMYK profile for RGB values",
         Profile("cmyk.icc", IccSamples::CmykFromSrgb()),
         &rgb,
         {"is a profile for CMYK devices, but \"" + rgb.path + "\" holds RGB device values"}},
        {"a target without measurements",
         Profile("srgb.icc", IccSamples::Srgb()),
         &target,
         {"\"" + target.path + "\" holds no measurements"}},
        {"an abstract profile", Profile("lab.icc", IccSamples::Lab()), &rgb, {"describes no device to check"}},
        {"a file that is not a profile", folder.File("notes.icc"), &rgb, {"is not a usable ICC profile"}},
        {"no profile file", folder.File("missing.icc"), &rgb, {"is not a usable ICC profile: there is no such file"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const CheckOutcome outcome = CheckProfile(c.profile, *c.file);
        EXPECT_FALSE(outcome.result);
        for (const wxString& part : c.says)
            EXPECT_NE(outcome.error.Find(part), wxNOT_FOUND) << outcome.error;
    }
}

TEST(DeltaStatistics, SummaryAndHistogramOfSetsOfDifferences)
{
    // The summary's figures stand in the order count, average, median, 95th percentile, maximum.
    struct Case {
        const char* what;
        std::vector<double> values;
        DeltaSummary summary;
        double binWidth;
        std::vector<std::size_t> counts;
    };
    // The percentile is interpolated at 0.95 × (n − 1) in the sorted values: for 7.5 and 33 that
    // is 7.5 + 0.95 × 25.5 = 31.725. The histogram ends with the bin that holds the maximum: 2.5
    // at width 0.2 falls in bin 12, which makes 13 bins. An empty set still gets one bin, holding
    // 0.
    const std::vector<Case> table = {
        {"none", {}, {0, 0, 0, 0, 0}, 0.1, {0}},
        {"one", {2.5}, {1, 2.5, 2.5, 2.5, 2.5}, 0.2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        // The 95th percentile lies 0.85 of the way from the third to the fourth.
        // 0.2 would need 21 bins for 4.
        {"four, unsorted",
         {4, 1, 3, 2},
         {4, 2.5, 2.5, 3.85, 4},
         0.25,
         {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}},
        // Values on a bin's edge count in the bin they start.
        {"edges", {0, 0.3, 1.2, 1.25}, {4, 0.6875, 0.75, 1.2425, 1.25}, 0.1, {1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"a wide spread",
         {7.5, 33},
         {2, 20.25, 20.25, 31.725, 33},
         2,
         {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        const DeltaSummary s = Summarise(c.values);
        EXPECT_EQ(s.count, c.summary.count);
        EXPECT_NEAR(s.average, c.summary.average, 1e-12);
        EXPECT_NEAR(s.median, c.summary.median, 1e-12);
        EXPECT_NEAR(s.percentile95, c.summary.percentile95, 1e-12);
        EXPECT_NEAR(s.maximum, c.summary.maximum, 1e-12);
        // The edge case guards against plain division: in doubles 0.3 / 0.1 comes out just under
        // 3, and cutting that down would put the value in bin 2 instead of bin 3.
        const Histogram h = MakeHistogram(c.values);
        EXPECT_DOUBLE_EQ(h.binWidth, c.binWidth);
        EXPECT_EQ(h.counts, c.counts);
    }
}

TEST_F(CheckTest, TheTableSortsByAnyColumnKeepingTiesInReadingOrder)
{
    // Patches 10 and 9 have the same colour, so they tie on every colour column, and 10 is read
    // first. The IDs mix numbers with names to show how the two kinds are ordered.
    const MeasurementFile file = Measurements(MeasuredOnSrgb({{"B2", 5, 5, 5},
                                                              {"10", 50, 50, 50},
                                                              {"A1", 0, 100, 0},
                                                              {"9", 50, 50, 50},
                                                              {"2", 25, 25, 25},
                                                              {"W", 100, 100, 100}}));
    const CheckOutcome outcome = CheckProfile(Profile("adobe.icc", IccSamples::AdobeRgb()), file);
    ASSERT_TRUE(outcome.result) << outcome.error;
    PatchRows rows(file, &*outcome.result);
    std::vector<wxString> titles;
    for (const PatchRows::Column& column : rows.Columns())
        titles.push_back(column.title);
    EXPECT_EQ(titles,
              (std::vector<wxString>{"#", "Measured | predicted", wxString::FromUTF8(u8"\u0394E00"),
                                     wxString::FromUTF8(u8"\u0394E*ab"), "ID", "RGB_R", "RGB_G", "RGB_B", "L*", "a*",
                                     "b*", "Predicted L*", "Predicted a*", "Predicted b*"}));
    // A title that is not found gives the number of columns, one past the last valid index, so the
    // titles in the cases must match exactly.
    const auto column = [&](const char* title) {
        return static_cast<std::size_t>(std::find(titles.begin(), titles.end(), wxString::FromUTF8(title)) -
                                        titles.begin());
    };
    // Rows are asked for by their place in the current order, so this lists the IDs as the last
    // sort left them.
    const auto ids = [&] {
        std::vector<wxString> seen;
        for (std::size_t row = 0; row < rows.Size(); ++row)
            seen.push_back(rows.Text(row, column("ID")));
        return seen;
    };
    struct Case {
        const char* title;
        bool ascending;
        std::vector<wxString> ids;
    };
    // Descending is not the ascending list turned round: by RGB_G, A1 stands before W and 10
    // before 9 both ways, because ties keep the reading order.
    const std::vector<Case> table = {
        {"ID", true, {"2", "9", "10", "A1", "B2", "W"}},  // numbers by value, before names
        {"ID", false, {"W", "B2", "A1", "10", "9", "2"}},
        {"RGB_G", true, {"B2", "2", "10", "9", "A1", "W"}},   // ties in reading order
        {"RGB_G", false, {"A1", "W", "10", "9", "2", "B2"}},  // ties in reading order, descending too
        {u8"\u0394E00", false, {"A1", "B2", "2", "10", "9", "W"}},
        {"Measured | predicted", true, {"B2", "2", "10", "9", "A1", "W"}},  // by measured lightness
        {"#", true, {"B2", "10", "A1", "9", "2", "W"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(std::string(c.title) + (c.ascending ? " up" : " down"));
        // One table is sorted again and again, so ties must come from the reading order and not
        // from the previous sort. The descending ID case leaves W ahead of A1, yet the RGB_G case
        // after it expects A1 first.
        rows.SortBy(column(c.title), c.ascending);
        EXPECT_EQ(ids(), c.ids);
    }
    // These two lines depend on the last case, which put the rows back in reading order. Row 0 is
    // then the first patch read, numbered from 1, and row 1 is patch 10 with its 50 shown to two
    // decimals.
    EXPECT_EQ(rows.Text(0, column("#")), "1");
    EXPECT_EQ(rows.Text(1, column("RGB_R")), "50.00");
}

TEST_F(CheckTest, TheReportIsOnePageWithItsPicturesInsideAndTheTableAsCsv)
{
    std::vector<Device> patches = kPatches;
    // The comma forces quoting in the CSV, and the angle brackets and ampersand force escaping in
    // the page. Index 6 is the patch numbered 7, looked for again at the end.
    patches[6].id = "odd, <id> & co";
    const MeasurementFile file = Measurements(MeasuredOnSrgb(patches));
    const CheckOutcome outcome = CheckProfile(Profile("adobe.icc", IccSamples::AdobeRgb()), file);
    ASSERT_TRUE(outcome.result) << outcome.error;
    const CheckResult& check = *outcome.result;

    const wxString page = folder.File("report.html");
    wxString reason;
    ASSERT_TRUE(SaveReport(page, file, check, &reason)) << reason;
    ASSERT_TRUE(folder.Has("report.csv"));

    // Well-formed: it loads as XML, so every browser takes it as meant.
    const std::string html = folder.ReadFile("report.html");
    wxStringInputStream stream(wxString::FromUTF8(html));
    wxXmlDocument document;
    ASSERT_TRUE(document.Load(stream)) << html.substr(0, 400);
    std::size_t svgs = 0, tables = 0;
    // The elements are walked with a stack instead of recursion. The document owns the nodes, so
    // nothing is freed here.
    std::vector<wxXmlNode*> pending{document.GetRoot()};
    while (!pending.empty()) {
        wxXmlNode* node = pending.back();
        pending.pop_back();
        if (node->GetType() != wxXML_ELEMENT_NODE)
            continue;
        svgs += node->GetName() == "svg";
        tables += node->GetName() == "table";
        for (const char* outside : {"src", "href", "xlink:href"})
            EXPECT_FALSE(node->HasAttribute(outside)) << "<" << node->GetName() << "> refers to another file";
        for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            pending.push_back(child);
    }
    // With 12 patches that makes 1 + 10 + 12 = 23 pictures. The set must hold at least ten patches
    // for the worst table to be full.
    EXPECT_EQ(svgs, 1 + 10 + patches.size()) << "the histogram, and a swatch pair per row of both tables";
    EXPECT_EQ(tables, 4u) << "files, summary, worst ten, all patches";
    EXPECT_EQ(html.find("<link"), std::string::npos);
    EXPECT_EQ(html.find("url("), std::string::npos);

    // The figures, as the window shows them.
    for (const double figure : {check.deltaE00.average, check.deltaE00.median, check.deltaE00.percentile95,
                                check.deltaE00.maximum, check.deltaE76.average, check.deltaE76.maximum})
        EXPECT_NE(html.find(">" + std::string(wxString::FromCDouble(figure, 2).utf8_str()) + "<"), std::string::npos)
            << figure;
    EXPECT_NE(html.find("odd, &lt;id&gt; &amp; co"), std::string::npos) << "the ID escaped";
    const std::size_t worst = html.find("The 10 worst patches");
    ASSERT_NE(worst, std::string::npos);
    // Both searches start at the heading, so cells of earlier tables cannot match. If patch 4 were
    // absent, its search would give npos, the largest value, and the comparison would fail.
    EXPECT_LT(html.find(">4</td>", worst), html.find(">1</td>", worst)) << "green (patch 4) leads the worst";

    const std::string csv = folder.ReadFile("report.csv");
    // The header has one column fewer than the window's table, as the swatch pair has no text to
    // export, and it spells the delta sign out in ASCII.
    const std::size_t firstLineEnd = csv.find("\r\n");
    EXPECT_EQ(csv.substr(0, firstLineEnd),
              "#,Delta E00,Delta E*ab,ID,RGB_R,RGB_G,RGB_B,L*,a*,b*,Predicted L*,Predicted a*,Predicted b*");
    std::size_t lines = 0;
    // Stepping by 2 moves past the line end just found; without it the search would find the same
    // one for ever. The total includes the header, so the last row must end with a line break too.
    for (std::size_t at = 0; (at = csv.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    EXPECT_EQ(lines, 1 + patches.size());
    // FromCDouble writes a decimal point whatever the locale; a decimal comma would split the
    // field. The CSV carries four decimals where the page shows two.
    const auto figure = [](double value) { return std::string(wxString::FromCDouble(value, 4).utf8_str()); };
    // The leading line break ties the 7 to the start of a row. The ID is quoted for its comma but
    // keeps its plain characters, since HTML escaping belongs to the page alone.
    EXPECT_NE(csv.find("\r\n7," + figure(check.patches[6].deltaE00) + "," + figure(check.patches[6].deltaE76) +
                       ",\"odd, <id> & co\",20.0000,80.0000,40.0000,"),
              std::string::npos)
        << csv;
}

TEST_F(CheckTest, TheSummaryAndTheReportNameTheWhiteAndSayWhenNoPatchIsTheDevicesWhite)
{
    struct Case {
        const char* what;
        std::vector<Device> patches;
        const char* white;
    };
    std::vector<Device> noDeviceWhite = kPatches;
    // With white gone, full green is third in the list but is still called patch 4, so the text
    // must use the ID and not the position. Its Y of about 72 narrowly beats patch 11, at about
    // 69.
    noDeviceWhite.erase(noDeviceWhite.begin());
    const Case cases[] = {
        {"with the device's white", kPatches, "patch 1, the brightest of the device's white"},
        // Of the rest, full green is the brightest.
        {"without it", noDeviceWhite, "patch 4, the brightest of all: no patch has the device's white"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MeasurementFile file = Measurements(MeasuredOnSrgb(c.patches));
        const CheckOutcome outcome = CheckProfile(Profile("srgb.icc", IccSamples::Srgb()), file);
        ASSERT_TRUE(outcome.result) << outcome.error;
        const wxString summary = SummaryText(file, &*outcome.result);
        // The line breaks are part of the check: the white has a line to itself, and a blank line
        // follows it.
        EXPECT_TRUE(summary.Contains("measured as XYZ\nrelative to " + wxString(c.white) + "\n\n")) << summary;
        EXPECT_NE(ReportHtml(file, *outcome.result)
                      .find("measurements relative to their white (" + std::string(c.white) + ")"),
                  std::string::npos);
    }
}

TEST_F(CheckTest, TheCsvNeverTakesThePagesPlace)
{
    struct Case {
        const char* page;
        const char* csv;
    };
    // An existing extension is replaced, but a page already ending in .CSV gets .csv added
    // instead. Replacing it would give odd.csv, which is the page itself on a file system that
    // ignores case.
    for (const Case& c : {Case{"report.html", "report.csv"}, Case{"my report.htm", "my report.csv"},
                          Case{"odd.CSV", "odd.CSV.csv"}, Case{"plain", "plain.csv"}}) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(CsvPathFor(folder.File(c.page)), folder.File(c.csv));
    }
}
