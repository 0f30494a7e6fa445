/*
 * Checks which colprof command line a profile settings record turns into. The main table starts
 * from the scanner defaults, changes some fields and compares the text after the program name
 * through ExpectPieces; the strings for head, intents and name supply the parts that a case leaves
 * alone. Two more tests cover the display defaults and the split into arguments, starting from the
 * display and menu defaults. Together the cases fix the order of pieces: general options, source
 * profiles and gamut, intents, viewing overrides, abstract profile, name.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/profile.h"

namespace {

const std::string kProgram = "/tintra/bin/colprof";
// The pieces of the defaults around the ones a case changes.
const std::string kHead = " -v -qm -kr -L100 -al -iD50 -o1931_2";
// Kept apart from the head because source profiles and the gamut file go before the intents and
// the viewing overrides after them.
const std::string kIntents = " -tp -Ts";
const std::string kName = " \"tintraprofile\"";

// Returns the display text without the program name, in the form the table uses.
std::string Pieces(const SettingsRecord& record)
{
    const std::string text = profile::CommandFor(record, kProgram).DisplayText();
    // This check doesn't stop the test, so the cut below still runs after a mismatch and would
    // throw if the text were shorter than the program name.
    EXPECT_EQ(text.compare(0, kProgram.size(), kProgram), 0) << text;
    return text.substr(kProgram.size());
}

}  // namespace

TEST(ProfileCommand, PiecesFollowTheRecordInOrder)
{
    // Numeric fields differ in what counts as unset. Ink and black limits pass nothing at 0 or
    // below, while the average deviation passes nothing at one half and is written out at 0.
    const CommandCase cases[] = {
        {"defaults", [](SettingsRecord&) {}, kHead + kIntents + kName},
        {"texts are passed whole, blanks and all",
         [](SettingsRecord& r) {
             r.Set(profile::kManufacturer, "Acme Inc");
             r.Set(profile::kModel, "M1");
             // A long text of 127 characters, to show that it is not cut on its way into the
             // command.
             r.Set(profile::kDescription, std::string(127, 'd'));
             r.Set(profile::kCopyright, "(c) me");
         },
         " -v -A\"Acme Inc\" -M\"M1\" -D\"" + std::string(127, 'd') +
             "\" -C\"(c) me\" -qm -kr -L100 -al -iD50 -o1931_2" + kIntents + kName},
        {"K locus with half",
         [](SettingsRecord& r) {
             // The K locus flag only changes the case of the letter before the generation choice:
             // -kh would become -Kh.
             r.Set(profile::kBlackGeneration, 2);
             r.Set(profile::kTargetIsKLocus, 1);
         },
         " -v -qm -Kh -L100 -al -iD50 -o1931_2" + kIntents + kName},
        {"K locus with not set passes nothing",
         [](SettingsRecord& r) {
             // Position 0 has no generation piece, so the flag has no letter to change and
             // vanishes with it.
             r.Set(profile::kBlackGeneration, 0);
             r.Set(profile::kTargetIsKLocus, 1);
         },
         " -v -qm -L100 -al -iD50 -o1931_2" + kIntents + kName},
        {"custom black curve with its five values",
         [](SettingsRecord& r) {
             // The level at white isn't set and stays 0, which makes it the first of the five
             // values. The order is level at white, start, end, level at black, shape.
             r.Set(profile::kBlackGeneration, 5);
             r.Set(profile::kKTransitionStart, 0.1f);
             r.Set(profile::kKTransitionEnd, 0.9f);
             r.Set(profile::kKLevelAtBlack, 1.0f);
             r.Set(profile::kKShape, 1.0f);
         },
         " -v -qm -kp 0.00 0.10 0.90 1.00 1.00 -L100 -al -iD50 -o1931_2" + kIntents + kName},
        {"custom black curve on the K locus",
         [](SettingsRecord& r) {
             // With the custom curve all five values are written even when they are 0, since they
             // are told apart by position alone.
             r.Set(profile::kBlackGeneration, 5);
             r.Set(profile::kTargetIsKLocus, 1);
         },
         " -v -qm -Kp 0.00 0.00 0.00 0.00 0.00 -L100 -al -iD50 -o1931_2" + kIntents + kName},
        {"all flags of the first categories",
         [](SettingsRecord& r) {
             // B2A quality at position 1 gives -B, a switch of its own, where the last position
             // gives -bu.
             r.Set(profile::kB2AQuality, 1);
             r.Set(profile::kVerifyA2B, 1);
             r.Set(profile::kNoInputCurves, 1);
             r.Set(profile::kNoOutputCurves, 1);
             r.Set(profile::kNoEmbedTi3, 1);
             r.Set(profile::kInkLimit, 260);
             r.Set(profile::kInputLutAbsolute, 1);
             r.Set(profile::kFluorescent, 1);
         },
         " -v -qm -B -y -ni -no -nc -kr -l260 -L100 -al -u -iD50 -o1931_2 -f" + kIntents + kName},
        {"limits of 0 and below pass nothing",
         [](SettingsRecord& r) {
             r.Set(profile::kInkLimit, -1);
             // The black limit has to be set to 0 to go away, because the defaults pass -L100.
             r.Set(profile::kBlackLimit, 0);
         },
         " -v -qm -kr -al -iD50 -o1931_2" + kIntents + kName},
        {"choices at their last positions",
         [](SettingsRecord& r) {
             // The highest position with a fixed switch in each table. For the illuminant that is
             // 5, as 6 stands for a file of the user's own.
             r.Set(profile::kQuality, 3);
             r.Set(profile::kB2AQuality, 5);
             r.Set(profile::kProfileType, 5);
             r.Set(profile::kIlluminant, 5);
             r.Set(profile::kObserver, 4);
         },
         " -v -qu -bu -kr -L100 -aS -iF10 -o1978_2" + kIntents + kName},
        {"custom illuminant file",
         [](SettingsRecord& r) {
             // At position 6 the file name takes the place of the illuminant's name after -i, in
             // quotes because it may hold blanks.
             r.Set(profile::kIlluminant, 6);
             r.Set(profile::kCustomIlluminant, "my light.sp");
         },
         " -v -qm -kr -L100 -al -i\"my light.sp\" -o1931_2" + kIntents + kName},
        {"custom illuminant without a file still passes its switch",
         [](SettingsRecord& r) { r.Set(profile::kIlluminant, 6); },
         " -v -qm -kr -L100 -al -i\"\" -o1931_2" + kIntents + kName},
        {"average deviation other than one half", [](SettingsRecord& r) { r.Set(profile::kAverageDeviation, 0.25f); },
         kHead + " -r0.25000" + kIntents + kName},
        {"average deviation 0 is passed too", [](SettingsRecord& r) { r.Set(profile::kAverageDeviation, 0.0f); },
         kHead + " -r0.00000" + kIntents + kName},
        {"intents at absolute colorimetric and enhanced saturation",
         [](SettingsRecord& r) {
             // The perceptual table starts with a real switch: position 0 gives -ta and is not an
             // empty choice.
             r.Set(profile::kPerceptualIntent, 0);
             r.Set(profile::kSaturationIntent, 7);
         },
         kHead + " -ta -Ts" + kName},
        {"intents at their last positions",
         [](SettingsRecord& r) {
             // Both intents use the same name, al, at position 8; only the case of the t tells
             // them apart.
             r.Set(profile::kPerceptualIntent, 8);
             r.Set(profile::kSaturationIntent, 8);
         },
         kHead + " -tal -Tal" + kName},
        {"source profiles, colorimetric tables and gamut file before the intents",
         [](SettingsRecord& r) {
             // Each pair puts perceptual before saturation, with lower and upper case s for the
             // source profiles and P and S for the colorimetric tables.
             r.Set(profile::kSourcePerceptual, "p.icm");
             r.Set(profile::kSourceSaturation, "s.icc");
             r.Set(profile::kColorimetricPerceptual, 1);
             r.Set(profile::kColorimetricSaturation, 1);
             r.Set(profile::kGamutFile, "image.gam");
         },
         kHead + " -s\"p.icm\" -S\"s.icc\" -nP -nS -g\"image.gam\"" + kIntents + kName},
        {"viewing conditions and surrounds",
         [](SettingsRecord& r) {
             // Input switches begin with -c and output switches with -d. Both viewing conditions
             // come first, then both surrounds; the pieces aren't grouped by side.
             r.Set(profile::kInputViewing, 3);
             r.Set(profile::kOutputViewing, 10);
             r.Set(profile::kInputSurround, 4);
             r.Set(profile::kOutputSurround, 2);
         },
         kHead + kIntents + " -cmt -dcx -cs:c -ds:m" + kName},
        {"input white point XYZ wins over xy",
         [](SettingsRecord& r) {
             // A complete XYZ hides the xy pair, so only one -cw piece is passed. Values are
             // rounded to two decimals: 0.9642 gives 0.96 and 0.8249 gives 0.82.
             r.Set(profile::kInputWhiteX, 0.9642f);
             r.Set(profile::kInputWhiteY, 1.0f);
             r.Set(profile::kInputWhiteZ, 0.8249f);
             r.Set(profile::kInputWhiteSmallX, 0.3457f);
             r.Set(profile::kInputWhiteSmallY, 0.3585f);
         },
         kHead + kIntents + " -cw:0.96:1.00:0.82" + kName},
        {"input white point falls back to xy when Z is 0",
         [](SettingsRecord& r) {
             // Z is left at 0, which makes XYZ incomplete, so the xy pair is used: 0.3457 gives
             // 0.35 and 0.3585 gives 0.36.
             r.Set(profile::kInputWhiteX, 0.9642f);
             r.Set(profile::kInputWhiteY, 1.0f);
             r.Set(profile::kInputWhiteSmallX, 0.3457f);
             r.Set(profile::kInputWhiteSmallY, 0.3585f);
         },
         kHead + kIntents + " -cw:0.35:0.36" + kName},
        {"input white point with a negative Z falls back to xy",
         [](SettingsRecord& r) {
             r.Set(profile::kInputWhiteX, 1.0f);
             r.Set(profile::kInputWhiteY, 1.0f);
             // For a white point a negative Z counts as missing. The flare colour below treats it
             // differently.
             r.Set(profile::kInputWhiteZ, -1.0f);
             r.Set(profile::kInputWhiteSmallX, 0.3f);
             r.Set(profile::kInputWhiteSmallY, 0.3f);
         },
         kHead + kIntents + " -cw:0.30:0.30" + kName},
        {"incomplete white points pass nothing",
         [](SettingsRecord& r) {
             // Each form lacks at least one of its values on either side, and a partial XYZ isn't
             // completed from a partial xy.
             r.Set(profile::kInputWhiteX, 1.0f);
             r.Set(profile::kInputWhiteSmallY, 0.3f);
             r.Set(profile::kOutputWhiteY, 1.0f);
             r.Set(profile::kOutputWhiteSmallX, 0.3f);
         },
         kHead + kIntents + kName},
        {"input flare colour with a negative Z",
         [](SettingsRecord& r) {
             r.Set(profile::kInputFlareX, 1.0f);
             r.Set(profile::kInputFlareY, 1.0f);
             // A flare colour accepts a negative Z and stays in XYZ form. The white point's rule
             // must not be applied here.
             r.Set(profile::kInputFlareZ, -1.0f);
         },
         kHead + kIntents + " -cf:1.00:1.00:-1.00" + kName},
        {"input flare and its colour are two -cf pieces",
         [](SettingsRecord& r) {
             // The amount of flare and its colour share the switch -cf and differ in the number of
             // values, one against three. Neither replaces the other, and the amount comes first.
             r.Set(profile::kInputFlare, 0.5f);
             r.Set(profile::kInputFlareX, 1.0f);
             r.Set(profile::kInputFlareY, 1.0f);
             r.Set(profile::kInputFlareZ, 1.0f);
         },
         kHead + kIntents + " -cf:0.50 -cf:1.00:1.00:1.00" + kName},
        {"input luminances and flare colour xy",
         [](SettingsRecord& r) {
             r.Set(profile::kInputAdaptation, 250.0f);
             r.Set(profile::kInputBackground, 20.0f);
             // X, Y and Z of the flare are still 0, so the colour takes its xy form with two
             // values.
             r.Set(profile::kInputFlareSmallX, 0.31f);
             r.Set(profile::kInputFlareSmallY, 0.33f);
         },
         kHead + kIntents + " -ca:250.00 -cb:20.00 -cf:0.31:0.33" + kName},
        {"every output override in order",
         [](SettingsRecord& r) {
             // The output side keeps one order: surround, white point, adaptation, background,
             // flare, flare colour. The negative Z at the end shows that the output flare follows
             // the same rule as the input flare.
             r.Set(profile::kOutputSurround, 1);
             r.Set(profile::kOutputWhiteX, 0.95f);
             r.Set(profile::kOutputWhiteY, 1.0f);
             r.Set(profile::kOutputWhiteZ, 1.09f);
             r.Set(profile::kOutputAdaptation, 80.0f);
             r.Set(profile::kOutputBackground, 16.0f);
             r.Set(profile::kOutputFlare, 1.0f);
             r.Set(profile::kOutputFlareX, 0.1f);
             r.Set(profile::kOutputFlareY, 0.2f);
             r.Set(profile::kOutputFlareZ, -0.3f);
         },
         kHead + kIntents + " -ds:a -dw:0.95:1.00:1.09 -da:80.00 -db:16.00 -df:1.00 -df:0.10:0.20:-0.30" + kName},
        {"output white point and flare colour in their xy form",
         [](SettingsRecord& r) {
             // The fallback from XYZ to xy also holds on the output side, for the white point and
             // the flare colour alike.
             r.Set(profile::kOutputWhiteSmallX, 0.3127f);
             r.Set(profile::kOutputWhiteSmallY, 0.329f);
             r.Set(profile::kOutputFlareSmallX, 0.5f);
             r.Set(profile::kOutputFlareSmallY, 0.4f);
         },
         kHead + kIntents + " -dw:0.31:0.33 -df:0.50:0.40" + kName},
        {"-P after the abstract profile",
         [](SettingsRecord& r) {
             r.Set(profile::kAbstractProfile, "look.icm");
             r.Set(profile::kGamutWrl, 1);
         },
         kHead + kIntents + " -p\"look.icm\" -P" + kName},
        {"emptied gamut file passes no -g", [](SettingsRecord& r) { r.Set(profile::kGamutFile, ""); },
         kHead + kIntents + kName},
        {"out-of-range positions add nothing",
         [](SettingsRecord& r) {
             // Values below 0 and past the end are mixed, many of them just one past the last
             // valid position. Each such choice drops its piece without falling back to a default,
             // which leaves -v, the black limit and the name.
             r.Set(profile::kQuality, 4);
             r.Set(profile::kB2AQuality, -1);
             r.Set(profile::kBlackGeneration, 6);
             r.Set(profile::kProfileType, 6);
             r.Set(profile::kIlluminant, 7);
             r.Set(profile::kObserver, -2);
             r.Set(profile::kPerceptualIntent, 9);
             r.Set(profile::kSaturationIntent, -1);
             r.Set(profile::kInputViewing, 11);
             r.Set(profile::kOutputViewing, -1);
             r.Set(profile::kInputSurround, 5);
             r.Set(profile::kOutputSurround, 100);
         },
         " -v -L100" + kName},
    };
    ExpectPieces(cases, profile::Defaults(profile::kScanners), profile::CommandFor, kProgram);
}

TEST(ProfileCommand, DisplayDefaultsPassNoBlackGenerationAndTheDisplayName)
{
    // Compared with the scanner defaults, -kr is absent and the name differs; the other pieces are
    // the same.
    EXPECT_EQ(Pieces(profile::Defaults(profile::kDisplays)),
              " -v -qm -L100 -al -iD50 -o1931_2 -tp -Ts \"tintradisplay\"");
}

TEST(ProfileCommand, ArgumentsArriveAsTheDisplayTextShowsThem)
{
    // Combines the values that are hardest to split: a text with quotes of its own, the five curve
    // values, an illuminant file left empty and a name with a blank.
    SettingsRecord record = profile::Defaults(profile::kMenu);
    record.Set(profile::kManufacturer, "Acme \"big\" Inc");
    record.Set(profile::kBlackGeneration, 5);
    record.Set(profile::kKLevelAtWhite, 0.25f);
    record.Set(profile::kIlluminant, 6);
    record.Set(profile::kInputOutputFile, "my chart");
    // The curve values are separate arguments after -kp, the first being the level at white. The
    // empty file name leaves a bare -i, since its quotes are for display. The manufacturer keeps
    // its inner quotes and stays joined to -A.
    const std::vector<std::string> expected = {
        kProgram, "-v", "-AAcme \"big\" Inc", "-qm", "-kp", "0.25",     "0.00", "0.00", "0.00", "0.00", "-L100",
        "-al",    "-i", "-o1931_2",           "-tp", "-Ts", "my chart",
    };
    EXPECT_EQ(profile::CommandFor(record, kProgram).Arguments(), expected);
}
