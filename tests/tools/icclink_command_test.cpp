/*
 * Checks how an icclink settings record becomes a collink command line. The mapping mode decides
 * most of it: simple mode passes two intents, while the other modes pass a link intent, white
 * point, viewing conditions and limits, and inverse mapping adds black generation. One table test
 * covers each of these three areas, using shared text for the parts that stay the same. A final
 * test compares the argument list, where a switch and its values may be one string or several.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "support/viewing_fields.h"
#include "tools/icclink.h"

namespace {

// The program is called collink although the settings use the name icclink.
const std::string kProgram = "/tintra/bin/collink";
// Input and output viewing conditions share one field layout, so the cases address both sides by
// the same member names. Their switches differ in the first letter: -c for input, -d for output.
const ViewingFields& kIn = icclink::kInputViewing;
const ViewingFields& kOut = icclink::kOutputViewing;
// The closing names are input profile, output profile and link name. The first two are empty by
// default but still written as "", which keeps the link name in third place.
const std::string kFiles = R"( "" "" "tintralink")";
// The defaults' pieces in gamut-mapping mode with no gamut file.
const std::string kMapped = " -v -qm -g -ip";

// Position 1 gives -g and position 2 gives -G. The default is simple mode, -s, so a case that
// tests mapping has to call this first.
void Mode(SettingsRecord& r, int mode)
{
    r.Set(icclink::kMappingMode, mode);
}

// The custom curves' ten values 0.1 to 1.0, in offset order.
void SetCurves(SettingsRecord& r)
{
    // Steps through the record four bytes at a time, so it relies on the ten reals lying next to
    // each other from kKLevelAtWhite on. With i at 0 the first gets 0.1, with i at 9 the last gets
    // 1.0. Moving or inserting a field in that run would make this write to the wrong setting.
    for (int i = 0; i < 10; ++i)
        r.Set(RealField{icclink::kKLevelAtWhite.offset + 4 * i}, 0.1f * (i + 1));
}

}  // namespace

TEST(IcclinkCommand, BasicPiecesFollowTheRecord)
{
    const CommandCase cases[] = {
        {"defaults: simple mode with its two intents", [](SettingsRecord&) {}, " -v -qm -s -ia -oa" + kFiles},
        {"texts are passed whole, blanks and all",
         [](SettingsRecord& r) {
             r.Set(icclink::kManufacturer, "Acme Inc");
             r.Set(icclink::kModel, "L1");
             // A long text checks that the description is not cut short: all 127 letters must
             // appear in the command.
             r.Set(icclink::kDescription, std::string(127, 'd'));
             r.Set(icclink::kCopyright, "(c) me");
         },
         " -v -A\"Acme Inc\" -M\"L1\" -D\"" + std::string(127, 'd') + "\" -C\"(c) me\" -qm -s -ia -oa" + kFiles},
        {"verify, ultra quality and a clut resolution",
         [](SettingsRecord& r) {
             // The clut resolution is added after the quality, and -V comes before both.
             r.Set(icclink::kVerify, 1);
             r.Set(icclink::kQuality, 3);
             r.Set(icclink::kClutResolution, 33);
         },
         " -v -V -qu -r33 -s -ia -oa" + kFiles},
        {"a quality outside the table and a clut resolution below 1 pass nothing",
         [](SettingsRecord& r) {
             // Position 4 is one past the last quality, and its piece is left out; it does not
             // fall back to -qm.
             r.Set(icclink::kQuality, 4);
             r.Set(icclink::kClutResolution, -1);
         },
         " -v -s -ia -oa" + kFiles},
        {"the three advanced flags in order and the abstract profile",
         [](SettingsRecord& r) {
             // The flags must come out as -n -f -F, after the quality and before the abstract
             // profile, whose name is joined to -p.
             r.Set(icclink::kAllToK, 1);
             r.Set(icclink::kNeutralsToK, 1);
             r.Set(icclink::kNoDeviceCurves, 1);
             r.Set(icclink::kAbstractProfile, "look.icm");
         },
         " -v -qm -n -f -F -p\"look.icm\" -s -ia -oa" + kFiles},
        {"simple intents at their last positions",
         [](SettingsRecord& r) {
             // Input and output are given different positions, so a mix-up of the two would show
             // in the letters: 3 gives -is and 2 gives -op.
             r.Set(icclink::kSimpleInputIntent, 3);
             r.Set(icclink::kSimpleOutputIntent, 2);
         },
         " -v -qm -s -is -op" + kFiles},
        {"simple intents outside the table pass nothing",
         [](SettingsRecord& r) {
             // One value is above the table and one below it, so both ends of the range check are
             // covered. The mode switch -s stays.
             r.Set(icclink::kSimpleInputIntent, 4);
             r.Set(icclink::kSimpleOutputIntent, -1);
         },
         " -v -qm -s" + kFiles},
        {"simple mode passes no gamut-mapping piece, whatever is set",
         [](SettingsRecord& r) {
             // These settings would add pieces in a mapping mode. A record can keep them while the
             // user switches back to simple mode, and they must then have no effect on the
             // command.
             r.Set(icclink::kGamutFile, "photo.gam");
             r.Set(icclink::kForceWhite, 1);
             r.Set(icclink::kWhiteJ, 95.0f);
             r.Set(icclink::kInkLimit, 260);
             r.Set(icclink::kBlackGeneration, 7);
             r.Set(kIn.conditions, 3);
             r.Set(kOut.conditions, 1);
             r.Set(kIn.surround, 1);
             r.Set(kOut.flare, 1.0f);
         },
         " -v -qm -s -ia -oa" + kFiles},
        {"names of the three profiles",
         [](SettingsRecord& r) {
             r.Set(icclink::kInputProfile, "in.icm");
             r.Set(icclink::kOutputProfile, "out.icm");
             // Even an emptied link name is passed as "", so the number of closing names stays at
             // three.
             r.Set(icclink::kLinkName, "");
         },
         R"( -v -qm -s -ia -oa "in.icm" "out.icm" "")"},
    };
    ExpectPieces(cases, icclink::Defaults(), icclink::CommandFor, kProgram);
}

TEST(IcclinkCommand, GamutMappingPiecesFollowTheModeAndTheRecord)
{
    const CommandCase cases[] = {
        {"gamut mapping without a gamut file: -g alone, perceptual and the black limit",
         [](SettingsRecord& r) { Mode(r, 1); }, kMapped + " -L100" + kFiles},
        {"gamut mapping with a gamut file",
         [](SettingsRecord& r) {
             // The gamut file is joined to the mode switch, giving -g"photo.gam"; without a file
             // the same switch stands alone.
             Mode(r, 1);
             r.Set(icclink::kGamutFile, "photo.gam");
         },
         " -v -qm -g\"photo.gam\" -ip -L100" + kFiles},
        {"inverse mapping with a gamut file adds the default black generation",
         [](SettingsRecord& r) {
             // The black generation is not set here, so -ke comes from the default record. Plain
             // mapping with the same default does not pass it.
             Mode(r, 2);
             r.Set(icclink::kGamutFile, "photo.gam");
         },
         " -v -qm -G\"photo.gam\" -ip -L100 -ke" + kFiles},
        {"inverse mapping without a gamut file", [](SettingsRecord& r) { Mode(r, 2); },
         " -v -qm -G -ip -L100 -ke" + kFiles},
        {"a mode outside the table: no switch, but the gamut-mapping pieces",
         [](SettingsRecord& r) {
             // An unknown mode counts as mapping for everything except the switch. The gamut file
             // disappears too, since it has no switch to be joined to, and no black generation is
             // added.
             Mode(r, 3);
             r.Set(icclink::kGamutFile, "photo.gam");
         },
         " -v -qm -ip -L100" + kFiles},
        {"simple intents are not passed when mapping",
         [](SettingsRecord& r) {
             // Mapping uses the single link intent, so the stored input intent must not show up
             // beside -ip.
             Mode(r, 1);
             r.Set(icclink::kSimpleInputIntent, 2);
         },
         kMapped + " -L100" + kFiles},
        {"first link intent",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // Position 0 is a real intent, -ia, and must not be treated as "not set".
             r.Set(icclink::kLinkIntent, 0);
         },
         " -v -qm -g -ia -L100" + kFiles},
        {"last link intent",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // The last position has a two-letter code, so the piece is -ial.
             r.Set(icclink::kLinkIntent, 8);
         },
         " -v -qm -g -ial -L100" + kFiles},
        {"luminance matched appearance",
         [](SettingsRecord& r) {
             Mode(r, 1);
             r.Set(icclink::kLinkIntent, 4);
         },
         " -v -qm -g -ila -L100" + kFiles},
        {"a link intent outside the table passes nothing",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // One past the last position: the intent is left out, while the mode and the limit
             // stay.
             r.Set(icclink::kLinkIntent, 9);
         },
         " -v -qm -g -L100" + kFiles},
        {"force white with J at 0 is -w alone",
         [](SettingsRecord& r) {
             Mode(r, 1);
             r.Set(icclink::kForceWhite, 1);
             // A value for a is set on purpose. With J at 0 it must not be passed, and the tick
             // alone gives the bare -w.
             r.Set(icclink::kWhiteA, 2.0f);
         },
         kMapped + " -w -L100" + kFiles},
        {"a positive J passes the three values even without the tick",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // J decides whether values are passed at all. Once it is above 0, a and b follow
             // whatever their sign, here as -w 95.00 -1.50 0.00.
             r.Set(icclink::kWhiteJ, 95.0f);
             r.Set(icclink::kWhiteA, -1.5f);
         },
         kMapped + " -w 95.00 -1.50 0.00 -L100" + kFiles},
        {"a positive J with the tick passes only the three values",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // The tick and the values both lead to -w, so this guards against writing the switch
             // twice.
             r.Set(icclink::kForceWhite, 1);
             r.Set(icclink::kWhiteJ, 95.0f);
         },
         kMapped + " -w 95.00 0.00 0.00 -L100" + kFiles},
        {"a negative J with the tick passes no -w",
         [](SettingsRecord& r) {
             Mode(r, 1);
             r.Set(icclink::kForceWhite, 1);
             // A negative J is neither 0 nor positive, so it matches neither form and even the
             // tick brings no -w.
             r.Set(icclink::kWhiteJ, -1.0f);
         },
         kMapped + " -L100" + kFiles},
        {"limits: ink when positive, black not at 0",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // The black limit is 100 by default, which is why -L100 ends most texts here; setting
             // it to 0 is the way to remove it. The ink limit is off by default.
             r.Set(icclink::kInkLimit, 260);
             r.Set(icclink::kBlackLimit, 0);
         },
         kMapped + " -l260" + kFiles},
        {"viewing conditions after the intent and -w, before the limits",
         [](SettingsRecord& r) {
             // Combines pieces from four groups to fix their order: intent, white, viewing
             // conditions, limits. Input conditions come before output conditions.
             Mode(r, 1);
             r.Set(icclink::kForceWhite, 1);
             r.Set(icclink::kInkLimit, 300);
             r.Set(kIn.conditions, 3);
             r.Set(kOut.conditions, 1);
         },
         kMapped + " -w -cmt -dpp -l300 -L100" + kFiles},
        {"last viewing conditions on both sides",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // Position 10 is the last entry, and both sides use the same code, giving -ccx and
             // -dcx.
             r.Set(kIn.conditions, 10);
             r.Set(kOut.conditions, 10);
         },
         kMapped + " -ccx -dcx -L100" + kFiles},
        {"surrounds: don't set passes nothing, dim the m form",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // Surround 0 means "don't set", so the input side adds nothing while the output side
             // writes -ds:m.
             r.Set(kIn.surround, 0);
             r.Set(kOut.surround, 2);
         },
         kMapped + " -ds:m -L100" + kFiles},
        {"output white point XYZ wins over xy",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // Both forms are filled in, so the record alone does not say which one to use. X, Y
             // and Z are all non-zero here, and the three-value form is chosen.
             SetColour(r, kOut.white, 0.95f, 1.0f, 1.09f, 0.31f, 0.33f);
         },
         kMapped + " -dw:0.95:1.00:1.09 -L100" + kFiles},
        {"output white point with Y at 0 falls back to xy",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // A single 0 among X, Y and Z is enough to drop all three and use x and y, so the
             // 0.95 and 1.09 are not written.
             SetColour(r, kOut.white, 0.95f, 0.0f, 1.09f, 0.31f, 0.33f);
         },
         kMapped + " -dw:0.31:0.33 -L100" + kFiles},
        {"input flare colour with a negative Z passes three values",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // The test is for non-zero, not for positive: -1.0 counts as set and is written as it
             // stands.
             SetColour(r, kIn.flareColour, 1.0f, 1.0f, -1.0f, 0.3f, 0.3f);
         },
         kMapped + " -cf:1.00:1.00:-1.00 -L100" + kFiles},
        {"input flare colour with Z at 0 falls back to xy",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // The same colour with Z at 0 instead of -1.0 falls back to x and y, which marks the
             // border between the two forms.
             SetColour(r, kIn.flareColour, 1.0f, 1.0f, 0.0f, 0.3f, 0.3f);
         },
         kMapped + " -cf:0.30:0.30 -L100" + kFiles},
        {"every override of both sides in order",
         [](SettingsRecord& r) {
             // Sets all overrides on both sides to fix the order within a side: surround, white,
             // adaptation, background, flare, flare colour. The whole input group comes before the
             // output group.
             Mode(r, 1);
             r.Set(kIn.surround, 1);
             SetColour(r, kIn.white, 0.0f, 0.0f, 0.0f, 0.34f, 0.35f);
             r.Set(kIn.adaptation, 250.0f);
             r.Set(kIn.background, 20.0f);
             // The flare amount and the flare colour share the switch -cf and differ by the number
             // of values: -cf:0.50 is the amount, -cf:0.31:0.32 the colour. Both must be passed,
             // the amount first.
             r.Set(kIn.flare, 0.5f);
             SetColour(r, kIn.flareColour, 0.0f, 0.0f, 0.0f, 0.31f, 0.32f);
             r.Set(kOut.surround, 4);
             // The output white uses three values while the input white uses two, so both forms
             // appear in one command.
             SetColour(r, kOut.white, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f);
             r.Set(kOut.adaptation, 80.0f);
             r.Set(kOut.background, 16.0f);
             r.Set(kOut.flare, 1.0f);
             SetColour(r, kOut.flareColour, 0.0f, 0.0f, 0.0f, 0.3f, 0.3f);
         },
         kMapped +
             " -cs:a -cw:0.34:0.35 -ca:250.00 -cb:20.00 -cf:0.50 -cf:0.31:0.32"
             " -ds:c -dw:1.00:1.00:1.00 -da:80.00 -db:16.00 -df:1.00 -df:0.30:0.30 -L100" +
             kFiles},
    };
    ExpectPieces(cases, icclink::Defaults(), icclink::CommandFor, kProgram);
}

TEST(IcclinkCommand, BlackGenerationOnlyInInverseMapping)
{
    // Everything before the black generation is the same in most of these cases: inverse mapping,
    // the default intent and the default black limit. Only the piece after it is under test.
    const std::string head = " -v -qm -G -ip -L100";
    const CommandCase cases[] = {
        {"not set",
         [](SettingsRecord& r) {
             Mode(r, 2);
             // The default is not 0, so "not set" has to be stored explicitly to get rid of -ke.
             r.Set(icclink::kBlackGeneration, 0);
         },
         head + kFiles},
        {"transfer K ignores the K locus",
         [](SettingsRecord& r) {
             Mode(r, 2);
             r.Set(icclink::kBlackGeneration, 1);
             // The K locus normally turns the small k of the switch into a capital. Transfer and
             // retain have no such form, so the tick is ignored and -kt stays.
             r.Set(icclink::kTargetIsKLocus, 1);
         },
         head + " -kt" + kFiles},
        {"retain output K ignores the K locus",
         [](SettingsRecord& r) {
             Mode(r, 2);
             // Relies on the default black generation, which gives -ke, and changes nothing but
             // the tick.
             r.Set(icclink::kTargetIsKLocus, 1);
         },
         head + " -ke" + kFiles},
        {"zero",
         [](SettingsRecord& r) {
             Mode(r, 2);
             r.Set(icclink::kBlackGeneration, 3);
         },
         head + " -kz" + kFiles},
        {"ramp",
         [](SettingsRecord& r) {
             Mode(r, 2);
             r.Set(icclink::kBlackGeneration, 6);
         },
         head + " -kr" + kFiles},
        {"half on the K locus",
         [](SettingsRecord& r) {
             Mode(r, 2);
             // With the tick, position 4 is written as -Kh, not -kh; the letter after it still
             // names the rule.
             r.Set(icclink::kBlackGeneration, 4);
             r.Set(icclink::kTargetIsKLocus, 1);
         },
         head + " -Kh" + kFiles},
        {"max on the K locus",
         [](SettingsRecord& r) {
             Mode(r, 2);
             r.Set(icclink::kBlackGeneration, 5);
             r.Set(icclink::kTargetIsKLocus, 1);
         },
         head + " -Kx" + kFiles},
        {"custom curve: its five values",
         [](SettingsRecord& r) {
             Mode(r, 2);
             r.Set(icclink::kBlackGeneration, 7);
             // All ten curve values are filled, but this rule must take just the first five. The
             // 0.60 to 1.00 that follow belong to the dual curve and would show up here if too
             // many were read.
             SetCurves(r);
         },
         head + " -kp 0.10 0.20 0.30 0.40 0.50" + kFiles},
        {"custom curve on the K locus",
         [](SettingsRecord& r) {
             Mode(r, 2);
             r.Set(icclink::kBlackGeneration, 7);
             // The tick changes the letter to -Kp and leaves the five values as they were.
             r.Set(icclink::kTargetIsKLocus, 1);
             SetCurves(r);
         },
         head + " -Kp 0.10 0.20 0.30 0.40 0.50" + kFiles},
        {"dual curve: all ten values in offset order",
         [](SettingsRecord& r) {
             Mode(r, 2);
             r.Set(icclink::kBlackGeneration, 8);
             // The rising values make the order visible: two swapped fields would give a number
             // out of sequence.
             SetCurves(r);
         },
         head + " -kq 0.10 0.20 0.30 0.40 0.50 0.60 0.70 0.80 0.90 1.00" + kFiles},
        {"dual curve on the K locus",
         [](SettingsRecord& r) {
             Mode(r, 2);
             // No curve is set, so the ten values are the defaults. Zeros are written out too,
             // because the program takes the values by position.
             r.Set(icclink::kBlackGeneration, 8);
             r.Set(icclink::kTargetIsKLocus, 1);
         },
         head + " -Kq 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00" + kFiles},
        {"a value outside the table passes nothing",
         [](SettingsRecord& r) {
             Mode(r, 2);
             // One past the last rule: no switch is passed, and no curve values without one.
             r.Set(icclink::kBlackGeneration, 9);
         },
         head + kFiles},
        {"the custom curve in plain gamut mapping passes nothing",
         [](SettingsRecord& r) {
             Mode(r, 1);
             // Both settings would matter in inverse mapping. Plain mapping must leave them out,
             // just as simple mode ignores the mapping settings.
             r.Set(icclink::kBlackGeneration, 7);
             r.Set(icclink::kTargetIsKLocus, 1);
         },
         kMapped + " -L100" + kFiles},
        {"after the limits",
         [](SettingsRecord& r) {
             Mode(r, 2);
             // An ink limit is added so that both limits stand before -kr, which shows that black
             // generation closes the switches.
             r.Set(icclink::kInkLimit, 280);
             r.Set(icclink::kBlackGeneration, 6);
         },
         " -v -qm -G -ip -l280 -L100 -kr" + kFiles},
    };
    ExpectPieces(cases, icclink::Defaults(), icclink::CommandFor, kProgram);
}

TEST(IcclinkCommand, ArgumentsArriveAsTheDisplayTextShowsThem)
{
    // Inverse mapping with a custom curve brings together the forms that differ most: texts joined
    // to a switch, values passed separately, and names with blanks and quotes.
    SettingsRecord record = icclink::Defaults();
    Mode(record, 2);
    record.Set(icclink::kManufacturer, "Acme \"big\" Inc");
    record.Set(icclink::kGamutFile, "/w/my photo.gam");
    record.Set(icclink::kWhiteJ, 95.0f);
    record.Set(icclink::kBlackGeneration, 7);
    record.Set(icclink::kInputProfile, "/w/my source.icm");
    record.Set(icclink::kOutputProfile, "printer.icm");
    record.Set(icclink::kLinkName, "my link");
    // Joined pieces such as -AAcme "big" Inc are one element, with no quotes added around the
    // text. The values after -w and -kp are elements of their own, so the white point takes four
    // and the curve six.
    const std::vector<std::string> expected = {
        kProgram,
        "-v",
        "-AAcme \"big\" Inc",
        "-qm",
        "-G/w/my photo.gam",
        "-ip",
        "-w",
        "95.00",
        "0.00",
        "0.00",
        "-L100",
        "-kp",
        "0.00",
        "0.00",
        "0.00",
        "0.00",
        "0.00",
        "/w/my source.icm",
        "printer.icm",
        "my link",
    };
    // Compares the whole list at once, so a missing, extra or split argument fails as surely as a
    // wrong one.
    EXPECT_EQ(icclink::CommandFor(record, kProgram).Arguments(), expected);
}
