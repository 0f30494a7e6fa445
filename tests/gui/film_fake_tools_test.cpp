// The fakeread, filmtarg and filmread dialogs, opened from the menu: their
// grids, the settings they keep and the commands they run.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/html/htmlwin.h>
#include <wx/testing.h>

#include "app/single_tool.h"
#include "framework/executable_name.h"
#include "framework/step_codes.h"
#include "support/expect_dialog.h"
#include "support/gui_fixture.h"
#include "support/record_bytes.h"
#include "support/tool_rows.h"
#include "tools/fakeread.h"
#include "tools/filmread.h"
#include "tools/filmtarg.h"

namespace {

using Opener = std::function<std::unique_ptr<ToolDialog>()>;

// The openers return closures instead of dialogs, so a test table can hold them and a test can
// open the same tool several times, with each call building a new dialog. The closures capture
// this and must not outlive the fixture.
struct FilmFakeToolsTest : GuiTest, ToolRows {
    Opener FakereadOpener()
    {
        return [this] { return std::make_unique<fakeread>(nullptr, &workingFolder, &binFolder, 1, 0); };
    }
    Opener FilmtargOpener()
    {
        return [this] { return std::make_unique<filmtarg>(nullptr, &workingFolder, &binFolder, 1, 0); };
    }
    Opener FilmreadOpener()
    {
        return [this] { return std::make_unique<filmread>(nullptr, &workingFolder, &binFolder, 1, 0); };
    }

    // Presses the confirming button and expects the same code back, which together with exit
    // status 0 means that the tool ran and succeeded. Use it only where a successful run is
    // expected.
    void Confirm(ToolDialog& dialog)
    {
        EXPECT_EQ(dialog.Perform(kNextCode), kNextCode);
        EXPECT_EQ(dialog.ExitStatus(), 0);
    }
    // The run log after the program's path, which starts it.
    std::string Pieces(const char* runLog, const char* program)
    {
        // Returns what follows the path, with its leading space, for example ` -v "tintrafilm"`.
        const std::string log = folder.ReadFile(runLog);
        const std::string path = ExecutablePath(binFolder, program).GetFullPath().utf8_string();
        EXPECT_EQ(log.substr(0, path.size()), path) << log;
        // The min keeps substr from throwing when the log is shorter than the path, for example
        // empty. The test then fails through the expectation above and returns an empty string.
        return log.substr(std::min(path.size(), log.size()));
    }
};

// Every grid row in grid order, as "parent > label".
std::vector<std::string> Rows(wxPropertyGrid& grid)
{
    std::vector<std::string> rows;
    // wxPG_ITERATE_ALL also visits categories and the children of collapsed ones, so the black
    // point rows are listed although their category starts closed.
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it) {
        const wxPGProperty* parent = (*it)->GetParent();
        // A top row has the invisible root as its parent and gets an empty prefix, which gives " >
        // FakeRead Parameters".
        const std::string parentLabel = parent && !parent->IsRoot() ? parent->GetLabel().utf8_string() : "";
        rows.push_back(parentLabel + " > " + (*it)->GetLabel().utf8_string());
    }
    return rows;
}

}  // namespace

TEST_F(FilmFakeToolsTest, MenuOpensEachToolAloneWithEveryRow)
{
    struct File {
        const char* label;
        const char* wildcard;
    };
    // One tool as the menu opens it: its title, the end of its manual page's address, its full row
    // list and the file rows with their filters.
    struct Case {
        int menuId;
        const char* title;
        const char* page;
        std::vector<std::string> rows;
        std::vector<File> files;
    };
    // Prefixes for the "parent > label" form of Rows(). The black point is a category inside the
    // first one, so its three values carry its own label as their parent.
    const std::string fr = "FakeRead Parameters > ";
    const std::string black = "Scale Black Point XYZ/Lab(-b) > ";
    const Case cases[] = {
        {10020,
         "Fake Read",
         "fakeread.html",
         {" > FakeRead Parameters", fr + "Verbose (-v)", fr + "Lookup Spectral Values (-s)",
          fr + "Use Separation Profile (-p)", fr + "Use Lab rather then XYZ (-l)",
          fr + "Apply Power to input Device (-0)", fr + "Input Random Deviation %% (-r)",
          fr + "nput Random Deviation %% (-R)", fr + "Make Deviations uniform (-u)",
          fr + "Scale Black Point XYZ/Lab(-b)", black + "Black XYZ/Lab - X/L", black + "Black XYZ/Lab - Y/a",
          black + "Black XYZ/Lab - Z/b", fr + "Separation File", fr + "Profile to Use", fr + "Input/Output Name"},
         {{"Separation File", "ICC files (*.icm,*.icc)|*.icc;*.icm"},
          {"Profile to Use", "Profile files (.icm,.mpp,.ti3)|*.icc;*.icm;*.mpp;*.ti3"},
          {"Input/Output Name", "All files (*.ti1)|*.ti1"}}},
        {10014,
         "Film Targ",
         "filmtarg.html",
         {" > FilmTarg Parameters", "FilmTarg Parameters > Verbose (-v)", "FilmTarg Parameters > Don't Randomize (-r)",
          "FilmTarg Parameters > Gamma correction (-g)", "FilmTarg Parameters > Format (-f)",
          "FilmTarg Parameters > Input/Output Name"},
         {{"Input/Output Name", "All files (*.ti1)|*.ti1"}}},
        {10018,
         "Film Read",
         "filmread.html",
         {" > FilmRead Parameters", "FilmRead Parameters > Verbose (-v)",
          "FilmRead Parameters > Gather spectral data (-s)", "FilmRead Parameters > COM port -c",
          "FilmRead Parameters > Input/Output Name"},
         {{"Input/Output Name", "All files (*.ti2)|*.ti2"}}},
    };
    for (const Case& c : cases) {
        bool shown = false;
        {
            // The call blocks until the dialog is answered, and the callback's wxID_CANCEL closes
            // it without a run. The result is still true, so it tells that the menu id was handled
            // and not that the tool ran.
            wxTEST_DIALOG(shown = ShowSingleTool(c.menuId, nullptr, workingFolder, binFolder),
                          ExpectDialog<ToolDialog>([&c](ToolDialog& d) {
                              EXPECT_EQ(d.GetTitle(), c.title);
                              EXPECT_EQ(d.GetId(), 1006);
                              // Opened alone, the dialog offers Ok and no Skip, while the first
                              // three steps of the Displays chain show Next and Skip.
                              EXPECT_EQ(d.NextButton()->GetLabelText(), "Ok");
                              EXPECT_FALSE(d.SkipButton()->IsShown());
                              // Only the end is compared, since the opened page is reported with
                              // its location in front.
                              EXPECT_TRUE(d.DocPane()->GetHtmlWindow()->GetOpenedPage().EndsWith(c.page)) << c.title;
                              // Compares the order and the nesting as well as the labels, so
                              // moving a row fails here too.
                              EXPECT_EQ(Rows(*d.Grid()), c.rows) << c.title;
                              for (const File& f : c.files)
                                  EXPECT_EQ(Row(d, f.label)->GetAttribute(wxPG_FILE_WILDCARD).GetString(), f.wildcard)
                                      << c.title << ": " << f.label;
                              return wxID_CANCEL;
                          }));
        }
        EXPECT_TRUE(shown) << c.title;
    }
}

TEST_F(FilmFakeToolsTest, GridsShowTheirChoicesAndCollapseTheBlackPoint)
{
    // The opener is called at once and the dialog is inspected without being shown; the grid is
    // already filled after construction.
    auto fake = FakereadOpener()();
    wxPGProperty* blackPoint = Row(*fake, "Scale Black Point XYZ/Lab(-b)");
    // Ends the test before a missing row would be dereferenced below.
    ASSERT_TRUE(blackPoint);
    EXPECT_TRUE(blackPoint->IsCategory());
    EXPECT_FALSE(blackPoint->IsExpanded());
    EXPECT_TRUE(Row(*fake, "FakeRead Parameters")->IsExpanded());

    auto targ = FilmtargOpener()();
    const wxPGChoices& formats = Row(*targ, "Format (-f)")->GetChoices();
    // Nine choices, index 0 to 8. The count is asserted first because GetLabel() needs a valid
    // index.
    ASSERT_EQ(formats.GetCount(), 9u);
    EXPECT_EQ(formats.GetLabel(0), "Use Defualt");
    EXPECT_EQ(formats.GetLabel(1), "Acad_Full [3656 x 2664]");
    EXPECT_EQ(formats.GetLabel(8), "Vista_Half [2048 x 3072]");
    // The untouched row shows the label of choice 0.
    EXPECT_EQ(Shown(*targ, "Format (-f)"), "Use Defualt");
}

TEST_F(FilmFakeToolsTest, FirstOpeningWritesTheDefaultsEvenWhenCancelled)
{
    // A 32-bit value expected at a byte offset of the settings file.
    struct IntCheck {
        std::size_t offset;
        std::int32_t value;
    };
    struct Case {
        const char* what;
        Opener open;
        const char* file;
        std::size_t size;
        std::vector<IntCheck> ints;
        std::size_t nameOffset;
        const char* name;
    };
    // The name is the last field and 1024 bytes wide, which gives the sizes: 2096 + 1024 = 3120,
    // 20 + 1024 = 1044 and 16 + 1024 = 1040. Adding or moving a setting changes these numbers and
    // the layout of files already stored.
    const Case cases[] = {
        {"fakeread",
         FakereadOpener(),
         "fakeread.cfg",
         3120,
         {{4, 1}, {8, 0}, {12, 0}, {20, 0}, {36, 0}},
         2096,
         "tintrafr"},
        {"filmtarg", FilmtargOpener(), "filmtarg.cfg", 1044, {{4, 1}, {8, 0}, {12, 0}, {16, 0}}, 20, "tintrafilm"},
        {"filmread", FilmreadOpener(), "filmread.cfg", 1040, {{4, 1}, {8, 0}, {12, 0}}, 16, "tintrafilm"},
    };
    for (const Case& c : cases) {
        // The dialog is a temporary, destroyed at the end of this statement, so the file is read
        // after it has gone.
        EXPECT_EQ(c.open()->Perform(kCancelCode), kCancelCode);
        const std::string bytes = folder.ReadFile(c.file);
        // Asserted before the offsets are used, since they are valid only for a file of full size.
        ASSERT_EQ(bytes.size(), c.size) << c.what;
        // The first int of the file holds the size of the whole record.
        EXPECT_EQ(IntAt(bytes, 0), int(c.size)) << c.what;
        for (const IntCheck& i : c.ints)
            EXPECT_EQ(IntAt(bytes, i.offset), i.value) << c.what << " at " << i.offset;
        EXPECT_EQ(TextAt(bytes, c.nameOffset, 1024), c.name) << c.what;
        EXPECT_FALSE(folder.Has("toolsim.log")) << c.what << ": nothing ran";
    }
    // Everything between the flags and the name starts empty.
    const std::string fake = folder.ReadFile("fakeread.cfg");
    // Covers bytes 8 to 2095, so the two file names are empty as well as the numbers. The string
    // is built from a count because a literal would end at its first zero byte.
    EXPECT_EQ(fake.substr(8, 2096 - 8), std::string(2096 - 8, '\0'));
}

TEST_F(FilmFakeToolsTest, EmptiedFileRowsKeepOrRestoreTheirDefault)
{
    // Names the row, where its text lies in the settings file, the value typed first and the value
    // expected after the row is emptied.
    struct Case {
        const char* what;
        Opener open;
        const char* file;
        const char* runLog;
        const char* label;
        TextField field;
        const char* typed;
        const char* afterEmptying;
    };
    // Two behaviours are told apart. A name row falls back to its default, so "mychart" becomes
    // "tintrafr", while the profile and separation rows keep the last text, so "printer.icm"
    // stays.
    const Case cases[] = {
        {"fakeread name restores its default", FakereadOpener(), "fakeread.cfg", "fakeread.txt", "Input/Output Name",
         fakeread::kInputOutputName, "mychart", "tintrafr"},
        {"fakeread profile keeps", FakereadOpener(), "fakeread.cfg", "fakeread.txt", "Profile to Use",
         fakeread::kProfile, "printer.icm", "printer.icm"},
        {"fakeread separation file keeps", FakereadOpener(), "fakeread.cfg", "fakeread.txt", "Separation File",
         fakeread::kSeparationFile, "sep.icm", "sep.icm"},
        {"filmtarg name restores its default", FilmtargOpener(), "filmtarg.cfg", "filmtarg.txt", "Input/Output Name",
         filmtarg::kInputOutputName, "myfilm", "tintrafilm"},
        {"filmread name restores its default", FilmreadOpener(), "filmread.cfg", "filmread.txt", "Input/Output Name",
         filmread::kInputOutputName, "myfilm", "tintrafilm"},
    };
    for (const Case& c : cases) {
        auto dialog = c.open();
        Set(*dialog, c.label, c.typed);
        // The typed text has to be confirmed once before the row is emptied; otherwise there would
        // be no earlier value to keep.
        Confirm(*dialog);
        Set(*dialog, c.label, "");
        Confirm(*dialog);
        EXPECT_EQ(TextAt(folder.ReadFile(c.file), c.field.offset, c.field.width), c.afterEmptying) << c.what;
        // A second dialog is built here, so the value shown comes from the stored settings and not
        // from the grid that was edited.
        EXPECT_EQ(Shown(*c.open(), c.label), c.afterEmptying) << c.what << ": shown at the next opening";
    }
    // Each tool ran twice by now, yet the log holds just the last command, which carries the
    // restored name.
    EXPECT_EQ(Pieces("filmtarg.txt", "filmtarg"), R"( -v "tintrafilm")");
    EXPECT_EQ(Pieces("filmread.txt", "filmread"), R"( -v "tintrafilm")");
}

TEST_F(FilmFakeToolsTest, EveryRowIsStoredShownAgainAndPassed)
{
    // The text shown again can differ from the value set: a format is set by its index 2 and shown
    // by its label, and 1.0 is shown as "1".
    struct RowValue {
        const char* label;
        wxVariant value;
        const char* shownAgain;
    };
    struct Case {
        const char* what;
        Opener open;
        const char* runLog;
        const char* program;
        std::vector<RowValue> rows;
        const char* pieces;
    };
    // Switches that are off leave nothing in the command, so fakeread has no -v here. Real numbers
    // are shown as typed but passed with two decimals: 1.5 becomes -r1.50, and the three black
    // point values are joined into -b1.00,-2.50,0.50. File names come last, in quotes, so "my
    // sep.icm" stays one argument.
    const Case cases[] = {
        {"fakeread",
         FakereadOpener(),
         "fakeread.txt",
         "fakeread",
         {{"Verbose (-v)", false, "False"},
          {"Lookup Spectral Values (-s)", true, "True"},
          {"Use Separation Profile (-p)", true, "True"},
          {"Use Lab rather then XYZ (-l)", true, "True"},
          {"Apply Power to input Device (-0)", 2L, "2"},
          {"Input Random Deviation %% (-r)", 1.5, "1.5"},
          {"nput Random Deviation %% (-R)", 0.25, "0.25"},
          {"Make Deviations uniform (-u)", true, "True"},
          {"Black XYZ/Lab - X/L", 1.0, "1"},
          {"Black XYZ/Lab - Y/a", -2.5, "-2.5"},
          {"Black XYZ/Lab - Z/b", 0.5, "0.5"},
          {"Separation File", "my sep.icm", "my sep.icm"},
          {"Profile to Use", "printer.icm", "printer.icm"},
          {"Input/Output Name", "mychart", "mychart"}},
         R"( -s -p -l -02 -r1.50 -R0.25 -u -b1.00,-2.50,0.50 "my sep.icm" "printer.icm" "mychart")"},
        {"filmtarg",
         FilmtargOpener(),
         "filmtarg.txt",
         "filmtarg",
         {{"Verbose (-v)", true, "True"},
          {"Don't Randomize (-r)", true, "True"},
          {"Gamma correction (-g)", 2.2, "2.2"},
          {"Format (-f)", 2L, "Acad_Half [1828 x 1332]"},
          {"Input/Output Name", "myfilm", "myfilm"}},
         R"( -v -r -g2.20 -fAcd_Half "myfilm")"},
        {"filmread",
         FilmreadOpener(),
         "filmread.txt",
         "filmread",
         {{"Verbose (-v)", true, "True"},
          {"Gather spectral data (-s)", true, "True"},
          {"COM port -c", 3L, "3"},
          {"Input/Output Name", "myfilm", "myfilm"}},
         R"( -v -s -c3 "myfilm")"},
    };
    for (const Case& c : cases) {
        {
            // The inner block destroys the first dialog before the tool is opened again, so the
            // values shown later must have been read back from the settings file.
            auto dialog = c.open();
            for (const RowValue& row : c.rows)
                Set(*dialog, row.label, row.value);
            Confirm(*dialog);
        }
        EXPECT_EQ(Pieces(c.runLog, c.program), c.pieces) << c.what;
        auto again = c.open();
        for (const RowValue& row : c.rows)
            EXPECT_EQ(Shown(*again, row.label), row.shownAgain) << c.what << ": " << row.label;
    }
}
