/*
 * Turns one settings record into grid rows and into a printread command line, most of it switches
 * that appear only when set. The record starts from Defaults, and AfterLoad then replaces the
 * output name with the printer target name found in targen's settings, so that both tools work on
 * the same target. The replacement changes the record in memory, where Rows and CommandFor treat
 * it like any other value.
 */
#include "tools/printread.h"

#include "framework/settings_file.h"
#include "tools/targen.h"

namespace {

const ToolIdentity kIdentity{"Read Print Targets", "printread", "printread.txt", "printread.html",
                             printread::kRecordSize};

// Labels and switches share one table, so the stored number stands for the same mode in the grid
// and on the command line. Moving an entry would change what saved settings mean. The first mode
// needs no switch.
const ChoiceEntry kMeasurementModes[] = {
    {"Instrument", ""},
    {"Hand Entered Lab", "-xl"},
    {"Hand Enterer XYZ", "-xx"},
};

}  // namespace

printread::printread(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
                     int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    Initialise("printread");
}

SettingsRecord printread::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kOutputFile, kDefaultOutput);
    return record;
}

GridLayout printread::Rows()
{
    return {
        Category("PrintRead Parameters"),
        Flag("Verbose (-v)", kVerbose),
        Integer("Communication Port Number (-c)", kComPort),
        Flag("Use Transmissin Mode (-t)", kTransmission),
        Flag("Use Emissive Mode (-e)", kEmissive),
        Flag("Use Patch Mode rather than strip (-p)", kPatchMode),
        Choice("Measurement Mode (-x)", kMeasurementMode, ChoiceLabels(kMeasurementModes)),
        Flag("Don't save spectral data (-n)", kNoSpectral),
        // The toolset's switch for this is the capital -H.
        Flag("Use high res spectrum mode (-h)", kHighResolution),
        Real("Patch consistency tollerance ratio (-T)", kTolerance),
        Integer("Debug Level (-D)", kDebugLevel),
        File("Output File", kOutputFile, "All files (*.ti3)|*.ti3").DefaultWhenEmptied(kDefaultOutput),
    };
}

Command printread::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    // Zero or less passes no port; 2 gives -c2.
    if (r.Get(kComPort) > 0)
        command.Option(Format("-c%d", r.Get(kComPort)));
    if (r.IsSet(kTransmission))
        command.Option("-t");
    if (r.IsSet(kEmissive))
        command.Option("-e");
    if (r.IsSet(kPatchMode))
        command.Option("-p");
    AppendChoice(command, kMeasurementModes, r.Get(kMeasurementMode));
    if (r.IsSet(kNoSpectral))
        command.Option("-n");
    if (r.IsSet(kHighResolution))
        command.Option("-H");
    // Passed with two decimals: 1.5 gives -T1.50, and 0 gives no switch.
    if (r.Get(kTolerance) > 0)
        command.Option(Format("-T%.2f", double(r.Get(kTolerance))));
    if (r.Get(kDebugLevel) > 0)
        command.Option(Format("-D%d", r.Get(kDebugLevel)));
    command.Quoted("", r.Get(kOutputFile));
    return command;
}

void printread::TakeTargetFromTargen(const wxString& workingFolder, SettingsRecord& record)
{
    // When no targen record comes back, the output name already in the record stays.
    if (const auto target = ReadOtherToolRecord(workingFolder, "targen", targen::kRecordSize))
        record.Set(kOutputFile, target->Get(targen::kPrinterTargetName));
}

void printread::AfterLoad()
{
    // The target printed last is the one to read, wherever the dialog is
    // opened from. The name reaches printread.cfg only when the user confirms.
    TakeTargetFromTargen(WorkingFolder(), m_record);
}
