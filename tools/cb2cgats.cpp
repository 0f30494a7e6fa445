/*
 * Describes the cb2cgats tool to DeclaredTool: the defaults of its record, the rows that edit it
 * and the command line made from it. The field constants tie the three together, so a new option
 * needs a field, a row and a piece in CommandFor.
 */
#include "tools/cb2cgats.h"

namespace {

const ToolIdentity kIdentity{"Cb2cgats", "cb2cgats", "cb2cgats.txt", "cb2cgats.html", cb2cgats::kRecordSize};

}  // namespace

cb2cgats::cb2cgats(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    Initialise("cb2cgats");
}

SettingsRecord cb2cgats::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kOutputName, kDefaultOutput);
    return record;
}

GridLayout cb2cgats::Rows()
{
    return {
        Category("Cb2cgats Parameters"),
        Flag("Verbose (-v)", kVerbose),
        Integer("Ink Limit (-l)", kInkLimit),
        File("ColorBlind Files", kInputFile, "ColorBlind files (*.cmy)|*.cmy").KeepWhenEmptied(),
        File("Input/Output Name", kOutputName, "All files (*.ti1)|*.ti1").DefaultWhenEmptied(kDefaultOutput),
    };
}

Command cb2cgats::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    // A limit of 300 gives -l300; 0 or a negative limit adds nothing.
    if (r.Get(kInkLimit) > 0)
        command.Option(Format("-l%d", r.Get(kInkLimit)));
    // Passed even when empty: the program says what is missing.
    command.Quoted("", r.Get(kInputFile));
    // Neither name has an option letter, so their order, input before output, is what tells them
    // apart.
    command.Quoted("", r.Get(kOutputName));
    return command;
}
