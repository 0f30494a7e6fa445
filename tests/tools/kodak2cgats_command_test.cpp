/*
 * Checks which command line a kodak2cgats settings record turns into. The first test lists changes
 * to the default record with the text expected after the program name, and hands them to
 * ExpectPieces together with CommandFor. The second calls CommandFor directly and compares the
 * text for display with the argument list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/kodak2cgats.h"

namespace {

const std::string kProgram = "/tintra/bin/kodak2cgats";

}  // namespace

TEST(Kodak2cgatsCommand, PiecesFollowTheRecord)
{
    const CommandCase cases[] = {
        {"defaults pass an empty input", [](SettingsRecord&) {}, R"( -v "" "tintraprofile")"},
        {"ink limit", [](SettingsRecord& r) { r.Set(kodak2cgats::kInkLimit, 250); }, R"( -v -l250 "" "tintraprofile")"},
        {"ink limit of 0 adds nothing", [](SettingsRecord& r) { r.Set(kodak2cgats::kInkLimit, 0); },
         R"( -v "" "tintraprofile")"},
        {"negative ink limit adds nothing", [](SettingsRecord& r) { r.Set(kodak2cgats::kInkLimit, -1); },
         R"( -v "" "tintraprofile")"},
        {"reference right after -r, no blank",
         [](SettingsRecord& r) { r.Set(kodak2cgats::kPatchReference, "ref.txt"); },
         R"( -v -r"ref.txt" "" "tintraprofile")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             // Every field differs from its default here, so the expected text fixes the order of
             // all pieces. Verbose at 0 drops the -v.
             r.Set(kodak2cgats::kVerbose, 0);
             r.Set(kodak2cgats::kInkLimit, 280);
             r.Set(kodak2cgats::kPatchReference, "ref.txt");
             r.Set(kodak2cgats::kInputFile, "scan.pat");
             r.Set(kodak2cgats::kOutputName, "mychart");
         },
         R"( -l280 -r"ref.txt" "scan.pat" "mychart")"},
    };
    ExpectPieces(cases, kodak2cgats::Defaults(), kodak2cgats::CommandFor, kProgram);
}

TEST(Kodak2cgatsCommand, PathsArriveAsOneArgumentEach)
{
    SettingsRecord record = kodak2cgats::Defaults();
    // The quotes inside the name appear unescaped in the display text, while the argument loses
    // just the enclosing pair. The argument list therefore can't be recovered by splitting the
    // display text.
    record.Set(kodak2cgats::kPatchReference, "/refs/my \"odd\" ref");
    record.Set(kodak2cgats::kInputFile, "/data/kodak scan.pat");
    record.Set(kodak2cgats::kOutputName, "my out");
    const Command command = kodak2cgats::CommandFor(record, kProgram);
    EXPECT_EQ(command.DisplayText(), kProgram + R"( -v -r"/refs/my "odd" ref" "/data/kodak scan.pat" "my out")");
    EXPECT_EQ(command.Arguments(),
              (std::vector<std::string>{kProgram, "-v", "-r/refs/my \"odd\" ref", "/data/kodak scan.pat", "my out"}));
}
