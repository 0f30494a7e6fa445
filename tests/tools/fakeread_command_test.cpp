/*
 * Checks how a fakeread settings record turns into switches and file names. Most cases change one
 * field of the default record, which by itself gives just -v and the name tintrafr. The last table
 * case fixes the full order, and the second test compares the argument list for names that contain
 * blanks. The separation profile needs most care, since its switch and its file are separate
 * fields and land in separate places.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/fakeread.h"

namespace {

const std::string kProgram = "/tintra/bin/fakeread";

// Sets the three black point values together, because the command writes them as one group: X
// alone at 1.0 still gives -b1.00,0.00,0.00. It takes the record by reference so that the short
// case functions can call it in one line.
void BlackPoint(SettingsRecord& r, float x, float y, float z)
{
    r.Set(fakeread::kBlackX, x);
    r.Set(fakeread::kBlackY, y);
    r.Set(fakeread::kBlackZ, z);
}

}  // namespace

TEST(FakereadCommand, PiecesFollowTheRecord)
{
    // The power switch is the text -0 followed by the number, so 2 gives -02 and 3 gives -03; the
    // 0 is not padding.
    const CommandCase cases[] = {
        {"defaults", [](SettingsRecord&) {}, R"( -v "tintrafr")"},
        {"verbose off", [](SettingsRecord& r) { r.Set(fakeread::kVerbose, 0); }, R"( "tintrafr")"},
        {"spectral", [](SettingsRecord& r) { r.Set(fakeread::kSpectral, 1); }, R"( -v -s "tintrafr")"},
        {"Lab", [](SettingsRecord& r) { r.Set(fakeread::kLab, 1); }, R"( -v -l "tintrafr")"},
        {"power", [](SettingsRecord& r) { r.Set(fakeread::kPower, 2); }, R"( -v -02 "tintrafr")"},
        {"power 0 or below adds nothing", [](SettingsRecord& r) { r.Set(fakeread::kPower, -3); }, R"( -v "tintrafr")"},
        {"first deviation", [](SettingsRecord& r) { r.Set(fakeread::kDeviation, 1.5f); }, R"( -v -r1.50 "tintrafr")"},
        {"second deviation", [](SettingsRecord& r) { r.Set(fakeread::kDeviationSecondForm, 0.25f); },
         R"( -v -R0.25 "tintrafr")"},
        {"negative deviations add nothing",
         [](SettingsRecord& r) {
             // Both deviations must be above 0 to appear. The black point differs: its negative
             // values are written, as in -b5.00,-1.25,-3.00.
             r.Set(fakeread::kDeviation, -1.0f);
             r.Set(fakeread::kDeviationSecondForm, -2.0f);
         },
         R"( -v "tintrafr")"},
        {"uniform", [](SettingsRecord& r) { r.Set(fakeread::kUniformDeviations, 1); }, R"( -v -u "tintrafr")"},
        {"black point X alone", [](SettingsRecord& r) { BlackPoint(r, 1.0f, 0, 0); },
         R"( -v -b1.00,0.00,0.00 "tintrafr")"},
        {"black point Z alone", [](SettingsRecord& r) { BlackPoint(r, 0, 0, 0.5f); },
         R"( -v -b0.00,0.00,0.50 "tintrafr")"},
        {"black point with negative values", [](SettingsRecord& r) { BlackPoint(r, 5.0f, -1.25f, -3.0f); },
         R"( -v -b5.00,-1.25,-3.00 "tintrafr")"},
        {"profile", [](SettingsRecord& r) { r.Set(fakeread::kProfile, "printer.icm"); },
         R"( -v "printer.icm" "tintrafr")"},
        {"separation file without -p is not passed",
         [](SettingsRecord& r) {
             // The file name has no switch in front of it, so passing it without -p would put an
             // extra name before the printer profile and shift the meaning of both.
             r.Set(fakeread::kSeparationFile, "sep.icm");
             r.Set(fakeread::kProfile, "printer.icm");
         },
         R"( -v "printer.icm" "tintrafr")"},
        {"separation with its file",
         [](SettingsRecord& r) {
             // The flag gives -p, and the separation file then comes as a separate argument before
             // the profile. With the flag but no file, -p stands alone and no empty name is added.
             r.Set(fakeread::kUseSeparation, 1);
             r.Set(fakeread::kSeparationFile, "sep.icm");
             r.Set(fakeread::kProfile, "printer.icm");
         },
         R"( -v -p "sep.icm" "printer.icm" "tintrafr")"},
        {"separation without a file", [](SettingsRecord& r) { r.Set(fakeread::kUseSeparation, 1); },
         R"( -v -p "tintrafr")"},
        {"stored name", [](SettingsRecord& r) { r.Set(fakeread::kInputOutputName, "mychart"); }, R"( -v "mychart")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             // Verbose stays on here, since turning it off has its own case above.
             r.Set(fakeread::kSpectral, 1);
             r.Set(fakeread::kUseSeparation, 1);
             r.Set(fakeread::kLab, 1);
             r.Set(fakeread::kPower, 3);
             r.Set(fakeread::kDeviation, 0.5f);
             r.Set(fakeread::kDeviationSecondForm, 1.0f);
             r.Set(fakeread::kUniformDeviations, 1);
             BlackPoint(r, 2.0f, 0.1f, -0.1f);
             // Other switches stand between -p and this name: the file follows -b, at the head of
             // the closing names, and not its own switch.
             r.Set(fakeread::kSeparationFile, "sep.icm");
             r.Set(fakeread::kProfile, "printer.icm");
             r.Set(fakeread::kInputOutputName, "chart");
         },
         R"( -v -s -p -l -03 -r0.50 -R1.00 -u -b2.00,0.10,-0.10 "sep.icm" "printer.icm" "chart")"},
    };
    ExpectPieces(cases, fakeread::Defaults(), fakeread::CommandFor, kProgram);
}

TEST(FakereadCommand, FileNamesArriveAsOneArgumentEach)
{
    SettingsRecord record = fakeread::Defaults();
    record.Set(fakeread::kUseSeparation, 1);
    record.Set(fakeread::kSeparationFile, "my sep.icm");
    record.Set(fakeread::kProfile, "/profiles/my printer.icm");
    record.Set(fakeread::kInputOutputName, "my chart");
    // The list is compared without the display text's quotes, so a blank inside a name that split
    // it would show up as an extra element.
    EXPECT_EQ(fakeread::CommandFor(record, kProgram).Arguments(),
              (std::vector<std::string>{kProgram, "-v", "-p", "my sep.icm", "/profiles/my printer.icm", "my chart"}));
}
