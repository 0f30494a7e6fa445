// The scanin, tiffgamut and link dialogs: what they keep, how their grids
// look, and the rows whose reading back has rules of its own.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/propgrid/propgrid.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include "app/single_tool.h"
#include "framework/doc_path.h"
#include "framework/executable_name.h"
#include "framework/settings_file.h"
#include "support/expect_dialog.h"
#include "support/gui_fixture.h"
#include "support/record_bytes.h"
#include "support/tool_rows.h"
#include "tools/icclink.h"
#include "tools/scanin.h"
#include "tools/tiffgamut.h"
#include "workflows/chain.h"

namespace {

using Opener = std::function<std::unique_ptr<ToolDialog>()>;

// Builds the dialogs directly and without a parent, so a test can hold several at once and reopen
// one to see what was saved. They receive pointers to the fixture's folder strings and must not
// outlive the fixture.
struct ScanLinkToolsTest : GuiTest, ToolRows {
    std::unique_ptr<ToolDialog> Scanin() { return std::make_unique<scanin>(nullptr, &workingFolder, &binFolder, 1, 0); }
    std::unique_ptr<ToolDialog> Tiffgamut()
    {
        return std::make_unique<tiffgamut>(nullptr, &workingFolder, &binFolder, 1, 0);
    }
    // The flag decides where the names come from: kMenu keeps the link's own stored ones, kImport
    // takes those of tiffgamut.
    std::unique_ptr<ToolDialog> Icclink(int importFlag = icclink::kMenu)
    {
        return std::make_unique<icclink>(importFlag, nullptr, &workingFolder, &binFolder, 1, 0);
    }

    // Replaces the text in the row's cell and commits it, as typing does.
    static void TypeIntoCell(ToolDialog& dialog, const std::string& label, const wxString& text)
    {
        wxPropertyGrid& grid = *dialog.Grid();
        // Selecting with focus is what creates the cell's editor, so the callers show the dialog
        // first. A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(grid.SelectProperty(Row(dialog, label), true)) << label;
        auto* cell = dynamic_cast<wxTextCtrl*>(grid.GetEditorControl());
        ASSERT_TRUE(cell) << label;
        cell->SetValue(text);
        // Setting the text changes just the editor control. The property gets the new value when
        // the editor is committed.
        grid.CommitChangesFromEditor();
    }

    // The recorded command lines start with the program's full path, so the expected ones are
    // built from the same bin folder.
    std::string Program(const char* name) const { return ExecutablePath(binFolder, name).GetFullPath().utf8_string(); }
};

// Notes the folder a file chooser opens in, and cancels it.
class ExpectChooser : public wxExpectModalBase<wxFileDialog, ExpectChooser> {
public:
    // The results go through pointers because OnInvoked is const. Both strings must live until the
    // chooser has been answered.
    ExpectChooser(wxString* folder, wxString* wildcard) : m_folder(folder), m_wildcard(wildcard) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        *m_folder = dialog->GetDirectory();
        *m_wildcard = dialog->GetWildcard();
        // Cancelling leaves the row's value alone, so one dialog can serve several rows in turn.
        return wxID_CANCEL;
    }

private:
    wxString* m_folder;
    wxString* m_wildcard;
};

// Every category of a grid, open or collapsed, in grid order.
struct GridShape {
    // topLevel holds just the root's direct children, while open and collapsed also include nested
    // categories. A top-level category therefore appears in two of the lists.
    std::vector<std::string> topLevel, open, collapsed;
};

// Reads the grid as it stands, so it must be called before anything expands or collapses a
// category.
GridShape ShapeOf(wxPropertyGrid& grid)
{
    GridShape shape;
    for (unsigned i = 0; i < grid.GetRoot()->GetChildCount(); ++i)
        shape.topLevel.push_back(grid.GetRoot()->Item(i)->GetLabel().utf8_string());
    // Iterating over everything also reaches categories inside collapsed ones, such as the white
    // point groups below "Override input viewing conditions".
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        if ((*it)->IsCategory())
            ((*it)->IsExpanded() ? shape.open : shape.collapsed).push_back((*it)->GetLabel().utf8_string());
    return shape;
}

}  // namespace

TEST_F(ScanLinkToolsTest, MenuOpensEachDialogAloneAndItsFirstOpeningWritesTheDefaults)
{
    // A 32-bit value at a byte offset in the saved record. A float is checked by its bit pattern,
    // as the 5.0 at offset 8 of tiffgamut's record is.
    struct IntCheck {
        std::size_t offset;
        std::int32_t value;
    };
    // Text fields have a fixed width in the record, so both offset and width are needed to read
    // one.
    struct TextCheck {
        std::size_t offset;
        std::size_t width;
        const char* text;
    };
    struct Case {
        int menuId;
        const char* title;
        // Checked twice: as the name in the dialog's settings path and as the file that is then
        // found in the working folder.
        const char* file;
        const char* page;
        // The size of the whole record, which the record also stores as its first integer.
        std::size_t size;
        std::vector<IntCheck> ints;
        std::vector<TextCheck> texts;
    };
    // The last text field ends where the record ends, which ties the offsets to the sizes: 5216 +
    // 1024 = 6240 for scanin, 1116 + 1024 = 2140 for tiffgamut and 4848 + 1024 = 5872 for the
    // link.
    const Case cases[] = {
        {10019,
         "Target Generation",
         "scanin.cfg",
         "scanin.html",
         6240,
         {{4, 1}, {8, 0}, {12, 0}, {44, 0}, {48, 0}, {92, 0}},
         {{3168, 1024, "diag.tif"}, {96, 1024, ""}, {1120, 1024, ""}, {5216, 1024, ""}}},
        {1038,
         "Tiff Gamut Utility",
         "tiffgamut.cfg",
         "tiffgamut.html",
         2140,
         {{4, 1}, {8, 0x40a00000 /* 5.0 */}, {12, 0}, {24, 4}, {28, 0}, {32, 0}, {36, 0}, {88, 0}},
         {{92, 1024, ""}, {1116, 1024, ""}}},
        {10030,
         "Link",
         "link.cfg",
         "collink.html",
         5872,
         {{4, 1}, {520, 0}, {524, 1}, {528, 0}, {1568, 0}, {2604, 5}, {2624, 2}, {2676, 100}, {2680, 0}, {2796, 0}},
         {{8, 128, ""}, {1572, 1024, ""}, {2800, 1024, ""}, {4848, 1024, "tintralink"}}},
    };
    for (const Case& c : cases) {
        // Copied out while the dialog is open, because it can only be asked from inside the
        // callback. The checks follow once it has closed.
        wxString title, settings, page, button;
        // Starts with the value that fails the check below, so a callback that never ran can't
        // pass for a hidden Skip button.
        bool skipShown = true;
        bool shown = false;
        {
            wxTEST_DIALOG(shown = ShowSingleTool(c.menuId, nullptr, workingFolder, binFolder),
                          ExpectDialog<ToolDialog>([&](ToolDialog& dialog) {
                              title = dialog.GetTitle();
                              settings = wxFileName(dialog.SettingsPath()).GetFullName();
                              page = dialog.DocPane()->GetHtmlWindow()->GetOpenedPage();
                              button = dialog.NextButton()->GetLabelText();
                              skipShown = dialog.SkipButton()->IsShown();
                              return kCancelCode;
                          }));
        }
        EXPECT_TRUE(shown) << c.menuId;
        EXPECT_EQ(title, c.title) << c.menuId;
        EXPECT_EQ(settings, c.file) << c.menuId;
        // The opened page is a path, so only its file name is looked for.
        EXPECT_TRUE(page.Contains(c.page)) << c.menuId << ": " << page;
        EXPECT_EQ(button, "Ok") << c.menuId;
        EXPECT_FALSE(skipShown) << c.menuId;

        const std::string bytes = folder.ReadFile(c.file);
        // Stops the test on a wrong size, because the checks below read at fixed offsets within
        // these bytes.
        ASSERT_EQ(bytes.size(), c.size) << c.file << ": written even though cancelled";
        EXPECT_EQ(IntAt(bytes, 0), int(c.size)) << c.file;
        for (const IntCheck& i : c.ints)
            EXPECT_EQ(IntAt(bytes, i.offset), i.value) << c.file << " at " << i.offset;
        for (const TextCheck& t : c.texts)
            EXPECT_EQ(TextAt(bytes, t.offset, t.width), t.text) << c.file << " at " << t.offset;
    }
    EXPECT_FALSE(folder.Has("toolsim.log")) << "nothing ran";
}

TEST_F(ScanLinkToolsTest, GridsHoldTheirRowsInTheirCategoriesWithTheirOwnCollapsedState)
{
    // Serves two lists: in placements the second text is the label of the parent category, in
    // wildcards it is the row's file filter.
    struct Placement {
        const char* row;
        const char* parent;
    };
    struct Case {
        const char* what;
        Opener open;
        // Its three lists are the top level, the open categories and the collapsed ones, each
        // compared in grid order.
        GridShape shape;
        std::vector<Placement> placements;
        std::vector<Placement> wildcards;  // row, wildcard
        std::vector<const char*> checkBoxes;
    };
    // Labels are how rows are found, so their spelling and blanks must match exactly, as with the
    // two blanks in "Return true mean  (-m)" or the one that ends "Black Generation for Inverse
    // mapping ".
    const Case cases[] = {
        {"scanin",
         [this] { return Scanin(); },
         {{"Scanin Parameters"},
          {"Scanin Parameters"},
          {"Set xy for marks (for non auto mode)", "Diagnostic output options"}},
         {{"Scanin Mode", "Scanin Parameters"},
          {"Mark 1 X (-F,X1.....)", "Set xy for marks (for non auto mode)"},
          {"Mark 3 Y (-F,.....Y3)", "Set xy for marks (for non auto mode)"},
          {"Chart orientation normal only (-a)", "Scanin Parameters"},
          {"Return true mean  (-m)", "Scanin Parameters"},
          {"Approximate gamma (-G)", "Scanin Parameters"},
          {"B&W of input image (-di)", "Diagnostic output options"},
          {"Pixel areas sampled (-dp)", "Diagnostic output options"},
          {"Tiff Scan input/output File", "Scanin Parameters"},
          {"ICC profile for scanner", "Scanin Parameters"}},
         {{"Tiff Scan input/output File", "All files (*.tif)|*.tif"},
          {"CHT Scan Chart File", "CHT files (*.cht)|*.cht"},
          {"CIE Chart File", "Cie files (*.cie)|*.cie;*.txt"},
          {"Diagnostic Tif File", "Tiff files (*.tif)|*.tif"},
          {"ti2/ti3 File", "Tiff files (*.ti2)|*.ti2"},
          {"ICC profile for scanner", "ICC files (*.icc)|*.icc;*.icm"}},
         {"Chart orientation normal only (-a)", "Return true mean  (-m)", "All lines detected (-dL)"}},
        {"tiffgamut",
         [this] { return Tiffgamut(); },
         {{"TiffGamut Parameters", "Override input viewing conditions"},
          {"TiffGamut Parameters"},
          {"Override input viewing conditions", "Input Adapted White Point XYZ (-cw:X:Y:Z)",
           "Input Adapted White Point xy (-cw:x:y)", "Input Flare Color XYZ (-cf:X:Y:Z)",
           "Input Flare Color xy (-cf:x:y)"}},
         {{"Input viewing conditions  (-c)", "TiffGamut Parameters"},
          {"Input Surrond (-cs:)", "Override input viewing conditions"},
          {"Input XYZ - Z", "Input Adapted White Point XYZ (-cw:X:Y:Z)"},
          {"Input Flare (-cf:", "Override input viewing conditions"},
          {"Input Flare xy - y", "Input Flare Color xy (-cf:x:y)"},
          {"ICC Source Profile", "TiffGamut Parameters"},
          {"Tiff/Output File", "TiffGamut Parameters"}},
         {{"ICC Source Profile", "All files (*.icm)|*.icc;*.icm"}, {"Tiff/Output File", "All files (*.tif)|*.tif"}},
         {"Verbose (-v)", "Create WRL file (-w)", "Don't add WRL axes (-n)", "Add Markers (-k)"}},
        {"link",
         [this] { return Icclink(); },
         {{"Basic Profile Parameters", "Advanced Settings", "Gamut Mapping Mode Settings"},
          {"Basic Profile Parameters"},
          {"Advanced Settings", "Gamut Mapping Mode Settings", "Force White Jab",
           "Black Generation for Inverse mapping ", "Override input viewing conditions",
           "Input Adapted White Point XYZ (-cw:X:Y:Z)", "Input Adapted White Point xy (-cw:x:y)",
           "Input Flare Color XYZ (-cf:X:Y:Z)", "Input Flare Color xy (-cf:x:y)", "Override output viewing conditions",
           "Output Adapted White Point XYZ (-dw:X:Y:Z)", "Output Adapted White Point xy (-dw:x:y)",
           "Output Flare Color XYZ (-df:X:Y:Z)", "Output Flare Color xy (-df:x:y)"}},
         {{"Link Profile Name", "Basic Profile Parameters"},
          {"Abstract profile (-p)", "Advanced Settings"},
          {"White - b", "Force White Jab"},
          {"Link Mapping Intent (-i)", "Gamut Mapping Mode Settings"},
          {"Black Limit (-L)", "Gamut Mapping Mode Settings"},
          {"Target is K locus (-K)", "Black Generation for Inverse mapping "},
          {"Input viewing conditions  (-c)", "Gamut Mapping Mode Settings"},
          {"Output viewing conditions  (-d)", "Gamut Mapping Mode Settings"},
          {"Override input viewing conditions", "Gamut Mapping Mode Settings"},
          {"Override output viewing conditions", "Gamut Mapping Mode Settings"},
          {"Output Surrond (-ds:)", "Override output viewing conditions"},
          {"Output Flare (-df:", "Override output viewing conditions"},
          {"Output Flare xy - y", "Output Flare Color xy (-df:x:y)"}},
         {{"Gamut File (-g)", "All files (*.gam)|*.gam"},
          {"Input Profile", "All files (*.icm)|*.icm"},
          {"Output Profile", "All files (*.icm)|*.icm"},
          {"Link Profile Name", "All files (*.icm)|*.icm"},
          {"Abstract profile (-p)", "All files (*.icm)|*.icm;*.icc"}},
         {"Verbose (-v)", "Verify existing profile (-V)", "Force all colors to be K only (-F)",
          "Force White Match (-w)", "Target is K locus (-K)"}},
    };
    for (const Case& c : cases) {
        auto dialog = c.open();
        // Taken from a newly built dialog, before any row is selected, so it shows the state the
        // dialog itself sets up.
        const GridShape shape = ShapeOf(*dialog->Grid());
        EXPECT_EQ(shape.topLevel, c.shape.topLevel) << c.what;
        EXPECT_EQ(shape.open, c.shape.open) << c.what;
        EXPECT_EQ(shape.collapsed, c.shape.collapsed) << c.what;
        for (const Placement& p : c.placements) {
            wxPGProperty* row = Row(*dialog, p.row);
            // Checked first because the next line asks the row for its parent.
            ASSERT_TRUE(row) << c.what;
            // Compares the property objects themselves, so the row must sit directly in that
            // category and not in one nested below it.
            EXPECT_EQ(row->GetParent(), Row(*dialog, p.parent)) << c.what << ": " << p.row;
        }
        for (const Placement& w : c.wildcards)
            EXPECT_EQ(Row(*dialog, w.row)->GetAttribute(wxPG_FILE_WILDCARD).GetString(), w.parent)
                << c.what << ": " << w.row;
        for (const char* label : c.checkBoxes)
            EXPECT_EQ(Row(*dialog, label)->GetAttribute(wxPG_BOOL_USE_CHECKBOX).GetLong(), 1)
                << c.what << ": " << label;
    }
    // The remaining checks concern one row or one category each: its place at the end, or how many
    // choices it offers.
    auto link = Icclink();
    EXPECT_EQ(Row(*link, "Link Profile Name")->GetParent()->Last(), Row(*link, "Link Profile Name"));
    EXPECT_EQ(Row(*link, "Link Mapping Intent (-i)")->GetChoices().GetCount(), 9u);
    EXPECT_EQ(Row(*link, "Black Generation (-k)")->GetChoices().GetCount(), 9u);
    auto gamut = Tiffgamut();
    // A category is found by its label like any row, and Last gives its final child.
    EXPECT_EQ(Row(*gamut, "TiffGamut Parameters")->Last(), Row(*gamut, "Tiff/Output File"))
        << "the file rows come last in the first category";
    EXPECT_EQ(Row(*gamut, "Input viewing conditions  (-c)")->GetChoices().GetCount(), 11u);
}

TEST_F(ScanLinkToolsTest, ScaninChartRowsShowTheBareNameAndOpenTheirChoosersInTheRefFolder)
{
    // Differs from both the working folder and the ref folder, so the folder a chooser opens in
    // tells which rule was applied.
    TempFolder elsewhere;
    SettingsRecord stored = scanin::Defaults();
    stored.Set(scanin::kScanFile, elsewhere.File("scan.tif").utf8_string());
    stored.Set(scanin::kChartFile, elsewhere.File("it8.cht").utf8_string());
    // Must be written before the dialog is built, since the rows are filled from this file.
    SaveRecordFile(folder.File("scanin.cfg"), stored);

    auto dialog = Scanin();
    dialog->Show();
    // The ref folder is a sibling of the bin folder, so it follows from binFolder and not from the
    // working folder.
    const wxString ref = FolderBesideBinFolder(binFolder, "ref").GetPath();
    struct Case {
        const char* row;
        wxString shown;        // what the cell shows
        wxString startFolder;  // where its chooser opens
        const char* wildcard;
    };
    // The chart row has a stored path elsewhere, yet shows just "it8.cht" and opens in ref. The
    // CIE row is empty and opens in ref as well. The scan row is the contrast: it shows its whole
    // path and opens in that path's folder.
    const Case cases[] = {
        {"CHT Scan Chart File", "it8.cht", ref, "CHT files (*.cht)|*.cht"},
        {"CIE Chart File", "", ref, "Cie files (*.cie)|*.cie;*.txt"},
        {"Tiff Scan input/output File", elsewhere.File("scan.tif"), elsewhere.Path(), "All files (*.tif)|*.tif"},
    };
    for (const Case& c : cases) {
        wxPGProperty* row = Row(*dialog, c.row);
        EXPECT_EQ(row->GetDisplayedString(), c.shown) << c.row;
        ASSERT_TRUE(dialog->Grid()->SelectProperty(row, true)) << c.row;
        // The secondary control is the small button beside the text, which exists only while the
        // row is selected.
        wxWindow* button = dialog->Grid()->GetEditorControlSecondary();
        ASSERT_TRUE(button) << c.row;
        wxString startedIn, wildcard;
        {
            wxTEST_DIALOG(Click(button), ExpectChooser(&startedIn, &wildcard));
        }
        // Both sides pass through DirName, so a trailing separator on one of them makes no
        // difference.
        EXPECT_EQ(wxFileName::DirName(startedIn).GetPath(), wxFileName::DirName(c.startFolder).GetPath()) << c.row;
        EXPECT_EQ(wildcard, c.wildcard) << c.row;
    }
    EXPECT_EQ(Row(*dialog, "CHT Scan Chart File")->GetValue().GetString(), elsewhere.File("it8.cht"))
        << "the value is the whole path";
}

TEST_F(ScanLinkToolsTest, ScaninKeepsEveryStoredPathWhenItsTextIsClearedAndPassesTheGamma)
{
    TempFolder elsewhere;
    struct FileRow {
        const char* label;
        TextField field;
        wxString path;
    };
    // The order matters: quoted(i) below picks paths by their index here, from 0 for the scan file
    // to 5 for the scanner profile.
    const FileRow rows[] = {
        {"Tiff Scan input/output File", scanin::kScanFile, elsewhere.File("scan.tif")},
        {"CHT Scan Chart File", scanin::kChartFile, elsewhere.File("it8.cht")},
        {"CIE Chart File", scanin::kCieFile, elsewhere.File("it8.cie")},
        {"Diagnostic Tif File", scanin::kDiagnosticFile, elsewhere.File("diag out.tif")},
        {"ti2/ti3 File", scanin::kTi3File, elsewhere.File("target.ti2")},
        {"ICC profile for scanner", scanin::kScannerProfile, elsewhere.File("scanner.icc")},
    };
    {
        // The first dialog stores the values and is destroyed at the end of this block, so the
        // second one can know them only from the settings file.
        auto dialog = Scanin();
        for (const FileRow& r : rows)
            Set(*dialog, r.label, r.path);
        // Mode 3 gives -c in the command line, the gamma 2.2 becomes -G2.20 and the outlines box
        // adds -do.
        Set(*dialog, "Scanin Mode", 3L);
        Set(*dialog, "Approximate gamma (-G)", 2.2);
        Set(*dialog, "Sample boxes outlines (-do)", true);
        Confirm(*dialog);
    }
    auto dialog = Scanin();
    dialog->Show();
    for (const FileRow& r : rows) {
        EXPECT_EQ(Row(*dialog, r.label)->GetValue().GetString(), r.path) << r.label << " reopened";
        // Emptied as a user empties the cell, also where it shows the bare name.
        TypeIntoCell(*dialog, r.label, "");
    }
    EXPECT_EQ(Shown(*dialog, "Approximate gamma (-G)"), "2.2");
    // Confirms with all six path cells empty. The saved file and the command line below must still
    // hold the earlier paths.
    Confirm(*dialog);

    const std::string bytes = folder.ReadFile("scanin.cfg");
    for (const FileRow& r : rows)
        EXPECT_EQ(TextAt(bytes, r.field.offset, r.field.width), r.path.utf8_string()) << r.label;
    // The row holds a double but the record a 32-bit float, so the comparison needs 2.2f. The
    // double 2.2 would not be equal to it.
    EXPECT_EQ(RealAt(bytes, 44), 2.2f);
    // Adds the leading blank and the quotes that each path has in the recorded command line.
    const auto quoted = [&](int i) { return " \"" + rows[i].path.utf8_string() + "\""; };
    // The paths come as scan, chart, scanner profile, ti2/ti3 file and diagnostic file. The CIE
    // file, index 2, is stored but takes no part in mode 3.
    EXPECT_EQ(folder.ReadFile("scanin.txt"),
              Program("scanin") + " -v1 -c -G2.20 -do" + quoted(0) + quoted(1) + quoted(5) + quoted(4) + quoted(3));
}

TEST_F(ScanLinkToolsTest, TiffgamutRunsItsDefaultsAndKeepsItsPathsWhenTheirTextIsCleared)
{
    auto dialog = Tiffgamut();
    dialog->Show();
    // Running with nothing filled in still passes both names, as two empty quoted arguments, so
    // their positions are kept.
    Confirm(*dialog);
    EXPECT_EQ(dialog->ExitStatus(), 0);
    EXPECT_EQ(folder.ReadFile("tiffgamut.txt"), Program("tiffgamut") + " -v -d5.00 -ij \"\" \"\"");

    Set(*dialog, "ICC Source Profile", "/w/src.icm");
    Set(*dialog, "Tiff/Output File", "/w/photo.tif");
    // This run saves both paths. Without it, clearing the cells below would have nothing earlier
    // to fall back on.
    Confirm(*dialog);
    TypeIntoCell(*dialog, "ICC Source Profile", "");
    TypeIntoCell(*dialog, "Tiff/Output File", "");
    // The choice is an index: 3 gives -is, where the default 4 gave -ij in the first run.
    Set(*dialog, "Intent (-i)", 3L);
    Set(*dialog, "Verbose (-v)", false);
    Confirm(*dialog);
    // Both paths are back although their cells were empty, and -v is gone because its box was
    // cleared.
    EXPECT_EQ(folder.ReadFile("tiffgamut.txt"), Program("tiffgamut") + " -d5.00 -is \"/w/src.icm\" \"/w/photo.tif\"");
    const std::string bytes = folder.ReadFile("tiffgamut.cfg");
    // The record agrees with the command line: the kept paths stand at 92 and 1116, verbose is 0
    // and the intent is 3.
    EXPECT_EQ(TextAt(bytes, 92, 1024), "/w/src.icm");
    EXPECT_EQ(TextAt(bytes, 1116, 1024), "/w/photo.tif");
    EXPECT_EQ(IntAt(bytes, 4), 0);
    EXPECT_EQ(IntAt(bytes, 24), 3);
}

TEST_F(ScanLinkToolsTest, LinkReadsItsGridIntoAnEmptyRecordSoClearedRowsStayEmpty)
{
    // Stores a manufacturer and an input profile, so that one can be cleared and the other left
    // alone. Unlike scanin and tiffgamut, the link must not bring back the cleared one.
    SettingsRecord stored = icclink::Defaults();
    stored.Set(icclink::kManufacturer, "Acme");
    stored.Set(icclink::kInputProfile, "in.icm");
    SaveRecordFile(folder.File("link.cfg"), stored);

    auto dialog = Icclink();
    dialog->Show();
    TypeIntoCell(*dialog, "Link Profile Name", "");
    TypeIntoCell(*dialog, "Manufacturer (-A)", "");
    // The field is 128 bytes wide and keeps one for the terminator, so 127 of the 200 letters
    // remain.
    Set(*dialog, "Model (-M)", wxString(std::string(200, 'm')));
    Confirm(*dialog);

    const std::string bytes = folder.ReadFile("link.cfg");
    // Reading into an empty record must still give one of full size, and the offsets below depend
    // on it.
    ASSERT_EQ(bytes.size(), icclink::kRecordSize);
    EXPECT_EQ(IntAt(bytes, 0), 5872);
    EXPECT_EQ(TextAt(bytes, 4848, 1024), "") << "an emptied name stays empty";
    EXPECT_EQ(TextAt(bytes, 8, 128), "");
    EXPECT_EQ(TextAt(bytes, 136, 128), std::string(127, 'm')) << "cut to its field";
    // The untouched row survives because the grid was showing it, not because the old record was
    // kept.
    EXPECT_EQ(TextAt(bytes, 2800, 1024), "in.icm");
    EXPECT_EQ(IntAt(bytes, 2676), 100) << "every other row read back";
    // The program is collink although the text file is named after icclink. The emptied
    // manufacturer drops -A altogether, while the empty output and link names remain as quoted
    // arguments.
    EXPECT_EQ(folder.ReadFile("icclink.txt"),
              Program("collink") + " -v -M\"" + std::string(127, 'm') + "\" -qm -s -ia -oa \"in.icm\" \"\" \"\"");
}

TEST_F(ScanLinkToolsTest, LinkTakesTiffgamutsNamesOnlyWhenAskedAndLeavesTheManualToItsCaller)
{
    // Both settings files are written before either dialog is built, with different input
    // profiles, so the name shown tells which file it came from.
    SettingsRecord gamut = tiffgamut::Defaults();
    gamut.Set(tiffgamut::kSourceProfile, "src.icm");
    gamut.Set(tiffgamut::kTiffFile, "photo.tif");
    SaveRecordFile(folder.File("tiffgamut.cfg"), gamut);
    SettingsRecord stored = icclink::Defaults();
    stored.Set(icclink::kInputProfile, "stored.icm");
    stored.Set(icclink::kMappingMode, icclink::kInverseGamutMapping);
    SaveRecordFile(folder.File("link.cfg"), stored);

    // Opened from the menu, the link ignores tiffgamut's record even though it exists, and its
    // gamut row stays empty.
    auto fromMenu = Icclink(icclink::kMenu);
    EXPECT_EQ(Shown(*fromMenu, "Input Profile"), "stored.icm");
    EXPECT_EQ(Shown(*fromMenu, "Gamut File (-g)"), "");
    // Building the dialog loads no manual page. Whoever shows it has to do that, as the menu and
    // the chain do.
    EXPECT_TRUE(fromMenu->DocPane()->GetHtmlWindow()->GetOpenedPage().empty());

    // With kImport the source profile is taken as it is, and "photo.tif" becomes "photo.gam" for
    // the gamut row.
    auto inChain = Icclink(icclink::kImport);
    EXPECT_EQ(Shown(*inChain, "Input Profile"), "src.icm");
    EXPECT_EQ(Shown(*inChain, "Gamut File (-g)"), "photo.gam");
    EXPECT_EQ(Shown(*inChain, "Link Mapping Mode"), "Gamut Mapping Inverse (-G)") << "the mode stays as stored";
    // The file is read while the dialog already shows "src.icm", so the old name in it proves that
    // opening alone writes nothing over the stored one.
    EXPECT_EQ(TextAt(folder.ReadFile("link.cfg"), 2800, 1024), "stored.icm") << "taken names are saved only on Ok";
}
