/*
 * Builds the fakeread command line from a settings record and describes the grid that edits it.
 * Numeric options are sent only when they differ from a neutral zero, flags only when set, and the
 * file names follow as positional arguments in a fixed order. The separation switch is tied to its
 * file: that name counts only while the flag is on.
 */
#include "tools/fakeread.h"

namespace {

const ToolIdentity kIdentity{"Fake Read", "fakeread", "fakeread.txt", "fakeread.html", fakeread::kRecordSize};

// Used as the heading and as the parent name in SubCategory and In, so one constant keeps these
// strings identical.
const char* const kCategory = "FakeRead Parameters";
const char* const kBlackPoint = "Scale Black Point XYZ/Lab(-b)";

}  // namespace

fakeread::fakeread(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag)
    : DeclaredTool(parent, workingFolder, binFolder, okFlag, skipFlag, kIdentity)
{
    Initialise("fakeread", true);
}

SettingsRecord fakeread::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kInputOutputName, kDefaultName);
    return record;
}

GridLayout fakeread::Rows()
{
    // The two "%%" and the missing "I" are the labels users know.
    return {
        Category(kCategory),
        Flag("Verbose (-v)", kVerbose),
        Flag("Lookup Spectral Values (-s)", kSpectral),
        Flag("Use Separation Profile (-p)", kUseSeparation),
        Flag("Use Lab rather then XYZ (-l)", kLab),
        Integer("Apply Power to input Device (-0)", kPower),
        Real("Input Random Deviation %% (-r)", kDeviation),
        Real("nput Random Deviation %% (-R)", kDeviationSecondForm),
        Flag("Make Deviations uniform (-u)", kUniformDeviations),
        SubCategory(kBlackPoint, kCategory).Collapsed(),
        Real("Black XYZ/Lab - X/L", kBlackX),
        Real("Black XYZ/Lab - Y/a", kBlackY),
        Real("Black XYZ/Lab - Z/b", kBlackZ),
        File("Separation File", kSeparationFile, "ICC files (*.icm,*.icc)|*.icc;*.icm").In(kCategory).KeepWhenEmptied(),
        File("Profile to Use", kProfile, "Profile files (.icm,.mpp,.ti3)|*.icc;*.icm;*.mpp;*.ti3")
            .In(kCategory)
            .KeepWhenEmptied(),
        File("Input/Output Name", kInputOutputName, "All files (*.ti1)|*.ti1")
            .In(kCategory)
            .DefaultWhenEmptied(kDefaultName),
    };
}

// Every setting the dialog shows reaches the program: a setting that is
// edited and stored but never passed would silently do nothing.
Command fakeread::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    if (r.IsSet(kSpectral))
        command.Option("-s");
    const bool separation = r.IsSet(kUseSeparation);
    if (separation)
        command.Option("-p");
    if (r.IsSet(kLab))
        command.Option("-l");
    // The switch is the digit zero, followed directly by the power: 2 gives -02.
    if (r.Get(kPower) > 0)
        command.Option(Format("-0%d", r.Get(kPower)));
    if (r.Get(kDeviation) > 0)
        command.Option(Format("-r%.2f", double(r.Get(kDeviation))));
    if (r.Get(kDeviationSecondForm) > 0)
        command.Option(Format("-R%.2f", double(r.Get(kDeviationSecondForm))));
    if (r.IsSet(kUniformDeviations))
        command.Option("-u");
    // One non-zero component sends all three. The test is for non-zero, not above zero, because a
    // and b in Lab can be negative: 0, 0 and -1 give -b0.00,0.00,-1.00.
    const float x = r.Get(kBlackX), y = r.Get(kBlackY), z = r.Get(kBlackZ);
    if (x != 0 || y != 0 || z != 0)
        command.Option(Format("-b%.2f,%.2f,%.2f", double(x), double(y), double(z)));
    // No switch marks these names, so their order carries the meaning: separation file, profile,
    // then input/output name. A stored separation file is left out while its flag is off, or it
    // would stand in the profile's place.
    if (separation && !r.Get(kSeparationFile).empty())
        command.Quoted("", r.Get(kSeparationFile));
    if (!r.Get(kProfile).empty())
        command.Quoted("", r.Get(kProfile));
    command.Quoted("", r.Get(kInputOutputName));
    return command;
}
