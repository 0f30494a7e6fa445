/*
 * Checks which command line a printread settings record turns into. The table gives changes to the
 * default record and the pieces expected after the program name, and ExpectPieces runs them
 * against CommandFor. A separate test compares the display text and the argument list for a name
 * with blanks and quotes.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/printread.h"

namespace {

const std::string kProgram = "/tintra/bin/printread";

}  // namespace

TEST(PrintreadCommand, PiecesFollowTheRecord)
{
    // Measurement mode is a position in a table: 0 is valid but has no switch, 1 gives -xl, 2
    // gives -xx, and 3 lies past the end.
    const CommandCase cases[] = {
        {"defaults", [](SettingsRecord&) {}, R"( -v "tintraprofile")"},
        {"port", [](SettingsRecord& r) { r.Set(printread::kComPort, 2); }, R"( -v -c2 "tintraprofile")"},
        {"port, tolerance and debug level of 0 or below add nothing",
         [](SettingsRecord& r) {
             // Covers both sides of the limit: negative values for port and tolerance, exactly 0
             // for the debug level.
             r.Set(printread::kComPort, -1);
             r.Set(printread::kTolerance, -0.5f);
             r.Set(printread::kDebugLevel, 0);
         },
         R"( -v "tintraprofile")"},
        {"Instrument adds nothing", [](SettingsRecord& r) { r.Set(printread::kMeasurementMode, 0); },
         R"( -v "tintraprofile")"},
        {"Hand Entered Lab", [](SettingsRecord& r) { r.Set(printread::kMeasurementMode, 1); },
         R"( -v -xl "tintraprofile")"},
        {"Hand Enterer XYZ", [](SettingsRecord& r) { r.Set(printread::kMeasurementMode, 2); },
         R"( -v -xx "tintraprofile")"},
        {"measurement mode outside the table adds nothing",
         [](SettingsRecord& r) { r.Set(printread::kMeasurementMode, 3); }, R"( -v "tintraprofile")"},
        {"the -h row passes a capital -H", [](SettingsRecord& r) { r.Set(printread::kHighResolution, 1); },
         R"( -v -H "tintraprofile")"},
        {"tolerance with two decimals", [](SettingsRecord& r) { r.Set(printread::kTolerance, 1.25f); },
         R"( -v -T1.25 "tintraprofile")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             r.Set(printread::kVerbose, 0);
             r.Set(printread::kComPort, 3);
             r.Set(printread::kTransmission, 1);
             r.Set(printread::kEmissive, 1);
             r.Set(printread::kPatchMode, 1);
             r.Set(printread::kMeasurementMode, 1);
             r.Set(printread::kNoSpectral, 1);
             r.Set(printread::kHighResolution, 1);
             // A whole number still gets its two decimals, -T2.00, while the integer port and
             // debug level are written without any.
             r.Set(printread::kTolerance, 2.0f);
             r.Set(printread::kDebugLevel, 4);
             r.Set(printread::kOutputFile, "mychart");
         },
         R"( -c3 -t -e -p -xl -n -H -T2.00 -D4 "mychart")"},
    };
    ExpectPieces(cases, printread::Defaults(), printread::CommandFor, kProgram);
}

TEST(PrintreadCommand, OutputPathArrivesAsOneArgument)
{
    SettingsRecord record = printread::Defaults();
    // The name holds blanks and quotes, yet must arrive as one argument with its own quotes kept.
    // The display text adds an outer pair and doesn't escape the inner ones.
    record.Set(printread::kOutputFile, "/readings/my \"odd\" chart");
    const Command command = printread::CommandFor(record, kProgram);
    EXPECT_EQ(command.DisplayText(), kProgram + R"( -v "/readings/my "odd" chart")");
    EXPECT_EQ(command.Arguments(), (std::vector<std::string>{kProgram, "-v", "/readings/my \"odd\" chart"}));
}
