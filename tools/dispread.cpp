/*
 * Builds the dispread command line from a settings record and, in the Displays chain, takes over
 * file names that targen and dispcal stored. The mode given to the constructor decides this:
 * AfterLoad leaves the record alone for the menu and otherwise hands it to TakeNamesFromChain.
 * Rows lists the fields for editing, and CommandFor turns them into switches with the output name
 * last.
 */
#include "tools/dispread.h"

#include <wx/filename.h>

#include "framework/record_text.h"
#include "framework/settings_file.h"
#include "tools/dispcal.h"
#include "tools/display_window_options.h"
#include "tools/targen.h"

namespace {

const ToolIdentity kIdentity{"Display Read", "dispread", "dispread.txt", "dispread.html", dispread::kRecordSize};

const char* const kCategory = "Dispread Parameters";

}  // namespace

dispread::dispread(int mode, wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
                   int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity), m_mode(mode)
{
    // m_mode is already set here. Virtual calls reach this class's AfterLoad from the constructor
    // body on, but not from the base constructor.
    Initialise("dispread", true);
}

SettingsRecord dispread::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kHorizontalPosition, 0.5f);
    record.Set(kVerticalPosition, 0.5f);
    record.Set(kScale, 1.0f);
    record.Set(kInstrumentCalibrationFirst, 1);
    record.Set(kOutputFile, kDefaultOutput);
    return record;
}

GridLayout dispread::Rows()
{
    return {
        Category(kCategory),
        Flag("Verbose (-v)", kVerbose),
        Integer("Display -d", kDisplay),
        Integer("COM port -c", kComPort),
        Choice("Display Type -y", kDisplayType, {"CRT", "LCD"}),
        File("Apply Calibration (-k)", kCalibrationFile, "All files (*.cal)|*.cal"),
        Flag("Save Spectral information (-s)", kSaveSpectral),
        Real("H Screen Position 0 - 1 (-p)", kHorizontalPosition),
        Real("V Screen Position 0 - 1 (-p)", kVerticalPosition),
        Real("Scale Screen Window 0 -1 (-p)", kScale),
        Flag("Fill Sreen Background Black (-F)", kFillBackgroundBlack),
        Flag("Instrument Calibration First (-K)", kInstrumentCalibrationFirst),
        Flag("Disable Auto Calibration (-N)", kNoAutoCalibration),
        Flag("Use High Resolution Spectrum (-H)", kHighResolution),
        Integer("Debug Level (-D)", kDebugLevel),
        File("Output File", kOutputFile, "All files (*.ti3)|*.ti3").DefaultWhenEmptied(kDefaultOutput),
    };
}

Command dispread::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    AppendDisplayNumber(command, r.Get(kDisplay), r.Get(kSecondDisplay));
    if (r.Get(kComPort) != 0)
        command.Option(Format("-c%d", r.Get(kComPort)));
    // 0 is CRT and any other stored value LCD, so one -y switch is always present.
    command.Option(r.Get(kDisplayType) != 0 ? "-yl" : "-yc");
    if (!r.Get(kCalibrationFile).empty())
        command.Quoted("-k", r.Get(kCalibrationFile));
    if (r.IsSet(kSaveSpectral))
        command.Option("-s");
    AppendScreenWindow(command, r.Get(kHorizontalPosition), r.Get(kVerticalPosition), r.Get(kScale));
    if (r.IsSet(kFillBackgroundBlack))
        command.Option("-F");
    if (r.IsSet(kInstrumentCalibrationFirst))
        command.Option("-K");
    if (r.IsSet(kNoAutoCalibration))
        command.Option("-N");
    if (r.IsSet(kHighResolution))
        command.Option("-H");
    if (r.Get(kDebugLevel) != 0)
        command.Option(Format("-D%d", r.Get(kDebugLevel)));
    command.Quoted("", r.Get(kOutputFile));
    return command;
}

void dispread::AfterLoad()
{
    // From the menu the dialog stands alone; in the Displays chain it works
    // on the files the earlier steps named. Nothing is saved until the user
    // confirms.
    if (m_mode != kMenu)
        TakeNamesFromChain(WorkingFolder(), m_record);
}

void dispread::TakeNamesFromChain(const wxString& workingFolder, SettingsRecord& record)
{
    // The two records are handled independently: if one cannot be read, the fields it would supply
    // stay as they were and the other is still used.
    if (const auto target = ReadOtherToolRecord(workingFolder, "targen", targen::kRecordSize))
        record.Set(kOutputFile, target->Get(targen::kDisplayTargetName));

    if (const auto calibration = ReadOtherToolRecord(workingFolder, "dispcal", dispcal::kRecordSize)) {
        const wxString name = FromRecordText(calibration->Get(dispcal::kCalibrationName));
        // An empty or one-character name is passed over, and then the calibration file and the
        // spectral setting keep their loaded values.
        if (name.length() > 1) {
            wxFileName path(name);
            // The stored name may have no extension, as with dispcal's default: tintracal becomes
            // tintracal.cal. An extension already there is replaced.
            path.SetExt("cal");
            // The limit is 1023 for a field of 1024, which keeps one byte free after the longest
            // text.
            record.Set(kCalibrationFile, ToRecordText(path.GetFullPath(), kCalibrationFile.width - 1));
            record.Set(kSaveSpectral, 1);
        }
    }
}
