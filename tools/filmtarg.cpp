/*
 * Builds the filmtarg command line from a settings record, with Rows and CommandFor sharing one
 * format table: the grid shows its labels, the record keeps the chosen index, and the command gets
 * the argument at that index.
 */
#include "tools/filmtarg.h"

namespace {

const ToolIdentity kIdentity{"Film Targ", "filmtarg", "filmtarg.txt", "filmtarg.html", filmtarg::kRecordSize};

// The first two arguments are spelled "Acd", as filmtarg takes them, unlike
// their labels.
const ChoiceEntry kFormats[] = {
    {"Use Defualt", ""},
    {"Acad_Full [3656 x 2664]", "-fAcd_Full"},
    {"Acad_Half [1828 x 1332]", "-fAcd_Half"},
    {"Cscope_Full [3656 x 3112]", "-fCscope_Full"},
    {"Cscope_Half [1828 x 1556]", "-fCscope_Half"},
    {"FullAp_Full [4096 x 3112]", "-fFullAp_Full"},
    {"FullAp_Half [2048 x 1556]", "-fFullAp_Half"},
    {"Vista_Full [4096 x 6144]", "-fVista_Full"},
    {"Vista_Half [2048 x 3072]", "-fVista_Half"},
};

}  // namespace

filmtarg::filmtarg(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    Initialise("filmtarg", true);
}

SettingsRecord filmtarg::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kInputOutputName, kDefaultName);
    return record;
}

GridLayout filmtarg::Rows()
{
    return {
        Category("FilmTarg Parameters"),
        Flag("Verbose (-v)", kVerbose),
        Flag("Don't Randomize (-r)", kDontRandomise),
        Real("Gamma correction (-g)", kGamma),
        Choice("Format (-f)", kFormat, ChoiceLabels(kFormats)),
        File("Input/Output Name", kInputOutputName, "All files (*.ti1)|*.ti1").DefaultWhenEmptied(kDefaultName),
    };
}

Command filmtarg::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    if (r.IsSet(kDontRandomise))
        command.Option("-r");
    // 0 or less means no gamma switch; 2.2 gives -g2.20.
    if (r.Get(kGamma) > 0)
        command.Option(Format("-g%.2f", double(r.Get(kGamma))));
    // Index 2, for example, stands for -fAcd_Half. Records hold the index and not the format's
    // name, so new formats belong at the end of the table.
    AppendChoice(command, kFormats, r.Get(kFormat));
    // Passed without a switch, after the options, and with no test for an empty name.
    command.Quoted("", r.Get(kInputOutputName));
    return command;
}
