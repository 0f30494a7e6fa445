// The row being edited in a tool dialog's grid: Escape ends that edit only,
// and a number row refuses a text it cannot hold instead of running with
// a value the user did not see.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/combo.h>
#include <wx/textctrl.h>

#include "app/single_tool.h"
#include "framework/record_text.h"
#include "framework/row_edit.h"
#include "framework/settings_file.h"
#include "framework/step_codes.h"
#include "support/expect_message.h"
#include "support/gui_fixture.h"
#include "support/test_tool.h"

namespace {

struct RowEditTest : GuiTest {
    void SetUp() override
    {
        GuiTest::SetUp();
        // A failed run keeps the dialogs from asking anything after it.
        wxSetEnv("TOOLSIM_EXIT", "1");
    }

    static std::unique_ptr<ToolDialog> AsTool(std::unique_ptr<wxDialog> dialog)
    {
        auto* tool = dynamic_cast<ToolDialog*>(dialog.get());
        if (tool)
            dialog.release();
        return std::unique_ptr<ToolDialog>(tool);
    }

    // Runs the action inside the dialog's real modal loop; returns the code
    // it ended with, or wxID_NONE when the action left it open.
    static int ShowAndDo(ToolDialog& dialog, const std::function<void(ToolDialog&)>& action)
    {
        RealModal modal;
        WhenShown(dialog, [&dialog, action] {
            Settle();
            action(dialog);
            if (IsStillModal(dialog))
                dialog.EndModal(wxID_NONE);
        });
        return dialog.ShowModal();
    }
};

// The first row of the kinds asked for, in the grid's order.
std::optional<GridItem> FirstRow(const ToolDialog& dialog, std::initializer_list<ItemKind> kinds)
{
    for (const GridItem& item : dialog.Binding().Layout())
        for (ItemKind kind : kinds)
            if (item.kind == kind)
                return item;
    return std::nullopt;
}

wxPGProperty* RowOf(const ToolDialog& dialog, const GridItem& item)
{
    return dialog.Binding().PropertyFor(item.label);
}

// Opens the row's editor and puts the text in it as typed: the row has not
// taken it yet. The preview sees the text at once. From here until the test
// ends the edit, the event loop must not turn: another test's window on the
// shared display could take the focus, and the grid would take the text.
wxTextCtrl* TypeInto(ToolDialog& dialog, wxPGProperty* row, const wxString& text)
{
    wxPropertyGrid& grid = *dialog.Grid();
    grid.EnsureVisible(row);
    grid.SelectProperty(row, true);
    // The grid settles its editor on the next turns of the event loop.
    Settle();
    wxTextCtrl* editor = grid.GetEditorTextCtrl();
    EXPECT_TRUE(editor) << "the row's editor is open";
    if (editor)
        editor->SetValue(text);
    // The grid passes the keystroke on to the preview on the next turn.
    dialog.Preview()->Recompute();
    return editor;
}

// A text the row refuses, and the words its refusal says it with.
std::pair<wxString, wxString> RefusedText(const GridItem& item)
{
    if (item.kind == ItemKind::Text || item.kind == ItemKind::File)
        return {wxString(item.width, 'x'), "holds at most"};
    return {"abc", "\"abc\" is not one"};
}

}  // namespace

TEST_F(RowEditTest, EscapeEndsTheEditBeingMadeAndOnlyThenTheDialog)
{
    struct Case {
        const char* what;
        // Starts the edit; false when the dialog has no row for it.
        std::function<bool(ToolDialog&)> start;
        bool closes;
    };
    const Case cases[] = {
        {"Escape in a text editor",
         [](ToolDialog& d) {
             const auto item = FirstRow(
                 d, {ItemKind::Text, ItemKind::File, ItemKind::Integer, ItemKind::Real, ItemKind::WholeNumber});
             if (!item)
                 return false;
             wxPGProperty* row = RowOf(d, *item);
             TypeInto(d, row, row->GetValueAsString() + "7");
             return true;
         },
         false},
        {"Escape with a choice list open",
         [](ToolDialog& d) {
             const auto item = FirstRow(d, {ItemKind::Choice});
             if (!item)
                 return false;
             wxPGProperty* row = RowOf(d, *item);
             d.Grid()->EnsureVisible(row);
             d.Grid()->SelectProperty(row, true);
             auto* list = dynamic_cast<wxComboCtrl*>(d.Grid()->GetEditorControl());
             EXPECT_TRUE(list) << "the row's choice editor is open";
             if (list)
                 list->ShowPopup();
             EXPECT_TRUE(list && list->IsPopupShown());
             return true;
         },
         false},
        {"Escape after the refusal message",
         [](ToolDialog& d) {
             const auto item = FirstRow(d, {ItemKind::Integer, ItemKind::Real, ItemKind::WholeNumber, ItemKind::Text});
             if (!item)
                 return false;
             const auto [text, says] = RefusedText(*item);
             TypeInto(d, RowOf(d, *item), text);
             wxTEST_DIALOG(Click(d.NextButton()), ExpectRefusal(says));
             EXPECT_TRUE(IsStillModal(d)) << "a refused text keeps the dialog open";
             return true;
         },
         false},
        {"Escape with nothing being edited", [](ToolDialog&) { return true; }, true},
    };
    for (int id : SingleToolMenuIds()) {
        if (!AsTool(MakeSingleTool(id, nullptr, workingFolder, binFolder)))
            continue;  // a dialog with a layout of its own
        for (const Case& c : cases) {
            std::unique_ptr<ToolDialog> dialog = AsTool(MakeSingleTool(id, nullptr, workingFolder, binFolder));
            const std::string what = std::to_string(id) + ": " + c.what;
            const std::string stored = ReadWholeFile(dialog->SettingsPath());
            const auto flag = FirstRow(*dialog, {ItemKind::Flag});
            ASSERT_TRUE(flag) << what;
            wxPGProperty* other = RowOf(*dialog, *flag);
            const bool ticked = !other->GetValue().GetBool();
            std::vector<std::string> before;
            bool started = false, stillOpen = false, editing = true;
            const int code = ShowAndDo(*dialog, [&](ToolDialog& d) {
                d.Grid()->ChangePropertyValue(other, ticked);  // the edit that must survive
                for (const GridItem& item : d.Binding().Layout())
                    before.push_back(RowOf(d, item)->GetValueAsString().utf8_string());
                started = c.start(d);
                if (!started)
                    return;
                PressEscape(d);
                stillOpen = IsStillModal(d);
                editing = IsEditingARow(*d.Grid());
            });
            if (!started)
                continue;  // filmread has no choice row, for one
            EXPECT_EQ(code, c.closes ? kCancelCode : wxID_NONE) << what;
            EXPECT_EQ(stillOpen, !c.closes) << what;
            if (c.closes)
                continue;
            EXPECT_FALSE(editing) << what << ": the edit is over";
            EXPECT_EQ(other->GetValue().GetBool(), ticked) << what << ": the other edit is kept";
            std::vector<std::string> after;
            for (const GridItem& item : dialog->Binding().Layout())
                after.push_back(RowOf(*dialog, item)->GetValueAsString().utf8_string());
            EXPECT_EQ(after, before) << what << ": every row as it was before the edit";
            if (wxTextCtrl* editor = dialog->Grid()->GetEditorTextCtrl()) {
                EXPECT_EQ(editor->GetValue(), dialog->Grid()->GetSelection()->GetValueAsString())
                    << what << ": the editor shows the row's value again";
            }
            EXPECT_EQ(ReadWholeFile(dialog->SettingsPath()), stored) << what << ": nothing saved";
            EXPECT_FALSE(folder.Has(dialog->Identity().runLog)) << what << ": nothing ran";
        }
    }
    Settle();
}

TEST_F(RowEditTest, ANumberRowRefusesATextItCannotHoldAndOkRunsOnlyWhatWasShown)
{
    struct Case {
        const char* label;
        const char* typed;
        const char* says;  // nullptr: taken
        double stored;     // the field afterwards
    };
    const Case cases[] = {
        {"Count (-n)", "abc", "\"Count (-n)\" takes a whole number; \"abc\" is not one.", 3},
        {"Count (-n)", "1,5e", "takes a whole number; \"1,5e\" is not one", 3},
        {"Count (-n)", "2147483648", "holds numbers from -2147483648 to 2147483647; 2147483648 is outside", 3},
        {"Count (-n)", "99999999999", "99999999999 is outside that range", 3},
        {"Count (-n)", "", "needs a number; it cannot be left empty", 3},
        {"Count (-n)", " -42 ", nullptr, -42},
        {"Whole (-w)", "abc", "\"abc\" is not one", 2},
        {"Whole (-w)", "1,5e", "takes a number such as 1.5; \"1,5e\" is not one", 2},
        {"Whole (-w)", "2147483648", "is outside that range", 2},
        {"Whole (-w)", "-7.9", nullptr, -7},
        {"Level (-l)", "abc", "\"abc\" is not one", 0.25},
        {"Level (-l)", "1,5e", "takes a number such as 1.5; \"1,5e\" is not one", 0.25},
        {"Level (-l)", "1e39", "1e39 is outside that range", 0.25},
        {"Level (-l)", "inf", "\"inf\" is not one", 0.25},
        {"Level (-l)", "nan", "\"nan\" is not one", 0.25},
        {"Level (-l)", "2147483648", nullptr, 2147483648.0},
        {"Level (-l)", "1.5", nullptr, 1.5},
    };
    const auto storedField = [](const SettingsRecord& r, const std::string& label) -> double {
        if (label == "Count (-n)")
            return r.Get(TestTool::kCount);
        if (label == "Whole (-w)")
            return r.Get(TestTool::kWhole);
        return r.Get(TestTool::kLevel);
    };
    for (const Case& c : cases) {
        wxRemoveFile(folder.File("testtool.txt"));
        SettingsRecord record = TestTool::Defaults();
        record.Set(TestTool::kCount, 3);
        record.Set(TestTool::kWhole, 2);
        record.Set(TestTool::kLevel, 0.25f);
        ASSERT_TRUE(SaveRecordFile(folder.File("testtool.cfg"), record));
        TestTool dialog(nullptr, &workingFolder, &binFolder, 1, 0);
        wxPGProperty* row = dialog.Binding().PropertyFor(c.label);
        const wxString previous = row->GetValueAsString();
        const std::string what = std::string(c.label) + " \"" + c.typed + "\"";
        std::string previewed, previewedAfterEscape;
        bool openAfterOk = false;
        const int code = ShowAndDo(dialog, [&](ToolDialog& d) {
            TypeInto(d, row, c.typed);
            previewed = ToRecordText(d.Preview()->Text());
            if (c.says) {
                wxTEST_DIALOG(Click(d.NextButton()), ExpectRefusal(c.says));
                openAfterOk = IsStillModal(d);
                EXPECT_EQ(row->GetValueAsString(), previous) << what << ": the row keeps its value";
                EXPECT_FALSE(folder.Has("testtool.txt")) << what << ": nothing ran";
                PressEscape(d);
                EXPECT_EQ(d.Grid()->GetEditorTextCtrl()->GetValue(), previous) << what;
                previewedAfterEscape = ToRecordText(d.Preview()->Text());
            }
            Click(d.NextButton());
        });
        Settle();  // a box the grid would still show after the run fails the test here
        EXPECT_EQ(code, kNextCode) << what;
        if (c.says) {
            EXPECT_TRUE(openAfterOk) << what << ": Ok did not close the dialog";
            EXPECT_EQ(previewedAfterEscape, previewed) << what;
        }
        EXPECT_EQ(folder.ReadFile("testtool.txt"), previewed) << what << ": the run is what the preview showed";
        SettingsRecord stored(TestTool::kRecordSize);
        LoadRecordFile(folder.File("testtool.cfg"), stored);
        EXPECT_EQ(storedField(stored, c.label), c.stored) << what;
    }
}

TEST_F(RowEditTest, ADialogLeftWithARefusedTextStillInItsRowSaysNothingMore)
{
    struct Case {
        const char* how;
        std::function<void(ToolDialog&)> leave;
        int code;
    };
    const Case cases[] = {
        {"Cancel", [](ToolDialog& d) { Click(d.CancelButton()); }, kCancelCode},
        {"Skip", [](ToolDialog& d) { Click(d.SkipButton()); }, kSkipCode},
        {"close box", [](ToolDialog& d) { d.Close(); }, kCancelCode},
    };
    for (const Case& c : cases) {
        auto dialog = std::make_unique<TestTool>(nullptr, &workingFolder, &binFolder, 0, 1);
        const std::string stored = folder.ReadFile("testtool.cfg");
        const int code = ShowAndDo(*dialog, [&](ToolDialog& d) {
            TypeInto(d, d.Binding().PropertyFor("Count (-n)"), "abc");
            wxTEST_DIALOG(Click(d.NextButton()), ExpectRefusal("is not one"));
            c.leave(d);
        });
        EXPECT_EQ(code, c.code) << c.how;
        // The grid must not take, and refuse, the text of a dialog that is gone.
        Settle();
        dialog.reset();
        Settle();
        EXPECT_EQ(folder.ReadFile("testtool.cfg"), stored) << c.how;
        EXPECT_FALSE(folder.Has("testtool.txt")) << c.how;
    }
}
