/*
 * Builds a colprof command line from a record of profile settings, and after a successful run
 * moves the new profile to a place the user picks. The mode given to the constructor chooses the
 * settings name, the defaults and the earlier tool whose settings are read. Values from the
 * defaults or the saved settings pass through TakeNamesFromChain, which overrides some of them,
 * then through the grid that Rows describes, and finally into CommandFor. AfterRun uses the same
 * record to find the file colprof wrote, so the input/output name links the chain, the run and the
 * move.
 */
#include "tools/profile.h"

#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "framework/file_move.h"
#include "framework/record_text.h"
#include "framework/save_path.h"
#include "framework/settings_file.h"
#include "tools/dispread.h"
#include "tools/logo2cgats.h"
#include "tools/printread.h"
#include "tools/profile_pieces.h"
#include "tools/targen.h"
#include "tools/viewing_conditions.h"

namespace {

const ToolIdentity kIdentity{"Profile", "colprof", "profile.txt", "colprof.html", profile::kRecordSize};

// The record keeps the position in a table, not the switch, so reordering entries or inserting one
// before others changes what saved settings mean. The position constants below must be kept in
// step with their tables.
const ChoiceEntry kProfileTypes[] = {
    {"Lab lut (-al)", "-al"},
    {"XYZ lut (-ax)", "-ax"},
    {"gamma+matrix (-ag)", "-ag"},
    {"shaper+matrix (-as)", "-as"},
    {"single gamma+matrix (-aG)", "-aG"},
    {"single shaper+matrix (-aS)", "-aS"},
};
const ChoiceEntry kQualities[] = {{"Low", "-ql"}, {"Medium", "-qm"}, {"High", "-qh"}, {"Ultra", "-qu"}};
const ChoiceEntry kB2AQualities[] = {
    {"Dont't Set", ""}, {"Extremely Low", "-B"}, {"Low", "-bl"}, {"Medium", "-bm"}, {"High", "-bh"}, {"Ultra", "-bu"},
};
// "Custom" formats its own argument with the custom illuminant file.
const ChoiceEntry kIlluminants[] = {
    {"A (-iA)", "-iA"},    {"D50 (-iD50)", "-iD50"}, {"D65 (-iD65)", "-iD65"},   {"F5 (-iF5)", "-iF5"},
    {"F8 (-iF8)", "-iF8"}, {"F10 (-iF10)", "-iF10"}, {"Custom (-ifile.sp)", ""},
};
// A to F10 take positions 0 to 5. CommandFor handles this one itself, because the table has no
// argument for it.
constexpr int kCustomIlluminantPosition = 6;
const ChoiceEntry kObservers[] = {
    {"1931 2*", "-o1931_2"}, {"1964 10*", "-o1964_10"},   {"S&B 1955 2*", "-o1955_2"},
    {"Shaw", "-oShaw"},      {"J&V 1978 2*", "-o1978_2"},
};
// "Custom" formats its own argument with the five curve values; the K-locus
// table holds the same positions in the form used when the target is the K locus.
const ChoiceEntry kBlackGenerations[] = {
    {"Not Set", ""},      {"Zero (-kz)", "-kz"}, {"Half (-kh)", "-kh"},
    {"Max (-kx)", "-kx"}, {"Ramp (-kr)", "-kr"}, {"Custom (-kp)", ""},
};
// Only the arguments of this table are used; the grid labels come from kBlackGenerations. Both
// tables must have the same number of entries, since CommandFor picks one of the two arrays in a
// conditional expression.
const ChoiceEntry kKLocusGenerations[] = {
    {"Not Set", ""},      {"Zero (-kz)", "-Kz"}, {"Half (-kh)", "-Kh"},
    {"Max (-kx)", "-Kx"}, {"Ramp (-kr)", "-Kr"}, {"Custom (-kp)", ""},
};
constexpr int kCustomBlackPosition = 5;
constexpr int kRampBlackPosition = 4;

const ChoiceEntry kPerceptualIntents[] = {
    {"ICC Absolute Colorimetric", "-ta"},
    {"Absolute Colorimetric with scaling", "-taw"},
    {"Absolute Appearance", "-taa"},
    {"ICC Relative Colorimetric", "-tr"},
    {"Luminance matched Appearance", "-tla"},
    {"ICC Perceptual", "-tp"},
    {"Saturation", "-tms"},
    {"Enhanced Saturation [ICC Saturation]", "-ts"},
    {"Absolute Colorimetric (Lab)", "-tal"},
};
const ChoiceEntry kSaturationIntents[] = {
    {"ICC Absolute Colorimetric", "-Ta"},
    {"Absolute Colorimetric with scaling", "-Taw"},
    {"Absolute Appearance", "-Taa"},
    {"ICC Relative Colorimetric", "-Tr"},
    {"Luminance matched Appearance", "-Tla"},
    {"ICC Perceptual", "-Tp"},
    {"Saturation", "-Tms"},
    {"Enhanced Saturation [ICC Saturation]", "-Ts"},
    {"Absolute Colorimetric (Lab)", "-Tal"},
};
// Starting positions in the two intent tables: 5 is -tp in kPerceptualIntents and 7 is -Ts in
// kSaturationIntents.
constexpr int kIccPerceptual = 5;
constexpr int kEnhancedSaturation = 7;

const char* const kIccWildcard = "All files (*.icm)|*.icm;*.icc";

double Widened(const SettingsRecord& r, RealField field)
{
    return static_cast<double>(r.Get(field));
}

// The two sides of the viewing conditions, as the record keeps them.
constexpr ViewingFields kInputSide =
    ViewingFieldsAt(ViewingSide::Input, profile::kInputViewing, profile::kInputSurround.offset);
constexpr ViewingFields kOutputSide =
    ViewingFieldsAt(ViewingSide::Output, profile::kOutputViewing, profile::kOutputSurround.offset);
// Each side is a block of 56 bytes with the same inner layout, placed by the offset of its
// surround field: 5756 for input, 5812 for output. The small y of the flare colour lies 52 bytes
// into each block, at 5808 and 5864. Moving a checked field in the header without the shared
// layout fails at compile time.
static_assert(kInputSide.white.x.offset == profile::kInputWhiteX.offset &&
                  kInputSide.flareColour.smallY.offset == profile::kInputFlareSmallY.offset &&
                  kOutputSide.flare.offset == profile::kOutputFlare.offset &&
                  kOutputSide.flareColour.smallY.offset == profile::kOutputFlareSmallY.offset,
              "the named viewing fields are where the shared layout puts them");

}  // namespace

// m_mode is set before the body runs because the overrides of DefaultRecord and AfterLoad read it.
// Initialise is called here because virtual calls made from the base constructor would not yet
// reach this class's overrides.
profile::profile(int mode, wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
                 int skipFlag)
    : ToolDialog(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity), m_mode(mode)
{
    // Whoever opens the dialog loads its manual.
    Initialise(SettingsBaseName(mode), false);
}

// Displays have a name of their own, so their settings and those of the other modes do not
// overwrite each other. The other modes share one name.
wxString profile::SettingsBaseName(int mode)
{
    return mode == kDisplays ? "colprof display" : "colprof";
}

SettingsRecord profile::Defaults(int mode)
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kQuality, 1);
    // No grid row shows the reserved values, and CommandFor does not use them.
    record.Set(kReserved2, 13);
    record.Set(kReserved3, 4096);
    record.Set(kReserved4, 33);
    record.Set(kReserved5, 4096);
    record.Set(kBlackGeneration, mode == kDisplays ? 0 : kRampBlackPosition);
    record.Set(kBlackLimit, 100);
    record.Set(kIlluminant, 1);
    record.Set(kAverageDeviation, 0.5f);
    record.Set(kPerceptualIntent, kIccPerceptual);
    record.Set(kSaturationIntent, kEnhancedSaturation);
    record.Set(kInputOutputFile, mode == kDisplays ? kDisplayName : kProfileName);
    return record;
}

// Called from AfterLoad, so what an earlier tool saved wins over what this dialog saved. When the
// other tool's record cannot be had, the file name already in this record stays. Modes without a
// case, such as kMenu and kScanners, change nothing.
void profile::TakeNamesFromChain(int mode, const wxString& workingFolder, SettingsRecord& record)
{
    switch (mode) {
    case kAfterLogo:
        if (const auto logo = ReadOtherToolRecord(workingFolder, "logo2cgats", logo2cgats::kRecordSize)) {
            // A limit of 0 does not erase one already here: with 300 in this record and 0 in the
            // other, 300 stays.
            if (logo->Get(logo2cgats::kTotalInkLimit) != 0)
                record.Set(kInkLimit, logo->Get(logo2cgats::kTotalInkLimit));
            record.Set(kInputOutputFile, logo->Get(logo2cgats::kOutputFile));
        }
        break;
    case kAfterPrintread:
        if (const auto target = ReadOtherToolRecord(workingFolder, "targen", targen::kRecordSize)) {
            if (target->Get(targen::kInkLimit) != 0)
                record.Set(kInkLimit, target->Get(targen::kInkLimit));
            record.Set(kInputOutputFile, target->Get(targen::kOutputFile));
        }
        // This must follow the targen block: printread is the later step, so its file name has to
        // win when both records exist. The ink limit still comes from targen.
        if (const auto reading = ReadOtherToolRecord(workingFolder, "printread", printread::kRecordSize))
            record.Set(kInputOutputFile, reading->Get(printread::kOutputFile));
        break;
    case kDisplays:
        if (const auto reading = ReadOtherToolRecord(workingFolder, "dispread", dispread::kRecordSize))
            record.Set(kInputOutputFile, reading->Get(dispread::kOutputFile));
        // A display has no black channel, no ink and no fluorescence.
        record.Set(kBlackGeneration, 0);
        for (RealField value : {kKLevelAtWhite, kKTransitionStart, kKTransitionEnd, kKLevelAtBlack, kKShape})
            record.Set(value, 0.0f);
        record.Set(kTargetIsKLocus, 0);
        record.Set(kInkLimit, 0);
        record.Set(kFluorescent, 0);
        break;
    default:
        break;
    }
}

// The order of the rows sets the groups: a row without a parent belongs to the category made
// before it. The labels come from the same tables that CommandFor uses, so a position chosen in
// the grid picks the matching switch.
GridLayout profile::Rows()
{
    const char* const perceptual = "Percepual and Saturation Settings";
    GridLayout rows{
        Category("Basic Profile Parameters"),
        Flag("Verbose (-v)", kVerbose),
        Text("Manufacturer (-A)", kManufacturer),
        Text("Model (-M)", kModel),
        Text("Discription (-D)", kDescription),
        Text("Copyright (-C)", kCopyright),
        Choice("Profile Type (-a)", kProfileType, ChoiceLabels(kProfileTypes)),
        Choice("Quality (-q)", kQuality, ChoiceLabels(kQualities)),
        Flag("Verify A2B (-y)", kVerifyA2B),
        Integer("Ink Limit 0 == (default from .ti3) (-l)", kInkLimit),
        Integer("Black Limit 0 == (default from .ti3) (-L)", kBlackLimit),
        File("Input/Output File", kInputOutputFile, "All files (*.ti3)|*.ti3").DefaultWhenEmptied(kProfileName),

        Category("Advanced Settings").Collapsed(),
        Choice("B2A Quality (-b)", kB2AQuality, ChoiceLabels(kB2AQualities)),
        Flag("Input Lut, make Absolute (-u)", kInputLutAbsolute),
        Flag("Don't create input curves (-ni)", kNoInputCurves),
        Flag("Don't create output curves (-no)", kNoOutputCurves),
        Flag("Don't Embed ti3 data (-nc)", kNoEmbedTi3),
        Choice("Illuminant (-i)", kIlluminant, ChoiceLabels(kIlluminants)),
        Text("Custom illuminant file .sp (-i)", kCustomIlluminant),
        Choice("Observer (-o)", kObserver, ChoiceLabels(kObservers)),
        Flag("Fluorescent Compensation (-f)", kFluorescent),
        Real("Average deviation (-r)", kAverageDeviation),

        Category("Black Generation").Collapsed(),
        Choice("Black Generation (-k)", kBlackGeneration, ChoiceLabels(kBlackGenerations)),
        Real("K level at white (-kp stle....)", kKLevelAtWhite),
        Real("Start point of K transition (-kp .stpo...)", kKTransitionStart),
        Real("End Point of K transition (-kp ..enpo..)", kKTransitionEnd),
        Real("K level at black (-kp ...enle.)", kKLevelAtBlack),
        Real("Shape <1 concave, >1 convex (-kp ....shape)", kKShape),
        Flag("Target is K locus (-K)", kTargetIsKLocus),

        Category(perceptual).Collapsed(),
        File("Source Perceptual profile (-s)", kSourcePerceptual, kIccWildcard),
        File("Source Saturation profile (-S)", kSourceSaturation, kIccWildcard),
        Flag("Use Colormetric for Perceptual Table (-nP)", kColorimetricPerceptual),
        Flag("Use Colormetric for Saturation Table (-nS)", kColorimetricSaturation),
        File("Gamut File (-g)", kGamutFile, "All files (*.gam)|*.gam"),
        File("Abstract profile (-p)", kAbstractProfile, kIccWildcard),
        Choice("Perceptual Table Intent (-t)", kPerceptualIntent, ChoiceLabels(kPerceptualIntents)),
        Choice("Saturation Table Intent (-T)", kSaturationIntent, ChoiceLabels(kSaturationIntents)),
    };
    for (GridItem& row : BothSidesRows(kInputSide, kOutputSide, perceptual))
        rows.push_back(std::move(row));
    // No parent: lands in the category made last, the output flare colour's.
    rows.push_back(Flag("Create Gamut wrl file (-P)", kGamutWrl));
    return rows;
}

// Works from the record and the program path alone, so the same settings give the same command.
// The input/output name comes last, after the switches, because colprof takes it as a positional
// argument.
Command profile::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    AppendFlag(command, r, "-v", kVerbose);
    AppendProfileTexts(command, r, {kManufacturer, kModel, kDescription, kCopyright});
    AppendChoice(command, kQualities, r.Get(kQuality));
    AppendChoice(command, kB2AQualities, r.Get(kB2AQuality));
    AppendFlag(command, r, "-y", kVerifyA2B);
    AppendFlag(command, r, "-ni", kNoInputCurves);
    AppendFlag(command, r, "-no", kNoOutputCurves);
    AppendFlag(command, r, "-nc", kNoEmbedTi3);
    const bool kLocus = r.IsSet(kTargetIsKLocus);
    // The custom curve is one switch followed by five separate words, which colprof tells apart by
    // position: level at white, start, end, level at black, shape. Values 0, 0.1, 0.9, 1 and 1
    // give -kp 0.00 0.10 0.90 1.00 1.00.
    if (r.Get(kBlackGeneration) == kCustomBlackPosition)
        command.Words({kLocus ? "-Kp" : "-kp", Format("%.2f", Widened(r, kKLevelAtWhite)),
                       Format("%.2f", Widened(r, kKTransitionStart)), Format("%.2f", Widened(r, kKTransitionEnd)),
                       Format("%.2f", Widened(r, kKLevelAtBlack)), Format("%.2f", Widened(r, kKShape))});
    else
        AppendChoice(command, kLocus ? kKLocusGenerations : kBlackGenerations, r.Get(kBlackGeneration));
    // A limit of 0 leaves the switch out, which the grid label describes as the default from the
    // .ti3 file; 300 gives -l300.
    if (r.Get(kInkLimit) > 0)
        command.Option(Format("-l%d", r.Get(kInkLimit)));
    if (r.Get(kBlackLimit) > 0)
        command.Option(Format("-L%d", r.Get(kBlackLimit)));
    AppendChoice(command, kProfileTypes, r.Get(kProfileType));
    AppendFlag(command, r, "-u", kInputLutAbsolute);
    if (r.Get(kIlluminant) == kCustomIlluminantPosition)
        command.Quoted("-i", r.Get(kCustomIlluminant));  // even when empty
    else
        AppendChoice(command, kIlluminants, r.Get(kIlluminant));
    AppendChoice(command, kObservers, r.Get(kObserver));
    AppendFlag(command, r, "-f", kFluorescent);
    // 0.5 is the value set in Defaults, and a float holds it exactly, so the direct comparison
    // works. 0.5 gives no switch, 0.25 gives -r0.25000.
    if (r.Get(kAverageDeviation) != 0.5f)
        command.Option(Format("-r%.5f", Widened(r, kAverageDeviation)));

    AppendQuoted(command, r, "-s", kSourcePerceptual);
    AppendQuoted(command, r, "-S", kSourceSaturation);
    AppendFlag(command, r, "-nP", kColorimetricPerceptual);
    AppendFlag(command, r, "-nS", kColorimetricSaturation);
    AppendQuoted(command, r, "-g", kGamutFile);
    AppendChoice(command, kPerceptualIntents, r.Get(kPerceptualIntent));
    AppendChoice(command, kSaturationIntents, r.Get(kSaturationIntent));
    AppendBothSides(command, r, kInputSide, kOutputSide);
    AppendQuoted(command, r, "-p", kAbstractProfile);
    AppendFlag(command, r, "-P", kGamutWrl);

    command.Quoted("", r.Get(kInputOutputFile));
    return command;
}

// A failed run ends here: no name is asked for and no file is moved.
void profile::AfterRun()
{
    if (m_exitStatus == 0)
        NameNewProfile();
}

void profile::NameNewProfile()
{
    const wxString target =
        ChooseSavePath(this, "Name and Save New ICC Profile", "ICC files (*.icm,*.icc)|*.icm;*.icc");
    // Without a target the profile stays where colprof wrote it, under the name colprof gave it.
    if (target.empty())
        return;

    // colprof names the profile after its input, with one of two extensions.
    const wxString name = FromRecordText(m_record.Get(kInputOutputFile));
    wxString written;
    // The extension is appended to the text, so a dot inside the name survives: chart.v2 becomes
    // chart.v2.icm. The .icm file is tried first and is the one moved when both exist.
    for (const char* extension : {".icm", ".icc"}) {
        wxFileName candidate(name + extension);
        // A relative name is resolved against the working folder; a name that is already absolute
        // stays as it is.
        candidate.MakeAbsolute(WorkingFolder());
        if (candidate.FileExists()) {
            written = candidate.GetFullPath();
            break;
        }
    }
    if (written.empty()) {
        wxMessageBox("Error - Seeing tintra icc file for rename", "Rename Error", wxOK | wxICON_INFORMATION);
        return;
    }
    wxString reason;
    // On failure the user is shown both paths and the reason, which is enough to find the profile
    // and move it by hand.
    if (!MoveFileReplacing(written, target, &reason))
        wxMessageBox(wxString::Format("The new profile could not be saved as %s.\nIt is still at %s.\n\n%s", target,
                                      written, reason),
                     "Rename Error", wxOK | wxICON_ERROR, this);
}
