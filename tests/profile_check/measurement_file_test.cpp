// Targets and measurement files read through Little CMS's CGATS functions:
// what the check takes from them, and what it says about files it cannot use.
#include <gtest/gtest.h>

#include "app/profile_check/measurement_file.h"
#include "support/temp_folder.h"

namespace {

// A CGATS file with the given fields and rows.
std::string Cgats(const std::string& sheet, const std::string& fields, const std::vector<std::string>& rows,
                  const std::string& lineEnd = "\n")
{
    // One field more than there are blanks: "SAMPLE_ID RGB_R RGB_G RGB_B" has three blanks and
    // gives 4. Fields must therefore be separated by exactly one blank, or the announced number is
    // wrong.
    std::size_t count = 1;
    for (const char c : fields)
        count += c == ' ';
    // Both counts are worked out from the arguments, so the header agrees with the number of
    // fields and rows passed in. A file whose counts disagree has to be written out by hand.
    std::string text = sheet + lineEnd + "DESCRIPTOR \"test\"" + lineEnd + "NUMBER_OF_FIELDS " + std::to_string(count) +
        lineEnd + "BEGIN_DATA_FORMAT" + lineEnd + fields + lineEnd + "END_DATA_FORMAT" + lineEnd + "NUMBER_OF_SETS " +
        std::to_string(rows.size()) + lineEnd + "BEGIN_DATA" + lineEnd;
    // Rows go in as they are. Each has to bring one value per field, in the order of the fields.
    for (const std::string& row : rows)
        text += row + lineEnd;
    return text + "END_DATA" + lineEnd;
}

// The lists ids, device and lab run in parallel, one entry per patch in file order. The last two
// members have defaults so that a target, which has no white, can leave them out.
struct ReadCase {
    const char* what;
    std::string text;
    DeviceSpace space;
    std::vector<wxString> fields;
    const char* measuredAs;  // "" for a target
    // Where the file has no SAMPLE_ID, the patches are expected to be numbered from 1.
    std::vector<wxString> ids;
    std::vector<std::vector<double>> device;
    std::vector<Lab> lab;  // expected relative L*a*b*; empty for a target
    // The patch taken as the white, and whether it is the device's white.
    const char* whiteId = "";
    // In the cases below the device's white is 100 in every channel for RGB and grey, and 0 in
    // every channel for CMY and CMYK.
    bool whiteIsTheDevicesWhite = false;
};

}  // namespace

TEST(MeasurementFile, TargetsAndMeasurementsAreReadWithTheirWhiteTakenToD50)
{
    // For neutral patches the expected L* is 116 times the cube root of Y over the white's Y,
    // minus 16. So 20 of 100 gives 51.8372, 110 of 100 gives 103.7445 and 20 of 80 gives 57.0755.
    // For values given in L*a*b* the same rule shortens to 116 * (45 + 16) / (90 + 16) - 16 =
    // 50.7547.
    const std::vector<ReadCase> table = {
        {"target (.ti1) with device values only",
         Cgats("CTI1", "SAMPLE_ID RGB_R RGB_G RGB_B", {"1 100 100 100", "2 0 0 0", "A3 25.5 50 75"}),
         DeviceSpace::Rgb,
         {"RGB_R", "RGB_G", "RGB_B"},
         "",
         {"1", "2", "A3"},
         {{100, 100, 100}, {0, 0, 0}, {25.5, 50, 75}},
         {}},
        // D65 white and a grey of a fifth of its Y: the white becomes D50
        // L* 100, the grey stays neutral at L* 51.84.
        {"measurements (.ti3) in XYZ, the white the brightest patch",
         Cgats("CTI3", "SAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z",
               {"1 50 50 50 19.0094 20 21.7766", "2 100 100 100 95.047 100 108.883"}),
         DeviceSpace::Rgb,
         {"RGB_R", "RGB_G", "RGB_B"},
         "XYZ",
         {"1", "2"},
         {{50, 50, 50}, {100, 100, 100}},
         {{51.8372, 0, 0}, {100, 0, 0}},
         "2",
         true},
        // A brighter neutral than the device's white goes past L* 100.
        {"the device's white patch is the white, not a brighter patch",
         Cgats("CTI3", "SAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z",
               {"1 90 90 90 104.5517 110 119.7713", "2 100 100 100 95.047 100 108.883"}),
         DeviceSpace::Rgb,
         {"RGB_R", "RGB_G", "RGB_B"},
         "XYZ",
         {"1", "2"},
         {{90, 90, 90}, {100, 100, 100}},
         {{103.7445, 0, 0}, {100, 0, 0}},
         "2",
         true},
        // A fifth and four fifths of D65's Y, neither the device's white:
        // the brighter stands in, and the darker is L* 57.08 relative to it.
        {"no patch of the device's white: the brightest of all stands in",
         Cgats("CTI3", "SAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z",
               {"1 50 50 50 19.0094 20 21.7766", "2 90 90 90 76.0376 80 87.1064"}),
         DeviceSpace::Rgb,
         {"RGB_R", "RGB_G", "RGB_B"},
         "XYZ",
         {"1", "2"},
         {{50, 50, 50}, {90, 90, 90}},
         {{57.0755, 0, 0}, {100, 0, 0}},
         "2",
         false},
        // Paper at L* 90: a neutral patch at L* 45 is 50.75 relative to it.
        {"measurements in L*a*b*, relative to the paper",
         Cgats("CTI3", "SAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K LAB_L LAB_A LAB_B",
               {"p1 0 0 0 0 90 0 0", "p2 0 0 0 60 45 0 0"}),
         DeviceSpace::Cmyk,
         {"CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K"},
         "L*a*b*",
         {"p1", "p2"},
         {{0, 0, 0, 0}, {0, 0, 0, 60}},
         {{100, 0, 0}, {50.7547, 0, 0}},
         "p1",
         true},
        {"L*a*b* with a white at D50's L* 100 stays as it is",
         Cgats("CTI3", "SAMPLE_ID CMY_C CMY_M CMY_Y LAB_L LAB_A LAB_B", {"1 0 0 0 100 0 0", "2 10 20 30 50 10 -10"}),
         DeviceSpace::Cmy,
         {"CMY_C", "CMY_M", "CMY_Y"},
         "L*a*b*",
         {"1", "2"},
         {{0, 0, 0}, {10, 20, 30}},
         {{100, 0, 0}, {50, 10, -10}},
         "1",
         true},
        {"grey device values, CRLF line ends, no SAMPLE_ID",
         Cgats("CTI3", "GRAY_G XYZ_X XYZ_Y XYZ_Z", {"100 96.422 100 82.521", "0 0 0 0"}, "\r\n"),
         DeviceSpace::Gray,
         {"GRAY_G"},
         "XYZ",
         {"1", "2"},
         {{100}, {0}},
         {{100, 0, 0}, {0, 0, 0}},
         "1",
         true},
    };
    for (const ReadCase& c : table) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        // The target is written under the .ti3 name as well, so what is read has to follow from
        // the contents and not from the extension.
        folder.WriteFile("file.ti3", c.text);
        const MeasurementReadResult read = ReadMeasurementFile(folder.File("file.ti3"));
        // The result is dereferenced next, so a failure has to stop here. It ends the whole test,
        // and the cases after it do not run.
        ASSERT_TRUE(read.file) << read.error;
        const MeasurementFile& file = *read.file;
        EXPECT_EQ(file.space, c.space);
        EXPECT_EQ(file.deviceFields, c.fields);
        EXPECT_EQ(file.measuredAs, c.measuredAs);
        // The loop below indexes the patches by the expected ids, so the sizes must agree before
        // it starts.
        ASSERT_EQ(file.patches.size(), c.ids.size());
        // A case without a white id is a target, and its white patch is not looked at.
        if (*c.whiteId) {
            EXPECT_EQ(file.patches[file.whitePatch].id, c.whiteId);
            EXPECT_EQ(file.whiteIsTheDevicesWhite, c.whiteIsTheDevicesWhite);
        }
        for (std::size_t i = 0; i < c.ids.size(); ++i) {
            EXPECT_EQ(file.patches[i].id, c.ids[i]);
            // Exact comparison works because the device values in the table are whole numbers or
            // 25.5, which a double holds exactly.
            EXPECT_EQ(file.patches[i].device, c.device[i]);
            // Either every patch has a colour or none has: a target must not be given an invented
            // one.
            EXPECT_EQ(file.patches[i].lab.has_value(), !c.lab.empty());
            // The check above does not stop the test on failure, so a missing colour is skipped
            // here rather than dereferenced.
            if (c.lab.empty() || !file.patches[i].lab)
                continue;
            // The expected values are rounded to four decimals and the conversion to D50 is done
            // in floating point, so a small margin is allowed.
            EXPECT_NEAR(file.patches[i].lab->L, c.lab[i].L, 2e-3) << i;
            EXPECT_NEAR(file.patches[i].lab->a, c.lab[i].a, 2e-3) << i;
            EXPECT_NEAR(file.patches[i].lab->b, c.lab[i].b, 2e-3) << i;
        }
    }
}

TEST(MeasurementFile, AFileItCannotUseIsNamedWithWhatIsWrongOrMissing)
{
    struct Case {
        const char* what;
        std::string text;  // none: no file at all
        bool exists = true;
        // A part of the message only; the path in front of it is checked separately.
        const char* says;
    };
    // The binary case passes its length of 16, as the text would otherwise end at the first zero
    // byte. The file with too few rows announces 3 and holds 2, which Cgats could not produce.
    // Where only some fields of a group are there, the message names just the missing ones: RGB_R
    // and RGB_G without RGB_B is an incomplete RGB file, not one without device values. A file
    // with only black patches offers no white to relate the others to.
    const std::vector<Case> table = {
        {"no file", "", false, "there is no such file"},
        {"an empty file", "", true, "is empty"},
        {"binary bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), true, "is not a CGATS file"},
        {"text without a table", "Hello,\nthis is a letter.\n", true, "holds no table of data"},
        {"fewer rows than it announces",
         "CTI3\nNUMBER_OF_FIELDS 2\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R\nEND_DATA_FORMAT\nNUMBER_OF_SETS 3\n"
         "BEGIN_DATA\n1 2\n2 3\nEND_DATA\n",
         true, "Count mismatch"},
        {"no device values", Cgats("CTI3", "SAMPLE_ID XYZ_X XYZ_Y XYZ_Z", {"1 1 2 3"}), true,
         "lacks the device values: it has none of the fields RGB_R, CMYK_C, CMY_C or GRAY_G"},
        {"a device field missing", Cgats("CTI1", "SAMPLE_ID RGB_R RGB_G", {"1 1 2"}), true,
         "lacks the field RGB_B of its device values"},
        {"an XYZ field missing", Cgats("CTI3", "SAMPLE_ID RGB_R RGB_G RGB_B XYZ_X XYZ_Y", {"1 1 2 3 4 5"}), true,
         "lacks the field XYZ_Z of its XYZ measurements"},
        {"two L*a*b* fields missing", Cgats("CTI3", "SAMPLE_ID RGB_R RGB_G RGB_B LAB_L", {"1 1 2 3 50"}), true,
         "lacks the fields LAB_A and LAB_B of its L*a*b* measurements"},
        {"a value that is not a number", Cgats("CTI1", "SAMPLE_ID RGB_R RGB_G RGB_B", {"A1 1 \"x\" 3"}), true,
         "gives patch A1 a RGB_G of \"x\", which is not a number"},
        {"every patch black", Cgats("CTI3", "RGB_R RGB_G RGB_B XYZ_X XYZ_Y XYZ_Z", {"0 0 0 0 0 0"}), true,
         "has no patch brighter than black"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const wxString path = folder.File("broken.ti3");
        // The folder is new for each case, so without this write the path leads to no file, unlike
        // the case of the empty file, which is written.
        if (c.exists)
            folder.WriteFile("broken.ti3", c.text);
        const MeasurementReadResult read = ReadMeasurementFile(path);
        EXPECT_FALSE(read.file);
        // The message has to open with the quoted path, so that a user with several files knows
        // which one is meant.
        EXPECT_TRUE(read.error.StartsWith("\"" + path + "\" ")) << read.error;
        EXPECT_NE(read.error.Find(c.says), wxNOT_FOUND) << read.error;
    }
}
