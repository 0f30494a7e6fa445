/*
 * Builds a collink command line from a settings record and can first fill part of that record from
 * tiffgamut's settings. When the import flag is not 0, AfterLoad calls ImportGamutSettings, which
 * copies the source profile and derives a gamut file name from the TIFF name through GamutFileFor.
 * CommandFor branches on the mapping mode: simple mode sends two intents, the others send gamut,
 * white, viewing and ink settings, and only the inverse mode adds black generation. Records store
 * table positions, so the index constants must agree with the order of the tables.
 */
#include "tools/icclink.h"

#include <wx/filename.h>

#include "framework/record_text.h"
#include "framework/settings_file.h"
#include "tools/profile_pieces.h"
#include "tools/tiffgamut.h"

namespace {

const ToolIdentity kIdentity{"Link", "collink", "icclink.txt", "collink.html", icclink::kRecordSize};

const char* const kBasic = "Basic Profile Parameters";
const char* const kAdvanced = "Advanced Settings";
// These headings also serve as the parent names given to SubCategory and In, so both uses must
// match to the last character.
const char* const kGamutCategory = "Gamut Mapping Mode Settings";
const char* const kWhiteJab = "Force White Jab";
const char* const kBlack = "Black Generation for Inverse mapping ";  // the trailing blank is the label's

const ChoiceEntry kQualities[] = {{"Low", "-ql"}, {"Medium", "-qm"}, {"High", "-qh"}, {"Ultra", "-qu"}};
// Labels only. CommandFor writes the switches itself, since -g and -G can carry a file name and -s
// brings two intents with it.
const char* const kMappingModes[] = {"Simple (-s)", "Gamut Mapping (-g)", "Gamut Mapping Inverse (-G)"};
const ChoiceEntry kSimpleInputIntents[] = {
    {"Absolute colorimetric", "-ia"}, {"Relative colorimetric", "-ir"}, {"Perceptual", "-ip"}, {"Saturation", "-is"}};
const ChoiceEntry kSimpleOutputIntents[] = {
    {"Absolute colorimetric", "-oa"}, {"Relative colorimetric", "-or"}, {"Perceptual", "-op"}, {"Saturation", "-os"}};
const ChoiceEntry kLinkIntents[] = {
    {"ICC Absolute Colorimetric", "-ia"},
    {"Absolute Colorimetric with scaling", "-iaw"},
    {"Absolute Appearance", "-iaa"},
    {"ICC Relative Colorimetric", "-ir"},
    {"Luminance matched Appearance", "-ila"},
    {"ICC Perceptual", "-ip"},
    {"Saturation", "-ims"},
    {"Enhanced Saturation [ICC Saturation]", "-is"},
    {"Absolute Colorimetric (Lab)", "-ial"},
};
// Counting from 0, entry 5 of kLinkIntents is -ip. An entry inserted above it would shift this
// default and the stored choices from there on.
constexpr int kIccPerceptual = 5;

// The custom curves format their own arguments; "Transfer" and "Retain" have
// no K-locus form.
const ChoiceEntry kBlackGenerations[] = {
    {"Not Set", ""},       {"Transfer K (-kt)", "-kt"}, {"Retain output K (-ke)", "-ke"},
    {"Zero (-kz)", "-kz"}, {"Half (-kh)", "-kh"},       {"Max (-kx)", "-kx"},
    {"Ramp (-kr)", "-kr"}, {"Custom (-kp)", ""},        {"Custom dual curve (CMYK->CMYK) (-kq)", ""},
};
// Differs from kBlackGenerations only in the capital K of entries 3 to 6. The grid takes its
// labels from the other table. Both need the same length, because only arrays of one type stay
// arrays in the conditional expression of AppendBlackGeneration.
const ChoiceEntry kKLocusGenerations[] = {
    {"Not Set", ""},       {"Transfer K (-kt)", "-kt"}, {"Retain output K (-ke)", "-ke"},
    {"Zero (-kz)", "-Kz"}, {"Half (-kh)", "-Kh"},       {"Max (-kx)", "-Kx"},
    {"Ramp (-kr)", "-Kr"}, {"Custom (-kp)", ""},        {"Custom dual curve (CMYK->CMYK) (-kq)", ""},
};
// Positions that hold for both black generation tables.
constexpr int kRetainOutputK = 2;
constexpr int kCustomCurve = 7;
constexpr int kCustomDualCurve = 8;

const char* const kGamutWildcard = "All files (*.gam)|*.gam";
const char* const kProfileWildcard = "All files (*.icm)|*.icm";

// The switch, then the curve's values from the first one on, in offset order.
void AppendCurve(Command& command, const SettingsRecord& r, const char* name, std::size_t values)
{
    command.Option(name);
    // The values are reached by offset, not by name: i = 0 is the K level at white, i = 2 lies 8
    // bytes on and i = 9 lies 36 bytes on. This relies on ten adjacent 4-byte reals, the single
    // curve's five first and the dual curve's five after them.
    for (std::size_t i = 0; i < values; ++i)
        command.Option(Format("%.2f", static_cast<double>(r.Get(RealField{icclink::kKLevelAtWhite.offset + 4 * i}))));
}

void AppendBlackGeneration(Command& command, const SettingsRecord& r)
{
    // The flag only changes the case of the switch: Zero gives -kz without it and -Kz with it.
    const bool kLocus = r.IsSet(icclink::kTargetIsKLocus);
    switch (r.Get(icclink::kBlackGeneration)) {
    case kCustomCurve:
        AppendCurve(command, r, kLocus ? "-Kp" : "-kp", 5);
        break;
    case kCustomDualCurve:
        AppendCurve(command, r, kLocus ? "-Kq" : "-kq", 10);
        break;
    default:
        AppendChoice(command, kLocus ? kKLocusGenerations : kBlackGenerations, r.Get(icclink::kBlackGeneration));
        break;
    }
}

}  // namespace

icclink::icclink(int importFlag, wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
                 int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity), m_importFlag(importFlag)
{
    // m_importFlag is set before this call, so an AfterLoad reached from here sees the right
    // value.
    Initialise("link", false);
}

SettingsRecord icclink::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kQuality, 1);
    record.Set(kLinkIntent, kIccPerceptual);
    // Takes effect only with the inverse mapping, whereas the black limit of 100 is sent as -L100
    // in every mode but the simple one.
    record.Set(kBlackGeneration, kRetainOutputK);
    record.Set(kBlackLimit, 100);
    record.Set(kLinkName, kDefaultLinkName);
    return record;
}

void icclink::AfterLoad()
{
    if (m_importFlag != 0)
        ImportGamutSettings(WorkingFolder(), m_record);
}

wxString icclink::GamutFileFor(const wxString& tiffFile)
{
    // Only the extension changes: the rest stays as stored, its separators
    // too, so that the record is the same on every system.
    const wxFileName name(tiffFile);
    // A dot in a folder name does not count as an extension: scans.v2/photo becomes
    // scans.v2/photo.gam.
    if (!name.HasExt())
        return tiffFile + ".gam";
    // The dot stays in the part that is kept: photo.tif has 9 characters, 9 - 3 = 6 keeps the name
    // with its dot, and the result is photo.gam.
    return tiffFile.Left(tiffFile.length() - name.GetExt().length()) + "gam";
}

void icclink::ImportGamutSettings(const wxString& workingFolder, SettingsRecord& record)
{
    const auto gamut = ReadOtherToolRecord(workingFolder, "tiffgamut", tiffgamut::kRecordSize);
    if (!gamut)
        return;
    // An empty source profile leaves the loaded input profile in place. A filled one is taken over
    // even when no TIFF file is named.
    if (!gamut->Get(tiffgamut::kSourceProfile).empty())
        record.Set(kInputProfile, gamut->Get(tiffgamut::kSourceProfile));
    const std::string tiff = gamut->Get(tiffgamut::kTiffFile);
    if (tiff.empty())
        return;
    // A name that would not fit its field whole would name another file.
    const std::string gamutFile = ToRecordText(GamutFileFor(FromRecordText(tiff)));
    // The size is checked after the conversion, since the record text is what has to fit. Staying
    // below the width leaves one byte over; with a longer name the gamut file already in the
    // record is kept.
    if (gamutFile.size() < kGamutFile.width)
        record.Set(kGamutFile, gamutFile);
}

GridLayout icclink::Rows()
{
    GridLayout rows{
        Category(kBasic),
        Flag("Verbose (-v)", kVerbose),
        Text("Manufacturer (-A)", kManufacturer),
        Text("Model (-M)", kModel),
        Text("Discription (-D)", kDescription),
        Text("Copyright (-C)", kCopyright),
        Flag("Verify existing profile (-V)", kVerify),
        Choice("Quality (-q)", kQuality, ChoiceLabels(kQualities)),
        Integer("Override clut res (-r)", kClutResolution),
        Choice("Link Mapping Mode", kMappingMode, {std::begin(kMappingModes), std::end(kMappingModes)}),
        File("Gamut File (-g)", kGamutFile, kGamutWildcard),
        Choice("Simple Input Intent", kSimpleInputIntent, ChoiceLabels(kSimpleInputIntents)),
        Choice("Simple Ouput Intent", kSimpleOutputIntent, ChoiceLabels(kSimpleOutputIntents)),
        File("Input Profile", kInputProfile, kProfileWildcard),
        File("Output Profile", kOutputProfile, kProfileWildcard),
        File("Link Profile Name", kLinkName, kProfileWildcard),

        Category(kAdvanced).Collapsed(),
        Flag("Don't preserve device curves (-n)", kNoDeviceCurves),
        Flag("Force neutral colors to be K only (-f)", kNeutralsToK),
        Flag("Force all colors to be K only (-F)", kAllToK),
        File("Abstract profile (-p)", kAbstractProfile, "All files (*.icm)|*.icm;*.icc"),

        Category(kGamutCategory).Collapsed(),
        Flag("Force White Match (-w)", kForceWhite),
        SubCategory(kWhiteJab, kGamutCategory).Collapsed(),
        Real("White - J", kWhiteJ).In(kWhiteJab),
        Real("White - a", kWhiteA).In(kWhiteJab),
        Real("White - b", kWhiteB).In(kWhiteJab),
        Choice("Link Mapping Intent (-i)", kLinkIntent, ChoiceLabels(kLinkIntents)).In(kGamutCategory),
        Integer("Ink Limit (-l)", kInkLimit).In(kGamutCategory),
        Integer("Black Limit (-L)", kBlackLimit).In(kGamutCategory),
        SubCategory(kBlack, kGamutCategory).Collapsed(),
        Choice("Black Generation (-k)", kBlackGeneration, ChoiceLabels(kBlackGenerations)).In(kBlack),
        Real("K level at white (-kp stle....)", kKLevelAtWhite).In(kBlack),
        Real("Start point of K transition (-kp .stpo...)", kKTransitionStart).In(kBlack),
        Real("End Point of K transition (-kp ..enpo..)", kKTransitionEnd).In(kBlack),
        Real("K level at black (-kp ...enle.)", kKLevelAtBlack).In(kBlack),
        Real("Shape <1 concave, >1 convex (-kp ....shape)", kKShape).In(kBlack),
        Real("Dual K level at white (-kq stle....)", kDualKLevelAtWhite).In(kBlack),
        Real("Dual Start point of K transition (-kq .stpo...)", kDualKTransitionStart).In(kBlack),
        Real("Dual End Point of K transition (-kq ..enpo..)", kDualKTransitionEnd).In(kBlack),
        Real("Dual K level at black (-kq ...enle.)", kDualKLevelAtBlack).In(kBlack),
        Real("Dual Shape (-kq ....shape)", kDualKShape).In(kBlack),
        Flag("Target is K locus (-K)", kTargetIsKLocus).In(kBlack),
    };
    // The viewing rows come last but are given kGamutCategory, because the rows just before them
    // belong to kBlack.
    for (GridItem& row : BothSidesRows(kInputViewing, kOutputViewing, kGamutCategory))
        rows.push_back(std::move(row));
    return rows;
}

Command icclink::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    AppendFlag(command, r, "-v", kVerbose);
    AppendProfileTexts(command, r, {kManufacturer, kModel, kDescription, kCopyright});
    AppendFlag(command, r, "-V", kVerify);
    AppendChoice(command, kQualities, r.Get(kQuality));
    if (r.Get(kClutResolution) > 0)
        command.Option(Format("-r%d", r.Get(kClutResolution)));
    AppendFlag(command, r, "-n", kNoDeviceCurves);
    AppendFlag(command, r, "-f", kNeutralsToK);
    AppendFlag(command, r, "-F", kAllToK);
    AppendQuoted(command, r, "-p", kAbstractProfile);

    const int mode = r.Get(kMappingMode);
    // In simple mode the link intent, white point, viewing conditions and ink limits stay in the
    // record but are not sent.
    if (mode == kSimple) {
        command.Option("-s");
        AppendChoice(command, kSimpleInputIntents, r.Get(kSimpleInputIntent));
        AppendChoice(command, kSimpleOutputIntents, r.Get(kSimpleOutputIntent));
    } else {
        // A stored mode outside the table adds no switch but is not simple either.
        if (mode == kGamutMapping || mode == kInverseGamutMapping) {
            const char* const name = mode == kGamutMapping ? "-g" : "-G";
            // The switch is sent even without a gamut file, since it also selects the mode.
            if (r.Get(kGamutFile).empty())
                command.Option(name);
            else
                command.Quoted(name, r.Get(kGamutFile));
        }
        AppendChoice(command, kLinkIntents, r.Get(kLinkIntent));
        // The two white tests exclude each other, so -w is not sent twice. J decides: at 0 the
        // flag gives a bare -w, and above 0 the values are sent whether or not the flag is set. J
        // 95, a 0 and b -2 give -w 95.00 0.00 -2.00.
        if (r.IsSet(kForceWhite) && r.Get(kWhiteJ) == 0)
            command.Option("-w");
        if (r.Get(kWhiteJ) > 0)
            command.Words({"-w", Format("%.2f", static_cast<double>(r.Get(kWhiteJ))),
                           Format("%.2f", static_cast<double>(r.Get(kWhiteA))),
                           Format("%.2f", static_cast<double>(r.Get(kWhiteB)))});
        AppendBothSides(command, r, kInputViewing, kOutputViewing);
        if (r.Get(kInkLimit) > 0)
            command.Option(Format("-l%d", r.Get(kInkLimit)));
        if (r.Get(kBlackLimit) > 0)
            command.Option(Format("-L%d", r.Get(kBlackLimit)));
        // Black generation belongs to the inverse mapping only.
        if (mode == kInverseGamutMapping)
            AppendBlackGeneration(command, r);
    }

    // No switch marks these three, so their order tells them apart: input profile, output profile,
    // link profile.
    command.Quoted("", r.Get(kInputProfile));
    command.Quoted("", r.Get(kOutputProfile));
    command.Quoted("", r.Get(kLinkName));
    return command;
}
