/*
 * Checks the command line that targen::CommandFor builds from a settings record, both as display
 * text and as a list of arguments. The defaults are made for a mode, which decides the colorant
 * and the output name; the table of cases builds on mode 1, so its unchanged pieces are -v, -d3
 * and "tintradisplay". The last two tests cover text that is joined to the command without quotes
 * and a long path that has to survive quoting.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/targen.h"

namespace {

const std::string kProgram = "/tintra/bin/targen";

// Sets the three fields together because the algorithm decides which of the other two count: the
// angle matters with 5 and 6, the adaptation with 0. Cases that give both values to another
// algorithm show that they are ignored there.
void Algorithm(SettingsRecord& r, int algorithm, float angle, float adaptation = 0)
{
    r.Set(targen::kAlgorithm, algorithm);
    r.Set(targen::kSimplexAngle, angle);
    r.Set(targen::kAdaptation, adaptation);
}

}  // namespace

TEST(TargenCommand, DefaultsDependOnTheMode)
{
    struct ModeCase {
        int mode;
        std::string pieces;
    };
    for (const ModeCase& c : {ModeCase{1, R"( -v -d3 "tintradisplay")"}, ModeCase{0, R"( -v -d4 "tintraprofile")"},
                              ModeCase{2, R"( -v -d3 "tintradisplay")"}}) {
        // EXPECT_EQ lets the loop go on after a failure, so the mode is added to the message to
        // tell the turns apart.
        EXPECT_EQ(targen::CommandFor(targen::Defaults(c.mode), kProgram).DisplayText(), kProgram + c.pieces)
            << "mode " << c.mode;
    }
}

TEST(TargenCommand, PiecesFollowTheRecord)
{
    // The two algorithms that take an angle treat 0 differently: 5 still writes -a0.00, 6 leaves
    // the piece out. Angles carry two decimals, so 0.3f becomes -a0.30.
    const CommandCase cases[] = {
        {"algorithm 5 passes the angle even at 0", [](SettingsRecord& r) { Algorithm(r, 5, 0); },
         R"( -v -d3 -i -a0.00 "tintradisplay")"},
        {"algorithm 5 with an angle", [](SettingsRecord& r) { Algorithm(r, 5, 0.25f); },
         R"( -v -d3 -i -a0.25 "tintradisplay")"},
        {"algorithm 6 without an angle", [](SettingsRecord& r) { Algorithm(r, 6, 0); },
         R"( -v -d3 -I "tintradisplay")"},
        {"algorithm 6 with an angle", [](SettingsRecord& r) { Algorithm(r, 6, 0.3f); },
         R"( -v -d3 -I -a0.30 "tintradisplay")"},
        {"algorithm 1 never passes the angle", [](SettingsRecord& r) { Algorithm(r, 1, 0.3f, 0.5f); },
         R"( -v -d3 -t "tintradisplay")"},
        {"algorithm 2", [](SettingsRecord& r) { Algorithm(r, 2, 0); }, R"( -v -d3 -r "tintradisplay")"},
        {"algorithm 3", [](SettingsRecord& r) { Algorithm(r, 3, 0); }, R"( -v -d3 -R "tintradisplay")"},
        {"algorithm 4", [](SettingsRecord& r) { Algorithm(r, 4, 0); }, R"( -v -d3 -q "tintradisplay")"},
        {"algorithm outside the table", [](SettingsRecord& r) { Algorithm(r, 7, 0.3f, 0.5f); },
         R"( -v -d3 "tintradisplay")"},
        {"negative algorithm", [](SettingsRecord& r) { Algorithm(r, -1, 0.3f, 0.5f); }, R"( -v -d3 "tintradisplay")"},
        {"adaptation with algorithm 0", [](SettingsRecord& r) { Algorithm(r, 0, 0.3f, 0.5f); },
         R"( -v -d3 -A0.50 "tintradisplay")"},
        {"adaptation with another algorithm", [](SettingsRecord& r) { Algorithm(r, 2, 0, 0.5f); },
         R"( -v -d3 -r "tintradisplay")"},
        {"filter centre", [](SettingsRecord& r) { r.Set(targen::kFilterL, 50.0f); },
         R"( -v -d3 -F50.00,0.00,0.00,0.00 "tintradisplay")"},
        {"filter with every value",
         [](SettingsRecord& r) {
             // The single -F piece holds L, A, B and the radius in that order, separated by commas
             // and with two decimals each.
             r.Set(targen::kFilterL, 50.0f);
             r.Set(targen::kFilterA, -10.0f);
             r.Set(targen::kFilterB, 20.5f);
             r.Set(targen::kFilterRadius, 5.0f);
         },
         R"( -v -d3 -F50.00,-10.00,20.50,5.00 "tintradisplay")"},
        {"no filter without L",
         [](SettingsRecord& r) {
             // L keeps its default here, so the other three values are dropped: L alone switches
             // the filter on, as the case with nothing but L = 50 shows.
             r.Set(targen::kFilterA, 10.0f);
             r.Set(targen::kFilterB, 10.0f);
             r.Set(targen::kFilterRadius, 5.0f);
         },
         R"( -v -d3 "tintradisplay")"},
        {"negative counts are passed",
         [](SettingsRecord& r) {
             // Counts are written as they stand, sign included, so -1 gives -e-1. The ink limit
             // follows another rule: -5 there adds nothing.
             r.Set(targen::kWhitePatches, -1);
             r.Set(targen::kChannelStepPatches, -2);
             r.Set(targen::kGrayPatches, -3);
             r.Set(targen::kGridPatches, -4);
             r.Set(targen::kPatches, -5);
         },
         R"( -v -d3 -e-1 -s-2 -g-3 -m-4 -f-5 "tintradisplay")"},
        {"ink limit", [](SettingsRecord& r) { r.Set(targen::kInkLimit, 250); }, R"( -v -d3 -l250 "tintradisplay")"},
        {"negative ink limit", [](SettingsRecord& r) { r.Set(targen::kInkLimit, -5); }, R"( -v -d3 "tintradisplay")"},
        {"stored colorant and name",
         [](SettingsRecord& r) {
             r.Set(targen::kColorant, 5);
             r.Set(targen::kOutputFile, "mychart");
         },
         R"( -v -d5 "mychart")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             // Verbose 0 removes -v, so the expected text opens with the colorant.
             r.Set(targen::kVerbose, 0);
             r.Set(targen::kColorant, 11);
             r.Set(targen::kAddSubtractColorants, " -D8");
             r.Set(targen::kWhitePatches, 4);
             r.Set(targen::kChannelStepPatches, 5);
             r.Set(targen::kGrayPatches, 6);
             r.Set(targen::kGridPatches, 7);
             r.Set(targen::kPatches, 800);
             // The adaptation of 0.5 must not show up, because the algorithm is not 0; -i -a0.40
             // is all that this call adds.
             Algorithm(r, 5, 0.4f, 0.5f);
             r.Set(targen::kInkLimit, 300);
             r.Set(targen::kPreconditioningProfile, "pre.icm");
             r.Set(targen::kFilterL, 60.0f);
             r.Set(targen::kDiagnosticWrl, 1);
         },
         R"( -d11 -D8 -e4 -s5 -g6 -m7 -f800 -i -a0.40 -l300 -c"pre.icm" -F60.00,0.00,0.00,0.00 -w "tintradisplay")"},
    };
    ExpectPieces(cases, targen::Defaults(1), targen::CommandFor, kProgram);
}

TEST(TargenCommand, AddSubtractTextIsJoinedAsTyped)
{
    struct TextCase {
        const char* text;
        std::string pieces;
        std::vector<std::string> arguments;
    };
    // The text goes directly behind the colorant, with no blank or quotes added. "2 -D1" behind
    // -d3 therefore reads -d32 -D1. Blanks in the text also decide the split: " -D 5" yields two
    // arguments, " -D5" one.
    const TextCase cases[] = {
        {" -D5", R"( -v -d3 -D5 "tintradisplay")", {kProgram, "-v", "-d3", "-D5", "tintradisplay"}},
        {" -D 5", R"( -v -d3 -D 5 "tintradisplay")", {kProgram, "-v", "-d3", "-D", "5", "tintradisplay"}},
        // Without its own blank the text continues the colorant argument.
        {"-D5", R"( -v -d3-D5 "tintradisplay")", {kProgram, "-v", "-d3-D5", "tintradisplay"}},
        {"2 -D1", R"( -v -d32 -D1 "tintradisplay")", {kProgram, "-v", "-d32", "-D1", "tintradisplay"}},
    };
    for (const TextCase& c : cases) {
        SettingsRecord record = targen::Defaults(1);
        record.Set(targen::kAddSubtractColorants, c.text);
        const Command command = targen::CommandFor(record, kProgram);
        EXPECT_EQ(command.DisplayText(), kProgram + c.pieces) << '"' << c.text << '"';
        EXPECT_EQ(command.Arguments(), c.arguments) << '"' << c.text << '"';
    }
}

TEST(TargenCommand, LongPreconditioningPathIsPassedWholeInQuotes)
{
    // 626 characters: 10 for the folder, 600 times p and 16 for the ending. The blanks in the
    // ending would split the argument if the quotes were lost.
    const std::string path = "/profiles/" + std::string(600, 'p') + " with blanks.icm";
    SettingsRecord record = targen::Defaults(0);
    record.Set(targen::kPreconditioningProfile, path);
    record.Set(targen::kOutputFile, "my chart");
    const Command command = targen::CommandFor(record, kProgram);
    EXPECT_EQ(command.DisplayText(), kProgram + " -v -d4 -c\"" + path + "\" \"my chart\"");
    // In the display text the quotes stand between -c and the path; here they are gone, and option
    // and path form one argument.
    EXPECT_EQ(command.Arguments(), (std::vector<std::string>{kProgram, "-v", "-d4", "-c" + path, "my chart"}));
}
