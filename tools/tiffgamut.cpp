/*
 * Supplies the tiffgamut dialog's defaults, its rows and the command line built from a record. The
 * viewing conditions come from the shared helpers, called with kInputViewing alone, so rows and
 * switches cover just the input side. Rows and CommandFor work on the same fields and have to
 * change together.
 */
#include "tools/tiffgamut.h"

namespace {

const ToolIdentity kIdentity{"Tiff Gamut Utility", "tiffgamut", "tiffgamut.txt", "tiffgamut.html",
                             tiffgamut::kRecordSize};

const char* const kCategory = "TiffGamut Parameters";

// The record stores the position, and kAppearance (4) has to stay the position of the CIECAM02
// entry, because Defaults selects it by that number.
const ChoiceEntry kIntents[] = {
    {"Absolute Colorimetric", "-ia"}, {"Relative Colorimetric", "-ir"}, {"Perceptual", "-ip"}, {"Saturation", "-is"},
    {"Appearance CIECAM02", "-ij"},
};

}  // namespace

tiffgamut::tiffgamut(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
                     int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    Initialise("tiffgamut", true);
}

SettingsRecord tiffgamut::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kSurfaceDetail, 5.0f);
    record.Set(kIntent, kAppearance);
    return record;
}

GridLayout tiffgamut::Rows()
{
    GridLayout rows{
        Category(kCategory),
        Flag("Verbose (-v)", kVerbose),
        Real("Surface Detail 1.0-50.0  (-d)", kSurfaceDetail),
        Flag("Create WRL file (-w)", kWrlFile),
        Flag("Don't add WRL axes (-n)", kNoWrlAxes),
        Flag("Add Markers (-k)", kMarkers),
        Choice("Intent (-i)", kIntent, ChoiceLabels(kIntents)),
        Choice("Priority Order  (-o)", kReversePriority,
               {"Normal: lut > matrix > monochrome", "Reverse: monochrome > matrix > lut"}),
        ViewingConditionsRow(kInputViewing),
    };
    // The empty parent makes the override group a top-level category. The returned layout lives
    // until the loop ends, so its items can be moved out instead of copied.
    for (GridItem& row : ViewingOverrideRows(kInputViewing, ""))
        rows.push_back(std::move(row));
    // Made after the override category, shown at the end of the first one.
    rows.push_back(
        File("ICC Source Profile", kSourceProfile, "All files (*.icm)|*.icc;*.icm").In(kCategory).KeepWhenEmptied());
    rows.push_back(File("Tiff/Output File", kTiffFile, "All files (*.tif)|*.tif").In(kCategory).KeepWhenEmptied());
    return rows;
}

Command tiffgamut::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    // Sent whatever its value; the default of 5 gives -d5.00.
    command.Option(Format("-d%.2f", static_cast<double>(r.Get(kSurfaceDetail))));
    if (r.IsSet(kWrlFile))
        command.Option("-w");
    if (r.IsSet(kNoWrlAxes))
        command.Option("-n");
    if (r.IsSet(kMarkers))
        command.Option("-k");
    AppendChoice(command, kIntents, r.Get(kIntent));
    if (r.Get(kReversePriority) != 0)
        command.Option("-o");
    AppendViewingConditions(command, r, kInputViewing);
    AppendViewingOverride(command, r, kInputViewing);
    // Neither file name carries a switch, so their order alone tells them apart: the profile
    // first, then the image.
    command.Quoted("", r.Get(kSourceProfile));
    command.Quoted("", r.Get(kTiffFile));
    return command;
}
