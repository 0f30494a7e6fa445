/*
 * Gives a test dialog its default settings, its grid rows and its command line. The field
 * constants tie these together: Defaults fills a record, GridRows offers the same fields for
 * editing, and CommandFor turns them into options.
 */
#include "support/test_tool.h"

namespace {
const ToolIdentity kIdentity{"Test Tool", "dispcal", "testtool.txt", "dispcal.html", TestTool::kRecordSize};
}

TestTool::TestTool(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag)
    : ToolDialog(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    // Virtual calls made from this body reach this class's overrides, which they would not from
    // the base constructor.
    Initialise("testtool");
}

SettingsRecord TestTool::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kLevel, 0.5f);
    record.Set(kName, "out");
    return record;
}

// The "out" here repeats the name set in Defaults, so change both together.
GridLayout TestTool::GridRows() const
{
    return {
        Category("Test Parameters"),
        Flag("Verbose (-v)", kVerbose),
        Text("Extra", kExtra).KeepWhenEmptied(),
        File("Input (-i)", kInput, "All files (*.icm)|*.icm"),
        Integer("Count (-n)", kCount),
        SubCategory("Details", "Test Parameters").Collapsed(),
        Real("Level (-l)", kLevel),
        Choice("Choice (-c)", kChoice, {"None", "One", "Two"}),
        WholeNumber("Whole (-w)", kWhole),
        File("Output File", kName, "All files (*.cal)|*.cal").In("Test Parameters").DefaultWhenEmptied("out"),
    };
}

// Needs only a record, not a dialog. A zero count or empty input leaves its option out, while the
// level always appears: 0.5 gives -l0.50.
Command TestTool::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    command.FreeText(r.Get(kExtra));
    if (!r.Get(kInput).empty())
        command.Quoted("-i", r.Get(kInput));
    if (r.Get(kCount) != 0)
        command.Option(Format("-n%d", r.Get(kCount)));
    command.Option(Format("-l%.2f", double(r.Get(kLevel))));
    command.Quoted("", r.Get(kName));
    return command;
}
