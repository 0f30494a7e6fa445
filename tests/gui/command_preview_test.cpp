#include <functional>

#include <wx/propgrid/props.h>

#include "app/single_tool.h"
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

    std::unique_ptr<ToolDialog> OpenTool(int menuId)
    {
        std::unique_ptr<wxDialog> dialog = MakeSingleTool(menuId, nullptr, workingFolder, binFolder);
        auto* tool = dynamic_cast<ToolDialog*>(dialog.get());
        if (!tool)
            return nullptr;
        dialog.release();
        return std::unique_ptr<ToolDialog>(tool);
    }

    static std::string PreviewBytes(const ToolDialog& dialog) { return ToRecordText(dialog.Preview()->GetValue()); }
};

// The first row of the grid whose property is of type T.
template <class T>
wxPGProperty* FirstRowOf(wxPropertyGrid& grid)
{
    for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        if (dynamic_cast<T*>(*it) && !(*it)->IsCategory())
            return *it;
    return nullptr;
}

// Edits as the user does: through the grid, which announces the change.
enum class Edited { Yes, NoSuchRow, Refused };
using Edit = std::function<Edited(wxPropertyGrid&)>;

Edited Change(wxPropertyGrid& grid, wxPGProperty* row, const wxVariant& value)
{
    if (!row)
        return Edited::NoSuchRow;
    return grid.ChangePropertyValue(row, value) ? Edited::Yes : Edited::Refused;
}

Edited EditText(wxPropertyGrid& grid)
{
    wxPGProperty* row = FirstRowOf<wxStringProperty>(grid);
    if (!row)
        row = FirstRowOf<wxFileProperty>(grid);
    return Change(grid, row, row ? row->GetValueAsString() + "x 2" : wxString());
}

Edited EditChoice(wxPropertyGrid& grid)
{
    wxPGProperty* row = FirstRowOf<wxEnumProperty>(grid);
    if (!row)
        return Edited::NoSuchRow;
    const int count = int(row->GetChoices().GetCount());
    const int next = (row->GetChoiceSelection() + 1) % count;
    return Change(grid, row, long(row->GetChoices().GetValue(next)));
}

Edited EditFlag(wxPropertyGrid& grid)
{
    wxPGProperty* row = FirstRowOf<wxBoolProperty>(grid);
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
    ASSERT_FALSE(ids.empty());
    for (int id : ids) {
        if (!OpenTool(id))
            continue;  // a dialog with a layout of its own
        for (const Case& c : cases) {
            std::unique_ptr<ToolDialog> dialog = OpenTool(id);
            const Edited edited = c.apply(*dialog->Grid());
            if (edited == Edited::NoSuchRow)
                continue;  // filmread has no choice row, for one
            ASSERT_EQ(edited, Edited::Yes) << id << ": " << c.edit;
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
        const std::string stored = ReadWholeFile(settings);
        const std::string defaults = PreviewBytes(*dialog);
        EditText(*dialog->Grid());
        EditChoice(*dialog->Grid());
        EditFlag(*dialog->Grid());
        EXPECT_NE(PreviewBytes(*dialog), defaults) << id;
        {
            RealModal modal;
            WhenShown(*dialog, [&] { Click(dialog->CancelButton()); });
            EXPECT_EQ(dialog->ShowModal(), kCancelCode) << id;
        }
        EXPECT_EQ(ReadWholeFile(settings), stored) << id << ": computing the preview saved something";
        EXPECT_FALSE(folder.Has(dialog->Identity().runLog)) << id;
    }
}

TEST_F(CommandPreviewTest, PreviewSitsUnderTheGridAndLeavesTheDialogsSize)
{
    for (int skip : {0, 1}) {
        TestTool dialog(nullptr, &workingFolder, &binFolder, 1 - skip, skip);
        tintrabase bare(nullptr, 1 - skip, skip, wxID_ANY, "bare");
        EXPECT_EQ(dialog.GetSize(), bare.GetSize());
        dialog.Show();
        Settle();
        CommandPreview* preview = dialog.Preview();
        ASSERT_TRUE(preview);
        EXPECT_TRUE(preview->IsShown());
        EXPECT_FALSE(preview->IsEditable());
        EXPECT_TRUE(preview->IsMultiLine());
        EXPECT_TRUE(preview->GetFont().IsFixedWidth());
        const wxRect grid = dialog.Grid()->GetRect();
        EXPECT_GE(preview->GetPosition().y, grid.GetBottom());
        EXPECT_LT(preview->GetRect().GetBottom(), dialog.NextButton()->GetPosition().y);
        EXPECT_EQ(preview->GetSize().x, grid.width);
        EXPECT_GE(preview->GetSize().y, CommandPreview::kLines * preview->GetCharHeight());
        preview->SelectAll();
        EXPECT_TRUE(preview->CanCopy()) << "selectable and copyable";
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
    grid->EnsureVisible(name);
    Settle();
    // Typed straight into the row's editor: events through the shared X
    // server would let a test running beside this one take the focus and
    // commit the row half-way.
    grid->SelectProperty(name, true);
    Settle();
    wxTextCtrl* editor = grid->GetEditorTextCtrl();
    ASSERT_TRUE(editor) << "the row's editor is open";
    editor->SetInsertionPointEnd();

    editor->WriteText("z");
    Settle();
    EXPECT_NE(PreviewBytes(dialog).find("\"outz\""), std::string::npos) << PreviewBytes(dialog);
    editor->WriteText("9");
    Settle();
    EXPECT_NE(PreviewBytes(dialog).find("\"outz9\""), std::string::npos) << PreviewBytes(dialog);
    EXPECT_EQ(name->GetValueAsString(), "out") << "still typing: the row has not taken it yet";

    const std::string shown = PreviewBytes(dialog);
    dialog.Perform(kNextCode);
    EXPECT_EQ(folder.ReadFile("testtool.txt"), shown) << "Ok runs the text being typed";
    dialog.Hide();
}
