/*
 * Describes one tool to the DeclaredTool framework: its starting values, the grid rows that edit
 * them and the command line built from them, all working on the same record fields, so a new
 * option needs both its row and its switch here.
 */
#include "tools/kodak2cgats.h"

namespace {

const ToolIdentity kIdentity{"Kodak2cgats", "kodak2cgats", "kodak2cgats.txt", "kodak2cgats.html",
                             kodak2cgats::kRecordSize};

}  // namespace

kodak2cgats::kodak2cgats(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
                         int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    Initialise("kodak2cgats");
}

SettingsRecord kodak2cgats::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kOutputName, kDefaultOutput);
    return record;
}

GridLayout kodak2cgats::Rows()
{
    return {
        Category("kodak2cgats Parameters"),
        Flag("Verbose (-v)", kVerbose),
        Integer("Ink Limit (-l)", kInkLimit),
        File("Alternate Patch refrence (-r)", kPatchReference, "Patch Refrence (*.*)|*.*").KeepWhenEmptied(),
        File("Kodak Input File", kInputFile, "Kodak files (*.pat)|*.pat").KeepWhenEmptied(),
        File("Output Ti3 Name", kOutputName, "All files (*.ti1)|*.ti1").DefaultWhenEmptied(kDefaultOutput),
    };
}

Command kodak2cgats::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    // Zero or less gives no switch; 280 gives -l280.
    if (r.Get(kInkLimit) > 0)
        command.Option(Format("-l%d", r.Get(kInkLimit)));
    // Optional, unlike the two names below, so an empty reference drops the switch together with
    // its path.
    if (!r.Get(kPatchReference).empty())
        command.Quoted("-r", r.Get(kPatchReference));
    // Passed even when empty: the program says what is missing.
    command.Quoted("", r.Get(kInputFile));
    // Neither name carries a switch, so the program tells input from output by position and this
    // one must come second.
    command.Quoted("", r.Get(kOutputName));
    return command;
}
