/*
 * Checks which command line a printtarg settings record turns into. The large table changes one or
 * a few fields of the default record at a time and lets ExpectPieces compare the pieces that
 * CommandFor builds. Two further tests look at the argument list as well: one for the indexing
 * texts, which are split into arguments as typed, and one for the output name, which is never
 * split.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/printtarg.h"

namespace {

const std::string kProgram = "/tintra/bin/printtarg";

}  // namespace

TEST(PrinttargCommand, PiecesFollowTheRecord)
{
    // Instrument, spacer type, encodings and page size are positions in tables. The defaults
    // already pass -i20, -c and -pA4, so most cases show these pieces around the one they change.
    // A position past the end of the instrument table drops the -i piece altogether and doesn't
    // fall back to the default.
    const CommandCase cases[] = {
        {"defaults", [](SettingsRecord&) {}, R"( -v -i20 -c -pA4 "tintraprofile")"},
        {"DTP 41", [](SettingsRecord& r) { r.Set(printtarg::kInstrument, 1); }, R"( -v -i41 -c -pA4 "tintraprofile")"},
        {"DTP 51 is passed as -i52", [](SettingsRecord& r) { r.Set(printtarg::kInstrument, 2); },
         R"( -v -i52 -c -pA4 "tintraprofile")"},
        {"EyeOne", [](SettingsRecord& r) { r.Set(printtarg::kInstrument, 4); }, R"( -v -ii1 -c -pA4 "tintraprofile")"},
        {"instrument outside the table adds nothing", [](SettingsRecord& r) { r.Set(printtarg::kInstrument, 5); },
         R"( -v -c -pA4 "tintraprofile")"},
        {"hexagons with the SpectroScan",
         [](SettingsRecord& r) {
             // Position 3 is the SpectroScan, the instrument that lets the hexagon flag through as
             // -h.
             r.Set(printtarg::kInstrument, 3);
             r.Set(printtarg::kHexagonPatches, 1);
         },
         R"( -v -iSS -h -c -pA4 "tintraprofile")"},
        {"hexagons with another instrument add nothing",
         [](SettingsRecord& r) {
             // The flag stays set in the record but is ignored while building the command, so
             // switching the instrument back would bring -h out again.
             r.Set(printtarg::kInstrument, 4);
             r.Set(printtarg::kHexagonPatches, 1);
         },
         R"( -v -ii1 -c -pA4 "tintraprofile")"},
        {"SpectroScan without hexagons", [](SettingsRecord& r) { r.Set(printtarg::kInstrument, 3); },
         R"( -v -iSS -c -pA4 "tintraprofile")"},
        {"scales with three decimals",
         [](SettingsRecord& r) {
             // Both values are exact in binary, so the expected three decimals don't depend on
             // rounding.
             r.Set(printtarg::kPatchScale, 1.5f);
             r.Set(printtarg::kSpacerScale, 0.25f);
         },
         R"( -v -i20 -a1.500 -A0.250 -c -pA4 "tintraprofile")"},
        {"scale, margin and random start of 0 or below add nothing",
         [](SettingsRecord& r) {
             // Each of these fields is passed only when above 0. The spacer scale tests 0 itself,
             // the others a negative value.
             r.Set(printtarg::kPatchScale, -1.0f);
             r.Set(printtarg::kSpacerScale, 0.0f);
             r.Set(printtarg::kPageMargin, -2.0f);
             r.Set(printtarg::kRandomStart, -7);
         },
         R"( -v -i20 -c -pA4 "tintraprofile")"},
        {"B&W spacers", [](SettingsRecord& r) { r.Set(printtarg::kSpacerType, 1); },
         R"( -v -i20 -b -pA4 "tintraprofile")"},
        {"no spacers", [](SettingsRecord& r) { r.Set(printtarg::kSpacerType, 2); },
         R"( -v -i20 -n -pA4 "tintraprofile")"},
        {"DeviceGray (with its blank) and DeviceGray add nothing",
         [](SettingsRecord& r) {
             // Position 0 is a real choice in both tables but has no switch; the result equals
             // that of the defaults.
             r.Set(printtarg::kWhiteEncoding, 0);
             r.Set(printtarg::kBlackEncoding, 0);
         },
         R"( -v -i20 -c -pA4 "tintraprofile")"},
        {"white DeviceRGB", [](SettingsRecord& r) { r.Set(printtarg::kWhiteEncoding, 1); },
         R"( -v -i20 -c -wr -pA4 "tintraprofile")"},
        {"white Separation", [](SettingsRecord& r) { r.Set(printtarg::kWhiteEncoding, 2); },
         R"( -v -i20 -c -ws -pA4 "tintraprofile")"},
        {"white DeviceN", [](SettingsRecord& r) { r.Set(printtarg::kWhiteEncoding, 3); },
         R"( -v -i20 -c -wn -pA4 "tintraprofile")"},
        {"black DeviceCMYK", [](SettingsRecord& r) { r.Set(printtarg::kBlackEncoding, 1); },
         R"( -v -i20 -c -kc -pA4 "tintraprofile")"},
        {"black Seperation", [](SettingsRecord& r) { r.Set(printtarg::kBlackEncoding, 2); },
         R"( -v -i20 -c -ks -pA4 "tintraprofile")"},
        {"black DeviceN", [](SettingsRecord& r) { r.Set(printtarg::kBlackEncoding, 3); },
         R"( -v -i20 -c -kn -pA4 "tintraprofile")"},
        {"page margin with two decimals", [](SettingsRecord& r) { r.Set(printtarg::kPageMargin, 6.5f); },
         R"( -v -i20 -c -m6.50 -pA4 "tintraprofile")"},
        {"A4R", [](SettingsRecord& r) { r.Set(printtarg::kPageSize, 1); }, R"( -v -i20 -c -pA4R "tintraprofile")"},
        {"A3", [](SettingsRecord& r) { r.Set(printtarg::kPageSize, 2); }, R"( -v -i20 -c -pA3 "tintraprofile")"},
        {"A2", [](SettingsRecord& r) { r.Set(printtarg::kPageSize, 3); }, R"( -v -i20 -c -pA2 "tintraprofile")"},
        {"Letter", [](SettingsRecord& r) { r.Set(printtarg::kPageSize, 4); },
         R"( -v -i20 -c -pLetter "tintraprofile")"},
        {"LetterR", [](SettingsRecord& r) { r.Set(printtarg::kPageSize, 5); },
         R"( -v -i20 -c -pLetterR "tintraprofile")"},
        {"Legal", [](SettingsRecord& r) { r.Set(printtarg::kPageSize, 6); }, R"( -v -i20 -c -pLegal "tintraprofile")"},
        {"11x17", [](SettingsRecord& r) { r.Set(printtarg::kPageSize, 7); }, R"( -v -i20 -c -p11x17 "tintraprofile")"},
        {"custom page, width first",
         [](SettingsRecord& r) {
             // Position 8 is the custom page, the one that reads width and height. They become a
             // single piece with two decimals each, 210.00x297.00.
             r.Set(printtarg::kPageSize, 8);
             r.Set(printtarg::kPageWidth, 210.0f);
             r.Set(printtarg::kPageHeight, 297.0f);
         },
         R"( -v -i20 -c -p210.00x297.00 "tintraprofile")"},
        {"custom page with no size given", [](SettingsRecord& r) { r.Set(printtarg::kPageSize, 8); },
         R"( -v -i20 -c -p0.00x0.00 "tintraprofile")"},
        {"page width and height unused by a named size",
         [](SettingsRecord& r) {
             // The sizes remain in the record without effect, because position 4 names its page by
             // itself.
             r.Set(printtarg::kPageSize, 4);
             r.Set(printtarg::kPageWidth, 210.0f);
             r.Set(printtarg::kPageHeight, 297.0f);
         },
         R"( -v -i20 -c -pLetter "tintraprofile")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             // Sets every field to something that shows in the text, except verbose, whose 0
             // removes -v. The expected line is therefore the reference for the order of the
             // pieces: -h follows the scales, the indexing texts come between -t and -m, and the
             // page size stands last before the name.
             r.Set(printtarg::kVerbose, 0);
             r.Set(printtarg::kInstrument, 3);
             r.Set(printtarg::kPatchScale, 2.0f);
             r.Set(printtarg::kSpacerScale, 0.5f);
             r.Set(printtarg::kHexagonPatches, 1);
             r.Set(printtarg::kDontRandomise, 1);
             r.Set(printtarg::kScanChart, 1);
             r.Set(printtarg::kScanChartNoWideStrip, 1);
             r.Set(printtarg::kSpacerType, 2);
             r.Set(printtarg::kDeviceNFallback, 1);
             r.Set(printtarg::kWhiteEncoding, 3);
             r.Set(printtarg::kBlackEncoding, 1);
             r.Set(printtarg::kEps, 1);
             r.Set(printtarg::kRandomStart, 42);
             // The leading blank belongs to the value. Without it the text would run on from -t42.
             r.Set(printtarg::kStripIndexing, " -x A-Z");
             r.Set(printtarg::kPatchIndexing, " -y 1-9");
             r.Set(printtarg::kPageMargin, 10.0f);
             r.Set(printtarg::kPageSize, 8);
             r.Set(printtarg::kPageWidth, 100.5f);
             r.Set(printtarg::kPageHeight, 150.25f);
             r.Set(printtarg::kOutputFile, "mychart");
         },
         R"( -iSS -a2.000 -A0.500 -h -r -s -S -n -f -wn -kc -e -t42 -x A-Z -y 1-9 -m10.00 -p100.50x150.25 "mychart")"},
    };
    ExpectPieces(cases, printtarg::Defaults(), printtarg::CommandFor, kProgram);
}

// The texts go into the command line unquoted and unchanged, so blanks and quotes in them decide
// where arguments begin and end.
TEST(PrinttargCommand, IndexingTextsArePassedAsTyped)
{
    // The same two texts are checked twice: as the display text and as the arguments it is split
    // into.
    struct TextCase {
        const char* strip;
        const char* patch;
        std::string pieces;
        std::vector<std::string> arguments;
    };
    // A blank in the text separates arguments, so " -x A" gives "-x" and "A". Typed quotes hold a
    // blank together and are then removed: -y"1 2" arrives as "-y1 2".
    const TextCase cases[] = {
        {" -x A",
         "",
         R"( -v -i20 -c -x A -pA4 "tintraprofile")",
         {kProgram, "-v", "-i20", "-c", "-x", "A", "-pA4", "tintraprofile"}},
        {"",
         " -y\"1 2\"",
         R"( -v -i20 -c -y"1 2" -pA4 "tintraprofile")",
         {kProgram, "-v", "-i20", "-c", "-y1 2", "-pA4", "tintraprofile"}},
        // No blank or letter is added: a text without its own blank continues the previous argument.
        {"-xA",
         "-yB",
         R"( -v -i20 -c-xA-yB -pA4 "tintraprofile")",
         {kProgram, "-v", "-i20", "-c-xA-yB", "-pA4", "tintraprofile"}},
    };
    for (const TextCase& c : cases) {
        SettingsRecord record = printtarg::Defaults();
        record.Set(printtarg::kStripIndexing, c.strip);
        record.Set(printtarg::kPatchIndexing, c.patch);
        const Command command = printtarg::CommandFor(record, kProgram);
        // The message shows both texts in quotes, so that leading blanks and empty texts can be
        // seen in a failure.
        EXPECT_EQ(command.DisplayText(), kProgram + c.pieces) << '"' << c.strip << "\" \"" << c.patch << '"';
        EXPECT_EQ(command.Arguments(), c.arguments) << '"' << c.strip << "\" \"" << c.patch << '"';
    }
}

TEST(PrinttargCommand, OutputPathArrivesAsOneArgument)
{
    SettingsRecord record = printtarg::Defaults();
    // Unlike the indexing texts, the output name isn't split at its blanks and keeps its quotes.
    // It arrives as one argument although the display text shows it with unescaped inner quotes.
    record.Set(printtarg::kOutputFile, "/targets/my \"odd\" chart");
    const Command command = printtarg::CommandFor(record, kProgram);
    EXPECT_EQ(command.DisplayText(), kProgram + R"( -v -i20 -c -pA4 "/targets/my "odd" chart")");
    EXPECT_EQ(command.Arguments(),
              (std::vector<std::string>{kProgram, "-v", "-i20", "-c", "-pA4", "/targets/my \"odd\" chart"}));
}
