/*
 * Pins the dispcal command line that a settings record produces: which pieces appear, in what
 * order, and how numbers are written. The table starts from the default record and lets a small
 * function per case change it, so an expected text also contains the defaults the case left alone,
 * such as -qm, -yc and -K. A last test checks that names with blanks reach the program as single
 * arguments. Changing a default therefore changes many of the expected texts at once.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/dispcal.h"

namespace {

const std::string kProgram = "/tintra/bin/dispcal";

}  // namespace

TEST(DispcalCommand, PiecesFollowTheRecord)
{
    // The expected text is what follows the program path, so it begins with a blank. Reals are
    // written with two decimals, which is why the untouched position and scale show as
    // 0.50,0.50,1.00.
    const CommandCase cases[] = {
        {"defaults", [](SettingsRecord&) {}, R"( -v -qm -yc -p0.50,0.50,1.00 -K "tintracal")"},
        {"display and second display",
         [](SettingsRecord& r) {
             // The second number has no switch of its own; it joins the first after a comma,
             // giving -d2,1. With the display left at 0 it is dropped, as a later case shows.
             r.Set(dispcal::kDisplay, 2);
             r.Set(dispcal::kSecondDisplay, 1);
         },
         R"( -v -d2,1 -qm -yc -p0.50,0.50,1.00 -K "tintracal")"},
        {"display alone", [](SettingsRecord& r) { r.Set(dispcal::kDisplay, 2); },
         R"( -v -d2 -qm -yc -p0.50,0.50,1.00 -K "tintracal")"},
        {"display 0 ignores the second number", [](SettingsRecord& r) { r.Set(dispcal::kSecondDisplay, 1); },
         R"( -v -qm -yc -p0.50,0.50,1.00 -K "tintracal")"},
        {"negative numbers are passed",
         [](SettingsRecord& r) {
             // These three whole numbers are left out at 0 but not below it, unlike the reals and
             // the black brightness further down, where a negative value adds nothing.
             r.Set(dispcal::kDisplay, -1);
             r.Set(dispcal::kComPort, -2);
             r.Set(dispcal::kDebugLevel, -3);
         },
         R"( -v -d-1 -c-2 -qm -yc -p0.50,0.50,1.00 -K -D-3 "tintracal")"},
        {"white point x and y",
         [](SettingsRecord& r) {
             // Two decimals are kept, so 0.3127 becomes 0.31 and 0.329 becomes 0.33. Both
             // coordinates are needed: the next case sets x alone and gets no -w.
             r.Set(dispcal::kWhiteX, 0.3127f);
             r.Set(dispcal::kWhiteY, 0.329f);
         },
         R"( -v -qm -yc -w0.31,0.33 -p0.50,0.50,1.00 -K "tintracal")"},
        {"white point without y", [](SettingsRecord& r) { r.Set(dispcal::kWhiteX, 0.3127f); },
         R"( -v -qm -yc -p0.50,0.50,1.00 -K "tintracal")"},
        {"defined gamma",
         [](SettingsRecord& r) {
             // Position 3 selects the defined value, written as -g2.20. Positions 1 and 2 give the
             // fixed letters -gl and -gs, and the default position ignores the number.
             r.Set(dispcal::kGammaType, 3);
             r.Set(dispcal::kDefinedGamma, 2.2f);
         },
         R"( -v -qm -yc -g2.20 -p0.50,0.50,1.00 -K "tintracal")"},
        {"default gamma ignores the defined value", [](SettingsRecord& r) { r.Set(dispcal::kDefinedGamma, 2.2f); },
         R"( -v -qm -yc -p0.50,0.50,1.00 -K "tintracal")"},
        {"L*a*b* curve", [](SettingsRecord& r) { r.Set(dispcal::kGammaType, 1); },
         R"( -v -qm -yc -gl -p0.50,0.50,1.00 -K "tintracal")"},
        {"sRGB curve", [](SettingsRecord& r) { r.Set(dispcal::kGammaType, 2); },
         R"( -v -qm -yc -gs -p0.50,0.50,1.00 -K "tintracal")"},
        {"black brightness from a whole number", [](SettingsRecord& r) { r.Set(dispcal::kBlackBrightness, 2); },
         R"( -v -qm -yc -B2.00 -p0.50,0.50,1.00 -K "tintracal")"},
        {"temperatures",
         [](SettingsRecord& r) {
             // The temperatures are stored as text and copied unchanged, so they get no decimals.
             r.Set(dispcal::kDaylightTemperature, "6500");
             r.Set(dispcal::kBlackBodyTemperature, "5000");
         },
         R"( -v -qm -yc -t6500 -T5000 -p0.50,0.50,1.00 -K "tintracal")"},
        {"positions always present, even at 0",
         [](SettingsRecord& r) {
             // Zero is a real position here, not a sign for "not set", so -p must stay even when
             // its three values are 0.
             r.Set(dispcal::kHorizontalPosition, 0.0f);
             r.Set(dispcal::kVerticalPosition, 0.0f);
             r.Set(dispcal::kScale, 0.0f);
         },
         R"( -v -qm -yc -p0.00,0.00,0.00 -K "tintracal")"},
        {"choice positions outside their tables add nothing",
         [](SettingsRecord& r) {
             // Each value lies just outside its choices, so the piece is left out instead of
             // falling back to a default: even -qm disappears. -yc stays because the display type
             // is not touched.
             r.Set(dispcal::kReport, 3);
             r.Set(dispcal::kQuality, 4);
             r.Set(dispcal::kGammaType, 4);
             r.Set(dispcal::kVerify, -1);
         },
         R"( -v -yc -p0.50,0.50,1.00 -K "tintracal")"},
        {"any display type but 0 is LCD", [](SettingsRecord& r) { r.Set(dispcal::kDisplayType, 7); },
         R"( -v -qm -yl -p0.50,0.50,1.00 -K "tintracal")"},
        {"reals at 0 or below add nothing",
         [](SettingsRecord& r) {
             // Zero and negative values are both covered, because a check for non-zero alone would
             // let -1.00 through.
             r.Set(dispcal::kBrightness, -1.0f);
             r.Set(dispcal::kBlackLevelOffset, 0.0f);
             r.Set(dispcal::kBlackPointCorrection, -0.5f);
             r.Set(dispcal::kBlackBrightness, -2);
         },
         R"( -v -qm -yc -p0.50,0.50,1.00 -K "tintracal")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             // Every switch gets a value that shows, to fix the order of the whole line. Verbose
             // is the exception: it is on by default and is turned off here.
             r.Set(dispcal::kVerbose, 0);
             r.Set(dispcal::kDisplay, 1);
             r.Set(dispcal::kComPort, 3);
             r.Set(dispcal::kReport, 2);
             r.Set(dispcal::kSkipAdjustments, 1);
             r.Set(dispcal::kPreviousCalibration, "old.icm");
             r.Set(dispcal::kQuality, 3);
             r.Set(dispcal::kDisplayType, 1);
             r.Set(dispcal::kDaylightTemperature, "6500");
             r.Set(dispcal::kBlackBodyTemperature, "5000");
             r.Set(dispcal::kWhiteX, 0.3127f);
             r.Set(dispcal::kWhiteY, 0.329f);
             r.Set(dispcal::kBrightness, 120.0f);
             r.Set(dispcal::kGammaType, 3);
             r.Set(dispcal::kDefinedGamma, 2.4f);
             r.Set(dispcal::kBlackLevelOffset, 0.5f);
             r.Set(dispcal::kAmbientViewingCondition, 1);
             r.Set(dispcal::kBlackPointCorrection, 0.25f);
             r.Set(dispcal::kBlackBrightness, 3);
             r.Set(dispcal::kVerify, 1);
             r.Set(dispcal::kHorizontalPosition, 0.1f);
             r.Set(dispcal::kVerticalPosition, 0.2f);
             r.Set(dispcal::kScale, 1.5f);
             r.Set(dispcal::kFillBackgroundBlack, 1);
             // This flag is on by default and gives -K, so 0 removes it and -F is followed
             // directly by -H.
             r.Set(dispcal::kInstrumentCalibrationFirst, 0);
             r.Set(dispcal::kHighResolution, 1);
             r.Set(dispcal::kNoAutoCalibration, 1);
             r.Set(dispcal::kDebugLevel, 2);
             r.Set(dispcal::kCalibrationName, "mycal");
         },
         R"( -d1 -c3 -R -m -u"old.icm" -qu -yl -t6500 -T5000 -w0.31,0.33 -b120.00 -g2.40 -f0.50 -a -k0.25 -B3.00)"
         R"( -e -p0.10,0.20,1.50 -F -H -N -D2 "mycal")"},
        {"report calibrated and verify current",
         [](SettingsRecord& r) {
             // The table above uses report 2 (-R) and verify 1 (-e); this case covers the other
             // two letters, -r and -E.
             r.Set(dispcal::kReport, 1);
             r.Set(dispcal::kVerify, 2);
         },
         R"( -v -r -qm -yc -E -p0.50,0.50,1.00 -K "tintracal")"},
    };
    ExpectPieces(cases, dispcal::Defaults(), dispcal::CommandFor, kProgram);
}

TEST(DispcalCommand, PathsArriveAsOneArgumentEach)
{
    SettingsRecord record = dispcal::Defaults();
    record.Set(dispcal::kPreviousCalibration, "my old.icm");
    record.Set(dispcal::kCalibrationName, "new cal");
    const Command command = dispcal::CommandFor(record, kProgram);
    // The display text puts the quotes after the switch, as in -u"my old.icm", while the argument
    // below carries no quotes: -umy old.icm is one string, blank included.
    EXPECT_EQ(command.DisplayText(), kProgram + R"( -v -u"my old.icm" -qm -yc -p0.50,0.50,1.00 -K "new cal")");
    EXPECT_EQ(
        command.Arguments(),
        (std::vector<std::string>{kProgram, "-v", "-umy old.icm", "-qm", "-yc", "-p0.50,0.50,1.00", "-K", "new cal"}));
}
