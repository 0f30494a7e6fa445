/*
 * Checks the dispread command line built from a settings record, piece by piece and then as an
 * argument list. The table changes the default record one case at a time; the final case sets
 * nearly everything to fix the order. The second test covers names with blanks and quotes, where
 * display text and real arguments differ.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/dispread.h"

namespace {

const std::string kProgram = "/tintra/bin/dispread";

}  // namespace

TEST(DispreadCommand, PiecesFollowTheRecord)
{
    const CommandCase cases[] = {
        {"defaults", [](SettingsRecord&) {}, R"( -v -yc -p0.50,0.50,1.00 -K "tintradisplay")"},
        {"display alone", [](SettingsRecord& r) { r.Set(dispread::kDisplay, 2); },
         R"( -v -d2 -yc -p0.50,0.50,1.00 -K "tintradisplay")"},
        {"display and second display",
         [](SettingsRecord& r) {
             // The second number is added to the first as -d2,1 and depends on it: the next case
             // sets it with the display at 0 and gets no -d at all.
             r.Set(dispread::kDisplay, 2);
             r.Set(dispread::kSecondDisplay, 1);
         },
         R"( -v -d2,1 -yc -p0.50,0.50,1.00 -K "tintradisplay")"},
        {"display 0 ignores the second number", [](SettingsRecord& r) { r.Set(dispread::kSecondDisplay, 1); },
         R"( -v -yc -p0.50,0.50,1.00 -K "tintradisplay")"},
        {"LCD", [](SettingsRecord& r) { r.Set(dispread::kDisplayType, 1); },
         R"( -v -yl -p0.50,0.50,1.00 -K "tintradisplay")"},
        {"any display type but 0 is LCD", [](SettingsRecord& r) { r.Set(dispread::kDisplayType, -3); },
         R"( -v -yl -p0.50,0.50,1.00 -K "tintradisplay")"},
        {"calibration and spectral",
         [](SettingsRecord& r) {
             // The calibration file is joined to its switch, so -k and the name form one argument,
             // and it comes before -s.
             r.Set(dispread::kCalibrationFile, "x.cal");
             r.Set(dispread::kSaveSpectral, 1);
         },
         R"( -v -yc -k"x.cal" -s -p0.50,0.50,1.00 -K "tintradisplay")"},
        {"positions always present, even at 0",
         [](SettingsRecord& r) {
             // Zeros are valid positions and must still be written; leaving out -p would hand the
             // choice back to the program.
             r.Set(dispread::kHorizontalPosition, 0.0f);
             r.Set(dispread::kVerticalPosition, 0.0f);
             r.Set(dispread::kScale, 0.0f);
         },
         R"( -v -yc -p0.00,0.00,0.00 -K "tintradisplay")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             r.Set(dispread::kVerbose, 0);
             r.Set(dispread::kDisplay, 3);
             // A negative port is passed on as -c-1, so 0 is the value that leaves the switch out.
             r.Set(dispread::kComPort, -1);
             r.Set(dispread::kDisplayType, 1);
             r.Set(dispread::kCalibrationFile, "my.cal");
             r.Set(dispread::kSaveSpectral, 1);
             r.Set(dispread::kHorizontalPosition, 0.25f);
             r.Set(dispread::kVerticalPosition, 0.75f);
             r.Set(dispread::kScale, 2.0f);
             r.Set(dispread::kFillBackgroundBlack, 1);
             // Calibration first is on by default; setting it to 0 is what removes -K from between
             // -F and -N.
             r.Set(dispread::kInstrumentCalibrationFirst, 0);
             // Here -N comes before -H, the reverse of the dispcal order, so the two builders'
             // expected texts cannot be swapped.
             r.Set(dispread::kNoAutoCalibration, 1);
             r.Set(dispread::kHighResolution, 1);
             r.Set(dispread::kDebugLevel, 4);
             r.Set(dispread::kOutputFile, "mychart");
         },
         R"( -d3 -c-1 -yl -k"my.cal" -s -p0.25,0.75,2.00 -F -N -H -D4 "mychart")"},
    };
    ExpectPieces(cases, dispread::Defaults(), dispread::CommandFor, kProgram);
}

TEST(DispreadCommand, FileNamesArriveAsOneArgumentEach)
{
    SettingsRecord record = dispread::Defaults();
    record.Set(dispread::kCalibrationFile, "my display.cal");
    record.Set(dispread::kOutputFile, "my \"odd\" chart");
    const Command command = dispread::CommandFor(record, kProgram);
    // Quotes inside a name are shown as they are, without escaping, so this text is for reading
    // and cannot be split back into arguments reliably. The list below holds the exact values.
    EXPECT_EQ(command.DisplayText(), kProgram + R"( -v -yc -k"my display.cal" -p0.50,0.50,1.00 -K "my "odd" chart")");
    EXPECT_EQ(command.Arguments(),
              (std::vector<std::string>{kProgram, "-v", "-yc", "-kmy display.cal", "-p0.50,0.50,1.00", "-K",
                                        "my \"odd\" chart"}));
}
