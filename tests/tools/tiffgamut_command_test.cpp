/*
 * Checks the command line that tiffgamut::CommandFor builds from a settings record. Cases change
 * the defaults and give the text expected after the program path, mostly by placing their own
 * pieces between kHead and kFiles. Much of the table concerns the viewing fields, whose white
 * point and flare colour can be given as XYZ or as xy. A final test checks that file names reach
 * the argument list whole.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "support/viewing_fields.h"
#include "tools/tiffgamut.h"

namespace {

const std::string kProgram = "/tintra/bin/tiffgamut";
const ViewingFields& kView = tiffgamut::kInputViewing;
// The pieces of the defaults around the ones a case changes.
const std::string kHead = " -v -d5.00 -ij";
// Starts with its own blank so that it can follow any piece directly. A case that alters
// verbosity, detail or intent has to spell out the head itself, since kHead already contains those
// pieces.
const std::string kFiles = R"( "" "")";

}  // namespace

TEST(TiffgamutCommand, PiecesFollowTheRecord)
{
    // SetColour takes X, Y, Z and then x, y. For both colours Z chooses the form, but by different
    // tests: the white point needs a Z above 0 to pass XYZ, while the flare colour needs one that
    // is not 0. With Z = -1 and no xy, the white point passes nothing and the flare colour passes
    // -cf:1.00:1.00:-1.00.
    const CommandCase cases[] = {
        {"defaults: verbose, detail 5, appearance, two empty names", [](SettingsRecord&) {}, kHead + kFiles},
        {"surface detail 0 is still passed",
         [](SettingsRecord& r) {
             r.Set(tiffgamut::kVerbose, 0);
             r.Set(tiffgamut::kSurfaceDetail, 0.0f);
         },
         " -d0.00 -ij" + kFiles},
        {"the three wrl flags in order",
         [](SettingsRecord& r) {
             // Set in another order than the expected -w -n -k, which shows that the order of the
             // pieces does not follow the order of the calls.
             r.Set(tiffgamut::kMarkers, 1);
             r.Set(tiffgamut::kNoWrlAxes, 1);
             r.Set(tiffgamut::kWrlFile, 1);
         },
         " -v -d5.00 -w -n -k -ij" + kFiles},
        {"absolute colorimetric", [](SettingsRecord& r) { r.Set(tiffgamut::kIntent, 0); }, " -v -d5.00 -ia" + kFiles},
        {"saturation", [](SettingsRecord& r) { r.Set(tiffgamut::kIntent, 3); }, " -v -d5.00 -is" + kFiles},
        {"an intent outside the table passes nothing", [](SettingsRecord& r) { r.Set(tiffgamut::kIntent, 5); },
         " -v -d5.00" + kFiles},
        {"reverse priority", [](SettingsRecord& r) { r.Set(tiffgamut::kReversePriority, 1); }, kHead + " -o" + kFiles},
        {"any priority but 0 is reverse", [](SettingsRecord& r) { r.Set(tiffgamut::kReversePriority, -4); },
         kHead + " -o" + kFiles},
        {"first viewing condition", [](SettingsRecord& r) { r.Set(kView.conditions, 1); }, kHead + " -cpp" + kFiles},
        {"last viewing condition", [](SettingsRecord& r) { r.Set(kView.conditions, 10); }, kHead + " -ccx" + kFiles},
        {"a viewing condition outside the table passes nothing", [](SettingsRecord& r) { r.Set(kView.conditions, 11); },
         kHead + kFiles},
        {"surround dim is the m form", [](SettingsRecord& r) { r.Set(kView.surround, 2); }, kHead + " -cs:m" + kFiles},
        {"transparency surround", [](SettingsRecord& r) { r.Set(kView.surround, 4); }, kHead + " -cs:c" + kFiles},
        {"white point XYZ wins over xy",
         [](SettingsRecord& r) { SetColour(r, kView.white, 0.9642f, 1.0f, 0.8249f, 0.3457f, 0.3585f); },
         kHead + " -cw:0.96:1.00:0.82" + kFiles},
        {"white point with Z 0 falls back to xy",
         [](SettingsRecord& r) { SetColour(r, kView.white, 0.9642f, 1.0f, 0.0f, 0.3457f, 0.3585f); },
         kHead + " -cw:0.35:0.36" + kFiles},
        {"white point with a negative Z and no xy passes nothing",
         [](SettingsRecord& r) { SetColour(r, kView.white, 1.0f, 1.0f, -1.0f, 0.0f, 0.0f); }, kHead + kFiles},
        {"flare colour with a negative Z passes three values",
         [](SettingsRecord& r) { SetColour(r, kView.flareColour, 1.0f, 1.0f, -1.0f, 0.0f, 0.0f); },
         kHead + " -cf:1.00:1.00:-1.00" + kFiles},
        {"flare colour with Z 0 falls back to xy",
         [](SettingsRecord& r) { SetColour(r, kView.flareColour, 1.0f, 1.0f, 0.0f, 0.31f, 0.33f); },
         kHead + " -cf:0.31:0.33" + kFiles},
        {"flare and flare colour xy are two -cf pieces",
         [](SettingsRecord& r) {
             // The flare amount and the flare colour share the -cf prefix. Both are passed, the
             // amount first, and the number of values tells them apart.
             r.Set(kView.flare, 0.5f);
             SetColour(r, kView.flareColour, 0.0f, 0.0f, 0.0f, 0.31f, 0.33f);
         },
         kHead + " -cf:0.50 -cf:0.31:0.33" + kFiles},
        {"luminances only when positive",
         [](SettingsRecord& r) {
             // One positive, one negative and one zero value: -ca:250.00 is expected, while the
             // background of -20 and the flare of 0 leave no piece.
             r.Set(kView.adaptation, 250.0f);
             r.Set(kView.background, -20.0f);
             r.Set(kView.flare, 0.0f);
         },
         kHead + " -ca:250.00" + kFiles},
        {"everything, in order",
         [](SettingsRecord& r) {
             // The float nearest to 12.345 lies slightly above it, so two decimals give 12.35.
             r.Set(tiffgamut::kSurfaceDetail, 12.345f);
             r.Set(tiffgamut::kWrlFile, 1);
             r.Set(tiffgamut::kIntent, 1);
             r.Set(tiffgamut::kReversePriority, 1);
             r.Set(kView.conditions, 3);
             r.Set(kView.surround, 1);
             // X, Y and Z are 0, so the white point takes the xy form, -cw:0.30:0.30. The flare
             // colour below has Z = 1 and takes the XYZ form, which puts both forms into one
             // command.
             SetColour(r, kView.white, 0.0f, 0.0f, 0.0f, 0.3f, 0.3f);
             r.Set(kView.adaptation, 80.0f);
             r.Set(kView.background, 16.0f);
             r.Set(kView.flare, 1.0f);
             SetColour(r, kView.flareColour, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f);
             r.Set(tiffgamut::kSourceProfile, "src.icm");
             r.Set(tiffgamut::kTiffFile, "photo.tif");
         },
         R"( -v -d12.35 -w -ir -o -cmt -cs:a -cw:0.30:0.30 -ca:80.00 -cb:16.00 -cf:1.00 -cf:1.00:1.00:1.00 "src.icm" "photo.tif")"},
    };
    ExpectPieces(cases, tiffgamut::Defaults(), tiffgamut::CommandFor, kProgram);
}

// Compares the argument list, where the quotes around a name are gone but those inside "best"
// stay, and a blank does not split a name.
TEST(TiffgamutCommand, FileNamesArriveAsOneArgumentEach)
{
    SettingsRecord record = tiffgamut::Defaults();
    record.Set(tiffgamut::kSourceProfile, "/profiles/my source.icm");
    record.Set(tiffgamut::kTiffFile, "my \"best\" photo.tif");
    EXPECT_EQ(tiffgamut::CommandFor(record, kProgram).Arguments(),
              (std::vector<std::string>{kProgram, "-v", "-d5.00", "-ij", "/profiles/my source.icm",
                                        "my \"best\" photo.tif"}));
}
