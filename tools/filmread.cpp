/*
 * Builds the filmread command line from a small settings record: Defaults fills it, Rows offers
 * its fields for editing, and CommandFor turns them into switches followed by the input/output
 * name.
 */
#include "tools/filmread.h"

namespace {

const ToolIdentity kIdentity{"Film Read", "filmread", "filmread.txt", "filmread.html", filmread::kRecordSize};

}  // namespace

filmread::filmread(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    Initialise("filmread", true);
}

SettingsRecord filmread::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    // filmtarg has the same default, so both tools work on one base name when nothing is changed.
    record.Set(kInputOutputName, kDefaultName);
    return record;
}

GridLayout filmread::Rows()
{
    return {
        Category("FilmRead Parameters"),
        Flag("Verbose (-v)", kVerbose),
        Flag("Gather spectral data (-s)", kSpectral),
        Integer("COM port -c", kComPort),
        File("Input/Output Name", kInputOutputName, "All files (*.ti2)|*.ti2").DefaultWhenEmptied(kDefaultName),
    };
}

Command filmread::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    if (r.IsSet(kSpectral))
        command.Option("-s");
    // Only ports above 0 are passed: 1 gives -c1, while 0 or less adds no -c.
    if (r.Get(kComPort) > 0)
        command.Option(Format("-c%d", r.Get(kComPort)));
    command.Quoted("", r.Get(kInputOutputName));
    return command;
}
