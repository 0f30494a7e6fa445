/*
 * Opens tool dialogs and checks that the command preview under the grid matches, byte for byte,
 * what confirming writes to the run log. The tests change rows through the property grid or its
 * open editor, read the preview, perform kNextCode and compare with the log in the test's folder.
 * Cancelling has to leave the settings file alone and write no run log. The remaining tests
 * measure the layout and, on GTK, where the lines break and how the preview grows inside an
 * unchanged dialog size.
 */
#include <functional>

#include <wx/propgrid/props.h>

#include "app/single_tool.h"
#include "framework/argument_spans.h"
#include "framework/record_text.h"
#include "framework/step_codes.h"
#include "support/gui_fixture.h"
#include "support/test_tool.h"

namespace {

struct CommandPreviewTest : GuiTest {
    void SetUp() override
    {
        GuiTest::SetUp();
        // A failed run keeps the dialogs from asking anything after it.
        wxSetEnv("TOOLSIM_EXIT", "1");
    }

    // Gives null when the menu id opens a dialog that is not a ToolDialog. The tests use that as a
    // filter before they open the dialog they really work on.
    std::unique_ptr<ToolDialog> OpenTool(int menuId)
    {
        std::unique_ptr<wxDialog> dialog = MakeSingleTool(menuId, nullptr, workingFolder, binFolder);
        auto* tool = dynamic_cast<ToolDialog*>(dialog.get());
        if (!tool)
            return nullptr;
        // Ownership passes to the ToolDialog pointer only after the cast has succeeded. On the
        // early return above, the first pointer still owns the dialog and deletes it.
        dialog.release();
        return std::unique_ptr<ToolDialog>(tool);
    }

    // The run log is read back as raw bytes, so the preview's text goes through ToRecordText
    // before the two are compared.
    static std::string PreviewBytes(const ToolDialog& dialog) { return ToRecordText(dialog.Preview()->Text()); }
};

// The first row of the grid whose property is of type T.
template <class T>
wxPGProperty* FirstRowOf(wxPropertyGrid& grid)
{
    // wxPG_ITERATE_ALL also visits categories and rows inside collapsed ones, so a row need not be
    // on screen to be found. The cast accepts classes derived from T as well.
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        if (dynamic_cast<T*>(*it) && !(*it)->IsCategory())
            return *it;
    return nullptr;
}

// Edits as the user does: through the grid, which announces the change.
enum class Edited { Yes, NoSuchRow, Refused };
using Edit = std::function<Edited(wxPropertyGrid&)>;

// A missing row and a rejected value are kept apart, because a caller may skip a tool that has no
// such row, while a refusal has to fail the test.
Edited Change(wxPropertyGrid& grid, wxPGProperty* row, const wxVariant& value)
{
    if (!row)
        return Edited::NoSuchRow;
    return grid.ChangePropertyValue(row, value) ? Edited::Yes : Edited::Refused;
}

// Tools without a plain text row are edited through their first file row instead. The suffix makes
// the new value differ from any old one and puts a space in it: "out" becomes "outx 2".
Edited EditText(wxPropertyGrid& grid)
{
    wxPGProperty* row = FirstRowOf<wxStringProperty>(grid);
    if (!row)
        row = FirstRowOf<wxFileProperty>(grid);
    // The value is computed before Change looks at the row, so a null row has to be handled here
    // as well.
    return Change(grid, row, row ? row->GetValueAsString() + "x 2" : wxString());
}

Edited EditChoice(wxPropertyGrid& grid)
{
    wxPGProperty* row = FirstRowOf<wxEnumProperty>(grid);
    if (!row)
        return Edited::NoSuchRow;
    const int count = int(row->GetChoices().GetCount());
    // Steps to the next choice and wraps: with three choices, selection 2 goes to 0. No selection,
    // reported as -1, also goes to 0. The list needs at least one entry, because its length is the
    // divisor.
    const int next = (row->GetChoiceSelection() + 1) % count;
    // An enum row takes the choice's value, which can differ from its position in the list.
    // wxVariant holds integers as long, hence the cast.
    return Change(grid, row, long(row->GetChoices().GetValue(next)));
}

Edited EditFlag(wxPropertyGrid& grid)
{
    wxPGProperty* row = FirstRowOf<wxBoolProperty>(grid);
    // Inverting the flag guarantees a change. The false for a missing row is a filler that Change
    // does not use.
    return Change(grid, row, row ? !row->GetValue().GetBool() : false);
}

}  // namespace

TEST_F(CommandPreviewTest, EveryToolDialogPreviewsExactlyWhatOkRuns)
{
    struct Case {
        const char* edit;
        Edit apply;
    };
    const Case cases[] = {
        {"defaults", [](wxPropertyGrid&) { return Edited::Yes; }},
        {"a text row", EditText},
        {"a choice row", EditChoice},
        {"a flag row", EditFlag},
    };
    const std::vector<int> ids = SingleToolMenuIds();
    // With no ids the loop would pass without testing anything.
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        if (!OpenTool(id))
            continue;  // a dialog with a layout of its own
        for (const Case& c : cases) {
            // The expected bytes come from the same dialog that then runs, so the comparison does
            // not depend on what an earlier case has stored.
            std::unique_ptr<ToolDialog> dialog = OpenTool(id);
            const Edited edited = c.apply(*dialog->Grid());
            if (edited == Edited::NoSuchRow)
                continue;  // filmread has no choice row, for one
            ASSERT_EQ(edited, Edited::Yes) << id << ": " << c.edit;
            // Read before Perform, so that this is what the user saw before confirming and not
            // something the run could have altered.
            const std::string shown = PreviewBytes(*dialog);
            dialog->Perform(kNextCode);
            EXPECT_EQ(folder.ReadFile(dialog->Identity().runLog), shown) << id << ": " << c.edit;
        }
    }
}

TEST_F(CommandPreviewTest, CancelAfterEditsLeavesTheSettingsFileAsItWas)
{
    for (int id : SingleToolMenuIds()) {
        if (!OpenTool(id))
            continue;
        std::unique_ptr<ToolDialog> dialog = OpenTool(id);
        const wxString settings = dialog->SettingsPath();
        // Taken after opening and before the edits, so that anything opening itself writes belongs
        // to the state that cancelling must preserve.
        const std::string stored = ReadWholeFile(settings);
        const std::string defaults = PreviewBytes(*dialog);
        // The results are ignored because a tool may lack one of these rows. The comparison below
        // proves that at least one edit reached the preview; otherwise an untouched file would
        // mean little.
        EditText(*dialog->Grid());
        EditChoice(*dialog->Grid());
        EditFlag(*dialog->Grid());
        EXPECT_NE(PreviewBytes(*dialog), defaults) << id;
        {
            RealModal modal;
            // The click is arranged before ShowModal, which does not return until the dialog has
            // ended.
            WhenShown(*dialog, [&] { Click(dialog->CancelButton()); });
            EXPECT_EQ(dialog->ShowModal(), kCancelCode) << id;
        }
        EXPECT_EQ(ReadWholeFile(settings), stored) << id << ": computing the preview saved something";
        EXPECT_FALSE(folder.Has(dialog->Identity().runLog)) << id;
    }
}

TEST_F(CommandPreviewTest, PreviewSitsUnderTheGridAndLeavesTheDialogsSize)
{
    // Both button layouts are tried: skip 0 passes 1 and 0 for "Ok" alone, skip 1 passes 0 and 1
    // for "Next" and "Skip".
    for (int skip : {0, 1}) {
        TestTool dialog(nullptr, &workingFolder, &binFolder, 1 - skip, skip);
        // A plain tintrabase with the same button arguments supplies the reference size.
        tintrabase bare(nullptr, 1 - skip, skip, wxID_ANY, "bare");
        EXPECT_EQ(dialog.GetSize(), bare.GetSize());
        dialog.Show();
        Settle();
        CommandPreview* preview = dialog.Preview();
        ASSERT_TRUE(preview);
        EXPECT_TRUE(preview->IsShown());
        EXPECT_TRUE(preview->GetFont().IsFixedWidth());
        // GetBottom is the last row inside a rectangle: a grid at y 10 with height 100 gives 109,
        // and a preview directly below it starts at 110. The comparisons assume that grid, preview
        // and button share one parent, since positions are relative to it.
        const wxRect grid = dialog.Grid()->GetRect();
        EXPECT_GE(preview->GetPosition().y, grid.GetBottom());
        EXPECT_LT(preview->GetRect().GetBottom(), dialog.NextButton()->GetPosition().y);
        EXPECT_EQ(preview->GetSize().x, grid.width);
        EXPECT_GE(preview->GetSize().y, CommandPreview::kLines * preview->GetCharHeight());
        preview->SelectAllText();
        EXPECT_TRUE(preview->HasSelectedText()) << "selectable and copyable";
    }
}

TEST_F(CommandPreviewTest, EachKeystrokeShowsAndOkRunsWhatIsTyped)
{
    TestTool dialog(nullptr, &workingFolder, &binFolder, 1, 0);
    dialog.Show();
    dialog.Raise();
    Settle();
    wxPropertyGrid* grid = dialog.Grid();
    wxPGProperty* name = dialog.Binding().PropertyFor("Output File");
    ASSERT_TRUE(name);
    // Scrolls to the row before it is selected, so that its editor opens inside the visible part
    // of the grid.
    grid->EnsureVisible(name);
    Settle();
    // Typed straight into the row's editor: events through the shared X
    // server would let a test running beside this one take the focus and
    // commit the row half-way.
    grid->SelectProperty(name, true);
    Settle();
    wxTextCtrl* editor = grid->GetEditorTextCtrl();
    ASSERT_TRUE(editor) << "the row's editor is open";
    // With the caret at the end, WriteText appends to the stored "out", giving "outz" and then
    // "outz9".
    editor->SetInsertionPointEnd();

    editor->WriteText("z");
    Settle();
    // The quotes are part of the search, so a longer or shorter name does not match.
    EXPECT_NE(PreviewBytes(dialog).find("\"outz\""), std::string::npos) << PreviewBytes(dialog);
    editor->WriteText("9");
    Settle();
    EXPECT_NE(PreviewBytes(dialog).find("\"outz9\""), std::string::npos) << PreviewBytes(dialog);
    EXPECT_EQ(name->GetValueAsString(), "out") << "still typing: the row has not taken it yet";

    const std::string shown = PreviewBytes(dialog);
    // The editor is still open here. Performing Ok has to take over its text without the row being
    // left first.
    dialog.Perform(kNextCode);
    EXPECT_EQ(folder.ReadFile("testtool.txt"), shown) << "Ok runs the text being typed";
    dialog.Hide();
}

#ifdef __WXGTK__
namespace {

// The shown text of a preview, for messages.
std::string Shown(const CommandPreview& preview)
{
    return preview.Text().utf8_string();
}

// A line that starts inside an argument which a line could hold whole.
std::string BreakInsideAShortArgument(const CommandPreview& preview, std::size_t charactersPerLine)
{
    // Line starts and argument spans are compared as offsets into this UTF-8 text. A line may
    // start exactly at either edge of an argument: for a span from 10 to 15, starts 10 and 15 are
    // fine and 12 is a break. The first broken argument is returned, or an empty string if there
    // is none.
    const std::string text = Shown(preview);
    for (std::size_t start : preview.LineStarts())
        for (const ByteSpan& span : SpansToKeepWhole(text, charactersPerLine))
            if (span.begin < start && start < span.end)
                return text.substr(span.begin, span.end - span.begin);
    return {};
}

}  // namespace

TEST_F(CommandPreviewTest, ALineBreaksBetweenArgumentsAndInsideOnlyOneLongerThanALine)
{
    // At 186 characters this is meant to exceed a line, and it has a space inside the argument.
    const std::string longPath = "/home/someone/colour work/" + std::string(150, 'p') + "/input.icm";
    struct Case {
        const char* what;
        wxString extra;
        wxString input;
    };
    // Arguments of every length, shifted so that line ends fall everywhere.
    const Case cases[] = {
        {"short arguments", " -dinp -p0.50,0.50,1.0 -yl -t6500 -b120 -ql -K -A4.0 -B0.2", ""},
        {"shifted by one", " -x -dinp -p0.50,0.50,1.0 -yl -t6500 -b120 -ql -K -A4.0", ""},
        {"shifted by four", " -xxxx -dinp -p0.50,0.50,1.0 -yl -t6500 -b120 -ql -K", ""},
        {"a path longer than a line", " -dinp -p0.50,0.50,1.0", longPath},
    };
    for (const Case& c : cases) {
        TestTool dialog(nullptr, &workingFolder, &binFolder, 1, 0);
        wxPropertyGrid* grid = dialog.Grid();
        ASSERT_TRUE(grid->ChangePropertyValue(dialog.Binding().PropertyFor("Extra"), c.extra)) << c.what;
        ASSERT_TRUE(grid->ChangePropertyValue(dialog.Binding().PropertyFor("Input (-i)"), c.input)) << c.what;
        dialog.Show();
        Settle();
        const CommandPreview& preview = *dialog.Preview();
        // The font has a fixed width, so "0" measures any column. The division drops a partial
        // column: 565 pixels at 8 each give 70.
        const std::size_t perLine = std::size_t(preview.GetClientSize().x / preview.GetTextExtent("0").x);
        ASSERT_GT(preview.LineStarts().size(), 1u) << c.what << ": the command must wrap to test anything";
        EXPECT_EQ(BreakInsideAShortArgument(preview, perLine), "") << c.what << "\n" << Shown(preview);
        EXPECT_NE(Shown(preview).find(c.extra.utf8_string()), std::string::npos) << "shown whole, no break added";
        dialog.Hide();
    }
}

TEST_F(CommandPreviewTest, ALongCommandGrowsThePreviewUnderTheSameDialogSize)
{
    // The temporary dialog is measured without being shown and serves as the reference size for
    // the cases below.
    const wxSize opened = TestTool(nullptr, &workingFolder, &binFolder, 1, 0).GetSize();
    struct Case {
        const char* what;
        std::size_t pathLength;
        int lines;  // room for, 0 for more than the fewest and fewer than the most
    };
    const Case cases[] = {
        {"a short command", 0, CommandPreview::kLines},
        {"a long one", 360, 0},
        {"one longer than the most lines", 1020, CommandPreview::kMostLines},
    };
    for (const Case& c : cases) {
        TestTool dialog(nullptr, &workingFolder, &binFolder, 1, 0);
        // The slash counts towards the length, so 360 means "/" and 359 letters. Zero leaves the
        // input empty.
        const wxString path = c.pathLength ? "/" + wxString('q', c.pathLength - 1) : wxString();
        ASSERT_TRUE(dialog.Grid()->ChangePropertyValue(dialog.Binding().PropertyFor("Input (-i)"), path));
        dialog.Show();
        Settle();
        const CommandPreview& preview = *dialog.Preview();
        // Whole lines that fit in the height. The division absorbs a border as long as it is
        // thinner than one line: 58 pixels at 18 each give 3.
        const int roomFor = preview.GetSize().y / preview.GetTextExtent("0").y;
        if (c.lines)
            EXPECT_EQ(roomFor, c.lines) << c.what;
        else
            EXPECT_TRUE(roomFor > CommandPreview::kLines && roomFor < CommandPreview::kMostLines)
                << c.what << ": " << roomFor;
        EXPECT_LE(int(preview.LineStarts().size()), roomFor) << c.what << ": every line shows";
        EXPECT_EQ(dialog.GetSize(), opened) << c.what;
        EXPECT_GE(preview.GetPosition().y, dialog.Grid()->GetRect().GetBottom()) << c.what;
        EXPECT_LT(preview.GetRect().GetBottom(), dialog.NextButton()->GetPosition().y) << c.what;

        const std::string shown = Shown(preview);
        EXPECT_NE(shown.find(path.utf8_string()), std::string::npos) << c.what << ": the text is whole";
        dialog.Perform(kNextCode);
        EXPECT_EQ(folder.ReadFile(dialog.Identity().runLog), shown) << c.what;
    }
}
#endif
