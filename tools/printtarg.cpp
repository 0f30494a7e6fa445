/*
 * Turns a record of chart layout settings into a printtarg command line, and describes the grid in
 * which the user edits them. Choice settings are stored as positions in the tables at the top; the
 * same tables give the grid its labels and the command its switches, so both sides read a position
 * the same way. Defaults fills a new record, Rows ties each label to a record field, and
 * CommandFor works from the record and the program path alone. The constructor hands the identity
 * to DeclaredTool and then calls Initialise.
 */
#include "tools/printtarg.h"

namespace {

const ToolIdentity kIdentity{"Create Print Targets", "printtarg", "printtarg.txt", "printtarg.html",
                             printtarg::kRecordSize};

// The toolset knows the DTP 51 by the code of its successor.
const ChoiceEntry kInstruments[] = {
    {"DTP 20", "-i20"}, {"DTP 41", "-i41"}, {"DTP 51", "-i52"}, {"SpectroScan", "-iSS"}, {"EyeOne", "-ii1"},
};
// Position of SpectroScan in kInstruments, counted from 0: DTP 20, DTP 41 and DTP 51 take 0 to 2.
// If an entry is inserted before it, this number must change too, or CommandFor will tie -h to
// another instrument.
constexpr int kSpectroScan = 3;

const ChoiceEntry kSpacers[] = {
    {"Force Color Spacers", "-c"},
    {"Force B&W Spacers", "-b"},
    {"No Spacers", "-n"},
};
const ChoiceEntry kWhiteEncodings[] = {
    {"DeviceGray ", ""}, {"DeviceRGB", "-wr"}, {"Separation", "-ws"}, {"DeviceN", "-wn"}};
const ChoiceEntry kBlackEncodings[] = {
    {"DeviceGray", ""}, {"DeviceCMYK", "-kc"}, {"Seperation", "-ks"}, {"DeviceN", "-kn"}};

// "Custom" formats its own argument from the page width and height.
const ChoiceEntry kPageSizes[] = {
    {"A4", "-pA4"},           {"A4R", "-pA4R"},     {"A3", "-pA3"},       {"A2", "-pA2"}, {"Letter", "-pLetter"},
    {"LetterR", "-pLetterR"}, {"Legal", "-pLegal"}, {"11x17", "-p11x17"}, {"Custom", ""},
};
// Position of the Custom entry, the ninth, hence 8. CommandFor tests for it before going to the
// table, since that entry has no argument of its own.
constexpr int kCustomPage = 8;

const char* const kCategory = "PrintTarg Parameters";

}  // namespace

printtarg::printtarg(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
                     int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    Initialise("printtarg");
}

SettingsRecord printtarg::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kOutputFile, kDefaultOutput);
    return record;
}

// Rows without a parent join the category made last, so the order here decides the grouping: Page
// Width and Page Height fall under the custom page size, and Output File needs In(kCategory) to
// get back to the main group.
GridLayout printtarg::Rows()
{
    return {
        Category(kCategory),
        Flag("Verbose (-v)", kVerbose),
        Choice("Instrument Type (-i)", kInstrument, ChoiceLabels(kInstruments)),
        Real("Scale patches and Spacers (-a)", kPatchScale),
        Real("Scale Spacers (-A)", kSpacerScale),
        Flag("Use Hexgon patches for SpectroScan (-h)", kHexagonPatches),
        Flag("Don't Randomize patches (-r)", kDontRandomise),
        Flag("Create Scan Chart file (-s)", kScanChart),
        Flag("Create Scan Chart without Wide Strip (-S)", kScanChartNoWideStrip),
        Choice("Spacer Type (-c,-b,-n)", kSpacerType, ChoiceLabels(kSpacers)),
        Flag("Create DeviceN Fallback (-f)", kDeviceNFallback),
        Choice("Additive Grayscale (White) Encoding (-w)", kWhiteEncoding, ChoiceLabels(kWhiteEncodings)),
        Choice("Substractive Grayscale (Black) Encoding (-k)", kBlackEncoding, ChoiceLabels(kBlackEncodings)),
        Flag("Create EPS File (-e)", kEps),
        Integer("Random Number Start (-t)", kRandomStart),
        Text("Change Pattern Strip Indexing (-x)", kStripIndexing).KeepWhenEmptied(),
        Text("Change Pattern Patch Indexing (-y)", kPatchIndexing).KeepWhenEmptied(),
        Real("Set Page Margin (-m)", kPageMargin),
        Choice("Page Size (-p)", kPageSize, ChoiceLabels(kPageSizes)),
        SubCategory("Custom Page Size (-p)", kCategory).Collapsed(),
        Real("Page Width", kPageWidth),
        Real("Page Height", kPageHeight),
        File("Output File", kOutputFile, "All files (*.ti2)|*.ti2").In(kCategory).DefaultWhenEmptied(kDefaultOutput),
    };
}

Command printtarg::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    AppendChoice(command, kInstruments, r.Get(kInstrument));
    // Zero means not set: the switch is left out and printtarg keeps its own scale. A value of
    // 1.05 becomes -a1.050.
    if (r.Get(kPatchScale) > 0)
        command.Option(Format("-a%.3f", double(r.Get(kPatchScale))));
    if (r.Get(kSpacerScale) > 0)
        command.Option(Format("-A%.3f", double(r.Get(kSpacerScale))));
    // Hexagonal patches exist on the SpectroScan only.
    if (r.IsSet(kHexagonPatches) && r.Get(kInstrument) == kSpectroScan)
        command.Option("-h");
    if (r.IsSet(kDontRandomise))
        command.Option("-r");
    if (r.IsSet(kScanChart))
        command.Option("-s");
    if (r.IsSet(kScanChartNoWideStrip))
        command.Option("-S");
    AppendChoice(command, kSpacers, r.Get(kSpacerType));
    if (r.IsSet(kDeviceNFallback))
        command.Option("-f");
    AppendChoice(command, kWhiteEncodings, r.Get(kWhiteEncoding));
    AppendChoice(command, kBlackEncodings, r.Get(kBlackEncoding));
    if (r.IsSet(kEps))
        command.Option("-e");
    if (r.Get(kRandomStart) > 0)
        command.Option(Format("-t%d", r.Get(kRandomStart)));
    // The indexing texts are the user's own, option letters included.
    if (!r.Get(kStripIndexing).empty())
        command.FreeText(r.Get(kStripIndexing));
    if (!r.Get(kPatchIndexing).empty())
        command.FreeText(r.Get(kPatchIndexing));
    if (r.Get(kPageMargin) > 0)
        command.Option(Format("-m%.2f", double(r.Get(kPageMargin))));
    // On a custom page, width 210 and height 297 give -p210.00x297.00; the other positions take a
    // ready switch from the table.
    if (r.Get(kPageSize) == kCustomPage)
        command.Option(Format("-p%.2fx%.2f", double(r.Get(kPageWidth)), double(r.Get(kPageHeight))));
    else
        AppendChoice(command, kPageSizes, r.Get(kPageSize));
    // The output name has no switch, so it is passed with an empty prefix and comes last, after
    // the options.
    command.Quoted("", r.Get(kOutputFile));
    return command;
}
