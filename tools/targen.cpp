/*
 * Turns one settings record into the targen dialog's defaults, rows and command line. The grid
 * edits kColorant and kOutputFile, and CommandFor takes the colorant and target name from there,
 * while the record also keeps a display pair and a printer pair of them. AfterLoad copies one pair
 * into the working fields and BeforeSave copies the working fields back into a pair, so neither
 * can change without a look at the other. Choice rows store a position in the tables below, which
 * ties table order to saved records.
 */
#include "tools/targen.h"

#include <iterator>

namespace {

const ToolIdentity kIdentity{"Target Generation", "targen", "targen.txt", "targen.html", targen::kRecordSize};

// The position here is both what the record stores and the number sent with -d: "CMYK" is entry 4
// and gives -d4. Reordering entries would change the meaning of saved records and of the two
// constants below.
const char* const kColorants[] = {
    "Video Gray",
    "Print Gray",
    "Print CMY",
    "Video RGB",
    "CMYK",
    "CMYK + Light CM",
    "CMYK + Light CMK",
    "CMYK + Red + Blue",
    "CMYK + Orange + Green",
    "CMYK + Light CMK + Light Light K",
    "CMYK + Orange + Green + Light CM",
    "CMYK + Light CM + Medium CM",
};
constexpr int kVideoRgb = 3;
constexpr int kCmyk = 4;

// The record stores the position in this table, and the three constants after it are such
// positions, so they have to move with their entries.
const ChoiceEntry kAlgorithms[] = {
    {"Optimised Farthest Point Sampling (default)", ""},
    {"Incremental far point (-t)", "-t"},
    {"Device space random (-r)", "-r"},
    {"Perceptual space random (-R)", "-R"},
    {"device space-filling quasi-random (-q)", "-q"},
    {"device space body centered cubic grid (-i)", "-i"},
    {"perceptual space body centered cubic grid (-I)", "-I"},
};
constexpr int kFarthestPoint = 0;
constexpr int kDeviceBodyCentred = 5;
constexpr int kPerceptualBodyCentred = 6;

const char* const kCategory = "Targen Parameters";

// Any mode but the Printers chain stores into the display side.
bool StoresDisplaySide(int mode)
{
    return mode != targen::kPrinters;
}

// Serves both as the first target name in Defaults and as the Output File row's fallback when it
// is emptied, so the two agree for a mode.
const char* DefaultTarget(int mode)
{
    return StoresDisplaySide(mode) ? targen::kDisplayTarget : targen::kPrinterTarget;
}

}  // namespace

targen::targen(int mode, wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
               int skipFlag)
    : ToolDialog(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity), m_mode(mode)
{
    // Called from this body and not from a base constructor: only here is m_mode set and do
    // virtual calls reach this class's overrides, which depend on the mode.
    Initialise("targen", true);
}

SettingsRecord targen::Defaults(int mode)
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kColorant, StoresDisplaySide(mode) ? kVideoRgb : kCmyk);
    // Both pairs are filled whatever the mode, so AfterLoad finds a colorant and a name on
    // whichever side it reads.
    record.Set(kDisplayColorant, kVideoRgb);
    record.Set(kPrinterColorant, kCmyk);
    record.Set(kOutputFile, DefaultTarget(mode));
    record.Set(kDisplayTargetName, kDisplayTarget);
    record.Set(kPrinterTargetName, kPrinterTarget);
    return record;
}

GridLayout targen::Rows(int mode)
{
    return {
        Category(kCategory),
        Flag("Verbose (-v)", kVerbose),
        Choice("Target Colorant Type (-d)", kColorant,
               std::vector<const char*>(std::begin(kColorants), std::end(kColorants))),
        Text("Add/Subtract Colorants (-D)", kAddSubtractColorants).KeepWhenEmptied(),
        Integer("Number of White Patches (-e)", kWhitePatches),
        Integer("Number of Channel Step Patches (-s)", kChannelStepPatches),
        Integer("Number of Gray Patches (-g)", kGrayPatches),
        Integer("Number of Multidimensional Grid Patches (-m)", kGridPatches),
        Integer("Number of Patches (-f)", kPatches),
        Choice("Patch generation algorithm", kAlgorithm, ChoiceLabels(kAlgorithms)),
        Real("Simplex grid angle 0.0 - 0.5 (-a)", kSimplexAngle),
        Real("Degree of adaptation 0.0 - 1.0 (-A)", kAdaptation),
        Integer("Ink Limit (-l)", kInkLimit),
        File("Pre-conditioning profile (-c)", kPreconditioningProfile, "All files (*.icm)|*.icm;*.icc")
            .KeepWhenEmptied(),
        SubCategory("Filter Outside Lab (-F L,a,b,rad)", kCategory).Collapsed(),
        Real("Filter Lab - L", kFilterL),
        Real("Filter Lab - a", kFilterA),
        Real("Filter Lab - b", kFilterB),
        Real("Filter Lab - Rad", kFilterRadius),
        Flag("Create diagnostic outfile.wrl (-w)", kDiagnosticWrl).In(kCategory),
        File("Output File", kOutputFile, "All files (*.ti1)|*.ti1")
            .In(kCategory)
            .DefaultWhenEmptied(DefaultTarget(mode)),
    };
}

Command targen::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    command.Option(Format("-d%d", r.Get(kColorant)));
    // The user's own text, blank and option letter included, goes on as typed.
    if (!r.Get(kAddSubtractColorants).empty())
        command.FreeText(r.Get(kAddSubtractColorants));
    // In the five patch counts 0 means that the switch is left out, so an explicit zero never
    // reaches targen; 4 white patches give -e4.
    if (r.Get(kWhitePatches) != 0)
        command.Option(Format("-e%d", r.Get(kWhitePatches)));
    if (r.Get(kChannelStepPatches) != 0)
        command.Option(Format("-s%d", r.Get(kChannelStepPatches)));
    if (r.Get(kGrayPatches) != 0)
        command.Option(Format("-g%d", r.Get(kGrayPatches)));
    if (r.Get(kGridPatches) != 0)
        command.Option(Format("-m%d", r.Get(kGridPatches)));
    if (r.Get(kPatches) != 0)
        command.Option(Format("-f%d", r.Get(kPatches)));
    const int algorithm = r.Get(kAlgorithm);
    AppendChoice(command, kAlgorithms, algorithm);
    // The device grid sends its angle even at 0, as -a0.00, while the perceptual grid sends it
    // only above 0. The other algorithms ignore a stored angle.
    if (algorithm == kDeviceBodyCentred || (algorithm == kPerceptualBodyCentred && r.Get(kSimplexAngle) > 0))
        command.Option(Format("-a%.2f", double(r.Get(kSimplexAngle))));
    // Adaptation goes only with the first algorithm; a value left from an earlier choice stays in
    // the record but not in the command.
    if (algorithm == kFarthestPoint && r.Get(kAdaptation) > 0)
        command.Option(Format("-A%.2f", double(r.Get(kAdaptation))));
    if (r.Get(kInkLimit) > 0)
        command.Option(Format("-l%d", r.Get(kInkLimit)));
    if (!r.Get(kPreconditioningProfile).empty())
        command.Quoted("-c", r.Get(kPreconditioningProfile));
    // L alone decides whether the filter is sent, and then all four values go together, since a
    // and b may rightly be 0 or negative. L 50, a -10, b 0 and radius 20 give
    // -F50.00,-10.00,0.00,20.00; with L at 0 the other three are ignored.
    if (r.Get(kFilterL) > 0)
        command.Option(Format("-F%.2f,%.2f,%.2f,%.2f", double(r.Get(kFilterL)), double(r.Get(kFilterA)),
                              double(r.Get(kFilterB)), double(r.Get(kFilterRadius))));
    if (r.IsSet(kDiagnosticWrl))
        command.Option("-w");
    // The target name has no switch of its own and follows all the options.
    command.Quoted("", r.Get(kOutputFile));
    return command;
}

void targen::AfterLoad()
{
    // Only the Displays chain shows the display side; the menu shows the
    // printer side although it stores into the display side.
    const bool showsDisplaySide = m_mode == kDisplays;
    // Overwrites whatever the working fields held in the loaded record; the side fields are what
    // counts between sessions.
    m_record.Set(kColorant, m_record.Get(showsDisplaySide ? kDisplayColorant : kPrinterColorant));
    m_record.Set(kOutputFile, m_record.Get(showsDisplaySide ? kDisplayTargetName : kPrinterTargetName));
}

void targen::BeforeSave()
{
    const bool display = StoresDisplaySide(m_mode);
    // Only one side is written, so in Printers mode a new name goes to kPrinterTargetName and the
    // display pair keeps its values.
    m_record.Set(display ? kDisplayColorant : kPrinterColorant, m_record.Get(kColorant));
    m_record.Set(display ? kDisplayTargetName : kPrinterTargetName, m_record.Get(kOutputFile));
}
