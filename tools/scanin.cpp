/*
 * Builds a scanin command line from a record of scan settings and lays out the grid for editing
 * them. The mode stored in the record picks both a switch from kModes and a list of files from
 * FilesOf, and CommandFor passes those files in order after the switches. Diagnostics are held by
 * index: one number picks the label, the record flag and the letter. The constructor works out the
 * reference folder, and Rows gives the folder it receives to the chart file rows.
 */
#include "tools/scanin.h"

#include <vector>

#include "framework/doc_path.h"

namespace {

const ToolIdentity kIdentity{"Target Generation", "scanin", "scanin.txt", "scanin.html", scanin::kRecordSize};

const char* const kCategory = "Scanin Parameters";
const char* const kMarks = "Set xy for marks (for non auto mode)";
const char* const kDiagnostics = "Diagnostic output options";

// The mode's number is used twice, as a position here and as a case in FilesOf, so the order must
// match the mode constants of scanin.
const ChoiceEntry kModes[] = {
    {"Normal Mode", ""},
    {"Create CHT Chart (-g)", "-g"},
    {"Output patch values (-o)", "-o"},
    {"Colorimeter Mode (-c)", "-c"},
    {"Accumulating Colorimeter Mode (-ca)", "-ca"},
    {"Replace device values (-r)", "-r"},
};

// The files each mode hands scanin, in order.
std::vector<TextField> FilesOf(int mode)
{
    // The names are passed without switches, so only their position tells scanin which file is
    // which. A mode outside the cases yields no files at all.
    switch (mode) {
    case scanin::kNormal:
        return {scanin::kScanFile, scanin::kChartFile, scanin::kCieFile};
    case scanin::kCreateChart:
    case scanin::kReplaceDeviceValues:
        return {scanin::kScanFile, scanin::kChartFile};
    case scanin::kOutputPatches:
        return {scanin::kScanFile};
    case scanin::kColorimeter:
    case scanin::kAccumulatingColorimeter:
        return {scanin::kScanFile, scanin::kChartFile, scanin::kScannerProfile, scanin::kTi3File};
    default:
        return {};
    }
}

// The diagnostic rows' labels, in the order of scanin::kDiagnosticLetters.
const char* const kDiagnosticLabels[] = {
    "B&W of input image (-di)",      "Horizontal edge detection (-dh)",
    "Vertical edge detection (-dv)", "Groups detected (-dg)",
    "Lines detected (-dl)",          "All lines detected (-dL)",
    "Lines rotated (-dr)",           "Sample boxes rotated (-ds)",
    "Sample boxes outlines (-do)",   "Sample box names (-dn)",
    "Sample box areas (-da)",        "Pixel areas sampled (-dp)",
};

}  // namespace

// binFolder is dereferenced here, so it must not be null. The reference folder is ready before
// Initialise starts.
scanin::scanin(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag)
    : ToolDialog(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity),
      m_refFolder(FolderBesideBinFolder(*binFolder, "ref").GetPath())
{
    Initialise("scanin", true);
}

SettingsRecord scanin::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kDiagnosticFile, "diag.tif");
    return record;
}

GridLayout scanin::Rows(const wxString& refFolder)
{
    const std::string ref = refFolder.utf8_string();
    GridLayout rows{
        Category(kCategory),
        Integer("Verbose Level (-v)", kVerbose),
        Choice("Scanin Mode", kMode, ChoiceLabels(kModes)),
        SubCategory(kMarks, kCategory).Collapsed(),
        Integer("Mark 1 X (-F,X1.....)", kMark1X).In(kMarks),
        Integer("Mark 1 Y (-F,.Y1....)", kMark1Y).In(kMarks),
        Integer("Mark 2 X (-F,..X2...)", kMark2X).In(kMarks),
        Integer("Mark 2 Y (-F,...Y2..)", kMark2Y).In(kMarks),
        Integer("Mark 3 X (-F,....X3.)", kMark3X).In(kMarks),
        Integer("Mark 3 Y (-F,.....Y3)", kMark3Y).In(kMarks),
        Flag("Chart orientation normal only (-a)", kNormalOrientationOnly).In(kCategory),
        Flag("Return true mean  (-m)", kTrueMean).In(kCategory),
        Real("Approximate gamma (-G)", kGamma).In(kCategory),
        SubCategory(kDiagnostics, kCategory).Collapsed(),
    };
    // The index ties three things together: label 3, Groups detected, goes with DiagnosticFlag(3)
    // and the letter g. A new diagnostic needs its label and its letter at the same place in both
    // lists.
    for (std::size_t i = 0; i < std::size(kDiagnosticLabels); ++i)
        rows.push_back(Flag(kDiagnosticLabels[i], DiagnosticFlag(i)).In(kDiagnostics));
    // The elements of a braced list are const, so each row is copied before In and KeepWhenEmptied
    // are applied to it. In(kCategory) takes these rows out of the diagnostics group, the last
    // category made.
    for (GridItem row : {
             File("Tiff Scan input/output File", kScanFile, "All files (*.tif)|*.tif"),
             File("CHT Scan Chart File", kChartFile, "CHT files (*.cht)|*.cht").ShowBareName().StartIn(ref),
             File("CIE Chart File", kCieFile, "Cie files (*.cie)|*.cie;*.txt").ShowBareName().StartIn(ref),
             File("Diagnostic Tif File", kDiagnosticFile, "Tiff files (*.tif)|*.tif"),
             File("ti2/ti3 File", kTi3File, "Tiff files (*.ti2)|*.ti2"),
             File("ICC profile for scanner", kScannerProfile, "ICC files (*.icc)|*.icc;*.icm"),
         })
        rows.push_back(row.In(kCategory).KeepWhenEmptied());
    return rows;
}

Command scanin::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    // The level is part of the switch: 1 gives -v1, and 0 leaves it out.
    if (r.Get(kVerbose) != 0)
        command.Option(Format("-v%d", r.Get(kVerbose)));
    AppendChoice(command, kModes, r.Get(kMode));
    // The gamma the grid keeps is scanin's -G option.
    if (r.Get(kGamma) > 0)
        command.Option(Format("-G%.2f", static_cast<double>(r.Get(kGamma))));
    // The marks count only when the first two are placed.
    if (r.Get(kMark1X) > 0 && r.Get(kMark2X) > 0) {
        command.Option("-F");
        for (IntField mark : {kMark1X, kMark1Y, kMark2X, kMark2Y, kMark3X, kMark3Y})
            command.Option(Format("%d", r.Get(mark)));
    }
    if (r.IsSet(kNormalOrientationOnly))
        command.Option("-a");
    if (r.IsSet(kTrueMean))
        command.Option("-m");
    // Gathers the letters of the set flags into one switch: horizontal edge detection and groups
    // detected together give -dhg.
    std::string letters;
    for (std::size_t i = 0; kDiagnosticLetters[i] != '\0'; ++i)
        if (r.IsSet(DiagnosticFlag(i)))
            letters += kDiagnosticLetters[i];
    if (!letters.empty())
        command.Option("-d" + letters);
    for (TextField file : FilesOf(r.Get(kMode)))
        command.Quoted("", r.Get(file));  // an empty name is still passed, as ""
    // Defaults fills in a diagnostic file name, so testing the name alone is not enough: without a
    // -d switch it would reach scanin as one file too many. It has to follow the mode's own files,
    // which are counted by position.
    if (!letters.empty() && !r.Get(kDiagnosticFile).empty())
        command.Quoted("", r.Get(kDiagnosticFile));
    return command;
}
