/*
 * Turns settings records into cb2cgats command lines and compares the result with literal text.
 * The table test hands its cases to ExpectPieces with the default record and the command builder;
 * the second test builds its commands directly and checks both the display text and the argument
 * list. Both lean on the defaults, which give -v, an empty input and the output name
 * tintraprofile.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/cb2cgats.h"

namespace {

const std::string kProgram = "/tintra/bin/cb2cgats";

}  // namespace

TEST(Cb2cgatsCommand, PiecesFollowTheRecord)
{
    const CommandCase cases[] = {
        {"defaults pass an empty input", [](SettingsRecord&) {}, R"( -v "" "tintraprofile")"},
        {"ink limit", [](SettingsRecord& r) { r.Set(cb2cgats::kInkLimit, 250); }, R"( -v -l250 "" "tintraprofile")"},
        {"ink limit of 0 adds nothing", [](SettingsRecord& r) { r.Set(cb2cgats::kInkLimit, 0); },
         R"( -v "" "tintraprofile")"},
        {"negative ink limit adds nothing", [](SettingsRecord& r) { r.Set(cb2cgats::kInkLimit, -5); },
         R"( -v "" "tintraprofile")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             // Verbose is on by default, so it takes a 0 here to show that -v can go away.
             r.Set(cb2cgats::kVerbose, 0);
             r.Set(cb2cgats::kInkLimit, 300);
             r.Set(cb2cgats::kInputFile, "chart.cmy");
             r.Set(cb2cgats::kOutputName, "mychart");
         },
         R"( -l300 "chart.cmy" "mychart")"},
    };
    ExpectPieces(cases, cb2cgats::Defaults(), cb2cgats::CommandFor, kProgram);
}

TEST(Cb2cgatsCommand, PathsArriveAsOneArgumentEachAnEmptyOneIncluded)
{
    struct Case {
        const char* input;
        const char* output;
        std::vector<std::string> arguments;
    };
    // The empty input has to keep its own place in the list: if it were dropped, tintraprofile
    // would move up and be taken as the input.
    const Case cases[] = {
        {"", "tintraprofile", {kProgram, "-v", "", "tintraprofile"}},
        {"/data/my \"blind\" chart.cmy", "my out", {kProgram, "-v", "/data/my \"blind\" chart.cmy", "my out"}},
    };
    for (const Case& c : cases) {
        SettingsRecord record = cb2cgats::Defaults();
        record.Set(cb2cgats::kInputFile, c.input);
        record.Set(cb2cgats::kOutputName, c.output);
        const Command command = cb2cgats::CommandFor(record, kProgram);
        EXPECT_EQ(command.DisplayText(), kProgram + " -v \"" + c.input + "\" \"" + c.output + "\"");
        EXPECT_EQ(command.Arguments(), c.arguments) << c.input;
    }
}
