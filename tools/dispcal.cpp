/*
 * Turns a settings record into a dispcal command line and describes the grid in which the user
 * edits that record. Defaults fills a new record, Rows ties the editable rows to fields, and
 * CommandFor reads the fields back and appends switches, ending with the calibration name. The
 * choice tables join the two sides: Rows shows their labels, and the record holds the chosen index
 * from which CommandFor gets the argument. A changed option therefore tends to touch its field,
 * its row and its switch.
 */
#include "tools/dispcal.h"

#include "tools/display_window_options.h"

namespace {

const ToolIdentity kIdentity{"Display Calibration", "dispcal", "dispcal.txt", "dispcal.html", dispcal::kRecordSize};

// The position in a table is the stored value, here 0 to 2, so reordering entries would change the
// meaning of saved records.
const ChoiceEntry kReports[] = {
    {"Don't Report", ""},
    {"Report Calibrated and Exit", "-r"},
    {"Report Uncalibrated and Exit", "-R"},
};
const ChoiceEntry kQualities[] = {{"Low", "-ql"}, {"Medium", "-qm"}, {"High", "-qh"}, {"Ultra", "-qu"}};
const ChoiceEntry kDisplayTypes[] = {{"CRT", "-yc"}, {"LCD", "-yl"}};
// "Defined curve" formats its own argument with the defined gamma.
const ChoiceEntry kGammas[] = {
    {"Default", ""}, {"L*a*b* curve (-gl)", "-gl"}, {"sRGB curve (-gs)", "-gs"}, {"Defined curve (-g x.x)", ""}};
// Zero-based position of the last entry in kGammas. The two must move together, or CommandFor
// would format the wrong choice.
constexpr int kDefinedCurve = 3;
const ChoiceEntry kVerifies[] = {{"Don't Verify", ""}, {"Verify Final Curves", "-e"}, {"Verify Current Curves", "-E"}};

}  // namespace

dispcal::dispcal(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    // dispread passes this same name to ReadOtherToolRecord to find the calibration name, so a
    // rename here has to be made there too.
    Initialise("dispcal");
}

SettingsRecord dispcal::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    // Index 1 in kQualities, which is Medium (-qm).
    record.Set(kQuality, 1);
    record.Set(kHorizontalPosition, 0.5f);
    record.Set(kVerticalPosition, 0.5f);
    record.Set(kScale, 1.0f);
    record.Set(kInstrumentCalibrationFirst, 1);
    record.Set(kCalibrationName, kDefaultCalibrationName);
    return record;
}

GridLayout dispcal::Rows()
{
    return {
        Category("Dispcal Parameters"),
        Flag("Verbose (-v)", kVerbose),
        Integer("Display -d", kDisplay),
        Integer("COM port -c", kComPort),
        Choice("Report -r,-R", kReport, ChoiceLabels(kReports)),
        Flag("Skip Monitor Adjustments (-m)", kSkipAdjustments),
        File("Update Previous Calibration (-u)", kPreviousCalibration, "All files (*.icm)|*.icm;*.icc"),
        Choice("Quality -q", kQuality, ChoiceLabels(kQualities)),
        Choice("Display Type -y", kDisplayType, ChoiceLabels(kDisplayTypes)),
        Text("White Daylight locus target in temp K (-t)", kDaylightTemperature),
        Text("White Black Body locus target in temp K (-t)", kBlackBodyTemperature),
        Real("Chromaticity White Point X (-w)", kWhiteX),
        Real("Chromaticity White Point Y (-w)", kWhiteY),
        Real("Brightness cd/m^2 (-b)", kBrightness),
        Choice("Gamma Type -y", kGammaType, ChoiceLabels(kGammas)),
        Real("Defined Gamma (-g x.x)", kDefinedGamma),
        Real("Amount of black level offset 0.0-1.0 (-f", kBlackLevelOffset),
        Flag("Use Viewing Condition for ambient (-a)", kAmbientViewingCondition),
        Real("Black Point Correction (-k", kBlackPointCorrection),
        WholeNumber("Set Black Brightness cd/m^2 (-B)", kBlackBrightness),
        Choice("Verify (-e,-E)", kVerify, ChoiceLabels(kVerifies)),
        Real("H Screen Position 0 - 1 (-p)", kHorizontalPosition),
        Real("V Screen Position 0 - 1 (-p)", kVerticalPosition),
        Real("Scale Screen Window 0 -1 (-p)", kScale),
        Flag("Fill Background Screen Black (-F)", kFillBackgroundBlack),
        Flag("Instrument Calibration First (-K)", kInstrumentCalibrationFirst),
        Flag("Use High Resolution Spectrum (-H)", kHighResolution),
        Flag("Disable Auto Calibration (-N)", kNoAutoCalibration),
        Integer("Debug Level (-D)", kDebugLevel),
        File("Output File", kCalibrationName, "All files (*.cal)|*.cal").DefaultWhenEmptied(kDefaultCalibrationName),
    };
}

Command dispcal::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    // Display 1 with second display 2 gives -d1,2. Display 0 drops the second number too, whatever
    // it holds.
    AppendDisplayNumber(command, r.Get(kDisplay), r.Get(kSecondDisplay));
    if (r.Get(kComPort) != 0)
        command.Option(Format("-c%d", r.Get(kComPort)));
    AppendChoice(command, kReports, r.Get(kReport));
    if (r.IsSet(kSkipAdjustments))
        command.Option("-m");
    if (!r.Get(kPreviousCalibration).empty())
        command.Quoted("-u", r.Get(kPreviousCalibration));
    AppendChoice(command, kQualities, r.Get(kQuality));
    // Any index but 0 counts as LCD, so one -y switch is passed for every stored value.
    command.Option(r.Get(kDisplayType) == 0 ? "-yc" : "-yl");
    // Temperatures are text, so empty means not set and anything else is passed as typed: 6500
    // gives -t6500. Daylight uses the small t and black body the capital one, each tested on its
    // own.
    if (!r.Get(kDaylightTemperature).empty())
        command.Option("-t" + r.Get(kDaylightTemperature));
    if (!r.Get(kBlackBodyTemperature).empty())
        command.Option("-T" + r.Get(kBlackBodyTemperature));
    // Both coordinates are needed, since one alone names no white point. 0.3127 and 0.329 become
    // -w0.31,0.33.
    if (r.Get(kWhiteX) > 0 && r.Get(kWhiteY) > 0)
        command.Option(Format("-w%.2f,%.2f", double(r.Get(kWhiteX)), double(r.Get(kWhiteY))));
    if (r.Get(kBrightness) > 0)
        command.Option(Format("-b%.2f", double(r.Get(kBrightness))));
    // The table holds no argument for the defined curve, so it is formatted here: 2.2 gives
    // -g2.20. With any other choice the number in kDefinedGamma is ignored.
    if (r.Get(kGammaType) == kDefinedCurve)
        command.Option(Format("-g%.2f", double(r.Get(kDefinedGamma))));
    else
        AppendChoice(command, kGammas, r.Get(kGammaType));
    if (r.Get(kBlackLevelOffset) > 0)
        command.Option(Format("-f%.2f", double(r.Get(kBlackLevelOffset))));
    if (r.IsSet(kAmbientViewingCondition))
        command.Option("-a");
    if (r.Get(kBlackPointCorrection) > 0)
        command.Option(Format("-k%.2f", double(r.Get(kBlackPointCorrection))));
    // The field is a whole number but the switch has two decimals, hence the conversion to double:
    // 1 gives -B1.00.
    if (r.Get(kBlackBrightness) > 0)
        command.Option(Format("-B%.2f", double(r.Get(kBlackBrightness))));
    AppendChoice(command, kVerifies, r.Get(kVerify));
    AppendScreenWindow(command, r.Get(kHorizontalPosition), r.Get(kVerticalPosition), r.Get(kScale));
    if (r.IsSet(kFillBackgroundBlack))
        command.Option("-F");
    if (r.IsSet(kInstrumentCalibrationFirst))
        command.Option("-K");
    if (r.IsSet(kHighResolution))
        command.Option("-H");
    if (r.IsSet(kNoAutoCalibration))
        command.Option("-N");
    if (r.Get(kDebugLevel) != 0)
        command.Option(Format("-D%d", r.Get(kDebugLevel)));
    // The name goes last and without a switch, as a positional argument.
    command.Quoted("", r.Get(kCalibrationName));
    return command;
}
