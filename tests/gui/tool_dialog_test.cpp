/*
 * Checks what tool dialogs have in common, mostly on TestTool, a dialog made for the tests: its
 * buttons, how its grid is built and read, what each way of closing it saves, and the manual pane.
 * Values go from the grid through a GridBinding into a record of fixed size stored as
 * testtool.cfg, and the tests load that file again to see what was kept. Where the way of closing
 * matters the dialog is shown modally with ShowAndDo; where only the stored result matters,
 * Perform is called directly. The folders belong to the fixture, and a test that needs another bin
 * folder sets it before Open.
 */
#include <functional>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/frame.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/tooltip.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include "app/single_tool.h"
#include "framework/settings_file.h"
#include "support/expect_file_chosen.h"
#include "support/expect_message.h"
#include "support/gui_fixture.h"
#include "support/test_tool.h"
#include "workflows/chain.h"

namespace {

struct ToolDialogTest : GuiTest {
    std::unique_ptr<TestTool> Open(int okFlag = 1, int skipFlag = 0)
    {
        // The dialog is given the addresses of the fixture's folders, so those have to outlive it.
        return std::make_unique<TestTool>(nullptr, &workingFolder, &binFolder, okFlag, skipFlag);
    }

    // Ends a real modal showing with the action and returns its code.
    int ShowAndDo(TestTool& dialog, std::function<void(TestTool&)> action)
    {
        RealModal modal;
        // The action must end the dialog, since ShowModal does not return before that.
        WhenShown(dialog, [&dialog, action] { action(dialog); });
        return dialog.ShowModal();
    }

    // Sets the property directly, past the grid's validation and change events. That lets a test
    // plant a value that ChangePropertyValue would refuse. A label that is not found ends this
    // helper, but the calling test goes on.
    void SetValue(TestTool& dialog, const char* label, const wxVariant& value)
    {
        wxPGProperty* property = dialog.Binding().PropertyFor(label);
        ASSERT_TRUE(property) << label;
        property->SetValue(value);
    }
};

}  // namespace

TEST_F(ToolDialogTest, FlagsChooseTheButtons)
{
    struct Case {
        int ok, skip;
        const char* label;
        bool skipShown;
    };
    // The ok flag alone decides between "Ok" and "Next", and the skip flag alone decides whether
    // Skip shows. All four pairs are tried, so neither flag can start to affect the other
    // unnoticed.
    for (const Case& c :
         {Case{1, 0, "Ok", false}, Case{0, 1, "Next", true}, Case{1, 1, "Ok", true}, Case{0, 0, "Next", false}}) {
        auto dialog = Open(c.ok, c.skip);
        dialog->Show();
        EXPECT_EQ(dialog->GetId(), 1006);
        EXPECT_EQ(dialog->NextButton()->GetLabelText(), c.label);
        // GetLabel keeps the "&" that marks the access key, while GetLabelText above leaves it
        // out.
        EXPECT_EQ(dialog->NextButton()->GetLabel(), wxString("&") + c.label) << "Alt and its first letter press it";
        EXPECT_EQ(dialog->NextButton()->GetId(), kNextCode);
        EXPECT_EQ(dialog->SkipButton()->GetId(), kSkipCode);
        EXPECT_EQ(dialog->SkipButton()->IsShown(), c.skipShown);
        EXPECT_TRUE(dialog->CancelButton()->IsShown());
        EXPECT_EQ(dialog->CancelButton()->GetId(), wxID_CANCEL);
        EXPECT_TRUE(dialog->DocToggleButton()->IsShown());
        EXPECT_FALSE(dialog->DocPane()->IsShown());
        // -1 is the status of a dialog that has not started a program; an exit code takes its
        // place after a run.
        EXPECT_EQ(dialog->ExitStatus(), -1);
    }
}

TEST_F(ToolDialogTest, TheDocToggleSaysWhatItDoesInATipAndToScreenReaders)
{
    auto dialog = Open();
    wxWindow* toggle = dialog->DocToggleButton();
    ASSERT_TRUE(toggle->GetToolTip());
    EXPECT_EQ(toggle->GetToolTip()->GetTip(), "Show or hide the manual");
#ifdef __WXGTK__
    EXPECT_EQ(AccessibleNameOf(*toggle), "Manual");  // read back through GTK's accessibility objects
#endif
}

// So that the keyboard's place shows at once; the Logo/X-Rite converter has
// no grid.
TEST_F(ToolDialogTest, EveryToolDialogOpensWithItsFirstRowSelected)
{
    for (int id : SingleToolMenuIds()) {
        std::unique_ptr<wxDialog> dialog = MakeSingleTool(id, nullptr, workingFolder, binFolder);
        // Not every menu entry gives a grid dialog: the cast yields null for a dialog that is no
        // tintrabase, and that one is passed over.
        auto* tool = dynamic_cast<tintrabase*>(dialog.get());
        if (!tool)
            continue;
        wxPropertyGrid* grid = tool->Grid();
        ASSERT_TRUE(grid->GetSelection()) << dialog->GetTitle();
        EXPECT_EQ(grid->GetSelection(), grid->GetRoot()->Item(0)) << dialog->GetTitle();
    }
}

TEST_F(ToolDialogTest, FirstOpeningWritesTheDefaultsEvenWhenCancelled)
{
    auto dialog = Open();
    // The dialog is cancelled, so the file read next can only come from opening it.
    EXPECT_EQ(ShowAndDo(*dialog, [](TestTool& d) { Click(d.CancelButton()); }), kCancelCode);
    const std::string bytes = folder.ReadFile("testtool.cfg");
    // The length is asserted before the file is loaded, because the checks of the fields mean
    // nothing if the record is not whole.
    ASSERT_EQ(bytes.size(), TestTool::kRecordSize);
    SettingsRecord stored(TestTool::kRecordSize);
    LoadRecordFile(folder.File("testtool.cfg"), stored);
    EXPECT_EQ(stored.Get(SettingsRecord::kSizeField), int(TestTool::kRecordSize));
    EXPECT_EQ(stored.Get(TestTool::kName), "out");
    // 0.5 has an exact binary form, so the float can be compared with plain equality.
    EXPECT_EQ(stored.Get(TestTool::kLevel), 0.5f);
}

TEST_F(ToolDialogTest, CancelSkipEscapeAndCloseBoxEndWithTheirCodesAndSaveNothing)
{
    struct Case {
        const char* how;
        int skipFlag;
        std::function<void(TestTool&)> act;
        int code;
    };
    const Case cases[] = {
        {"Cancel", 1, [](TestTool& d) { Click(d.CancelButton()); }, kCancelCode},
        {"Skip", 1, [](TestTool& d) { Click(d.SkipButton()); }, kSkipCode},
        {"Escape", 1, [](TestTool& d) { PressEscape(d); }, kCancelCode},
        {"close box", 0, [](TestTool& d) { d.Close(); }, kCancelCode},
    };
    Open().reset();  // the settings file now exists
    const std::string before = folder.ReadFile("testtool.cfg");
    for (const Case& c : cases) {
        auto dialog = Open(0, c.skipFlag);
        // A change is left waiting in the grid, so that a way of closing that saved by mistake
        // would alter the file and be noticed.
        SetValue(*dialog, "Count (-n)", 7L);
        EXPECT_EQ(ShowAndDo(*dialog, c.act), c.code) << c.how;
        EXPECT_EQ(dialog->ExitStatus(), -1) << c.how;
        EXPECT_EQ(folder.ReadFile("testtool.cfg"), before) << c.how;
        EXPECT_FALSE(folder.Has("testtool.txt")) << c.how;
    }
}

TEST_F(ToolDialogTest, GridIsBuiltFromTheDeclaredRows)
{
    auto dialog = Open();
    const GridBinding& grid = dialog->Binding();
    wxPGProperty* verbose = grid.PropertyFor("Verbose (-v)");
    ASSERT_TRUE(verbose);
    EXPECT_TRUE(verbose->GetValue().GetBool());
    EXPECT_TRUE(verbose->GetAttribute(wxPG_BOOL_USE_CHECKBOX).GetBool());
    EXPECT_EQ(grid.PropertyFor("Input (-i)")->GetAttribute(wxPG_FILE_WILDCARD).GetString(), "All files (*.icm)|*.icm");
    EXPECT_EQ(grid.PropertyFor("Choice (-c)")->GetChoices().GetCount(), 3u);

    // Details is a category that starts folded. Its row can be found by label all the same, since
    // the binding looks properties up whether or not they are visible.
    wxPGProperty* details = grid.PropertyFor("Details");
    EXPECT_TRUE(details->IsCategory());
    EXPECT_FALSE(details->IsExpanded());
    EXPECT_EQ(grid.PropertyFor("Level (-l)")->GetParent(), details) << "rows land in the category made last";
    EXPECT_EQ(grid.PropertyFor("Output File")->GetParent(), grid.PropertyFor("Test Parameters"))
        << "a row that names its parent goes there";
}

TEST_F(ToolDialogTest, ReadingTheGridFollowsEachRowsRules)
{
    auto dialog = Open();
    // The first pass stores values that differ from the defaults. Only then can the second pass
    // tell a text that is kept from one that is cleared or put back to its default.
    SetValue(*dialog, "Extra", " -X1");
    SetValue(*dialog, "Input (-i)", "/in/put.icm");
    wxLogNull quiet;
    {
        // Optional() accepts a message box if one comes and does not insist on it: this test is
        // about the stored record, not about how the run goes.
        wxTEST_DIALOG(dialog->Perform(kNextCode), wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
    }
    // The same empty text has three outcomes, depending on the row: Extra keeps " -X1", Input
    // becomes empty, and Output File returns to "out".
    SetValue(*dialog, "Extra", "");         // kept
    SetValue(*dialog, "Input (-i)", "");    // cleared
    SetValue(*dialog, "Output File", "");   // back to the default
    // -2.7 has to give -2, where rounding down or to the nearest would give -3. The later 2.7 has
    // to give 2, so the two together pin down cutting toward zero.
    SetValue(*dialog, "Whole (-w)", -2.7);  // cut toward zero
    SetValue(*dialog, "Choice (-c)", 2L);
    {
        wxTEST_DIALOG(dialog->Perform(kNextCode), wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
    }
    SettingsRecord stored(TestTool::kRecordSize);
    LoadRecordFile(folder.File("testtool.cfg"), stored);
    EXPECT_EQ(stored.Get(TestTool::kExtra), " -X1");
    EXPECT_EQ(stored.Get(TestTool::kInput), "");
    EXPECT_EQ(stored.Get(TestTool::kName), "out");
    EXPECT_EQ(stored.Get(TestTool::kWhole), -2);
    EXPECT_EQ(stored.Get(TestTool::kChoice), 2);

    // SetValue goes past the grid's refusal of long texts, so this reaches the cut made on
    // storing: the first 11 bytes, "a-name-much", remain. The file's size is checked below because
    // a longer text must not make the record grow.
    SetValue(*dialog, "Output File", "a-name-much-longer-than-its-field");
    SetValue(*dialog, "Whole (-w)", 2.7);
    {
        wxTEST_DIALOG(dialog->Perform(kNextCode), wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
    }
    LoadRecordFile(folder.File("testtool.cfg"), stored);
    EXPECT_EQ(stored.Get(TestTool::kName), "a-name-much") << "cut to the field, nothing written past it";
    EXPECT_EQ(stored.Get(TestTool::kWhole), 2);
    EXPECT_EQ(folder.ReadFile("testtool.cfg").size(), TestTool::kRecordSize);
}

TEST_F(ToolDialogTest, DocToggleGrowsAndShrinksTheDialogAndHalvesTheSplitter)
{
    auto dialog = Open();
    dialog->Show();
    Settle();
    const int firstWidth = dialog->GetSize().x;
    for (int press = 0; press < 2; ++press) {
        // The splitter goes to half the width the grid had before the click, so the width must be
        // read first. A value read after the click could already be changed by the new layout.
        const int gridWidth = dialog->Grid()->GetClientSize().x;
        Click(dialog->DocToggleButton());
        Settle();
        // The first press opens the pane and the second closes it again, after which the dialog
        // must be back at its first width.
        EXPECT_EQ(dialog->DocPane()->IsShown(), press == 0);
        EXPECT_EQ(dialog->Grid()->GetSplitterPosition(), gridWidth / 2) << "press " << press;
        if (press == 0) {
            EXPECT_GT(dialog->GetSize().x, firstWidth);
            // The pane is built by this first press, with the page found when the dialog opened.
            EXPECT_FALSE(dialog->DocPane()->GetHtmlWindow()->GetOpenedPage().empty());
        }
    }
    EXPECT_EQ(dialog->GetSize().x, firstWidth);
}

TEST_F(ToolDialogTest, ManualComesFromTheDocFolderBesideTheBinFolder)
{
    // The simulator's bin folder has a parent holding doc/dispcal.html.
    auto dialog = Open();
    // The toggle has not been pressed and the dialog is not shown; asking for the pane is enough
    // to read its page.
    EXPECT_TRUE(dialog->DocPane()->GetHtmlWindow()->GetOpenedPage().Contains("dispcal.html"));

    // "/" has no component to remove: "/doc/dispcal.html" does not exist, the pane stays empty.
    binFolder = "/";
    auto rootDialog = Open();
    EXPECT_TRUE(rootDialog->DocPane()->GetHtmlWindow()->GetOpenedPage().empty());
    EXPECT_TRUE(TakeLoggedMessages().empty()) << "a missing manual says nothing";
}

namespace {

}  // namespace

TEST_F(ToolDialogTest, TheGridRefusesATextItsFieldCannotHoldAndSaysWhy)
{
    struct Case {
        const char* what;
        const char* label;
        wxString typed;
        // Serves both as the text expected in the refusal and as the sign of whether there is one.
        const char* says;  // nullptr: taken
    };
    // A field holds bytes of the record's code page: an umlaut takes two in
    // UTF-8 and one in the Windows code page, which has no Greek letters.
    const wxString umlaut = wxString::FromUTF8("\xC3\xA4");
    // The limits are tried from both sides. Extra takes 63 bytes and refuses 64, and 32 umlauts in
    // UTF-8 are 64 bytes, though only 32 characters. Output File takes "eleven-byte" with 11 and
    // refuses "twelve-bytes" with 12.
    const Case cases[] = {
        {"text that fills its field", "Extra", wxString(63, 'x'), nullptr},
        {"text one byte too long", "Extra", wxString(64, 'x'), "holds at most 63 bytes; this text takes 64"},
#ifdef __WINDOWS__
        {"63 characters in 63 bytes", "Extra", wxString(63, umlaut[0]), nullptr},
        {"a letter the code page has not", "Extra", wxString::FromUTF8("\xCE\xB1"), "cannot hold this text"},
#else
        {"32 characters in 64 bytes", "Extra", wxString(32, umlaut[0]), "holds at most 63 bytes; this text takes 64"},
#endif
        {"file name typed too long", "Output File", "twelve-bytes", "holds at most 11 bytes"},
        {"file name that fits", "Output File", "eleven-byte", nullptr},
    };
    for (const Case& c : cases) {
        auto dialog = Open();
        wxPGProperty* row = dialog->Binding().PropertyFor(c.label);
        const wxString before = row->GetValueAsString();
        bool changed = false;
        if (c.says) {
            // ChangePropertyValue validates as an edit by the user does and returns false when the
            // text is refused. The macro also fails the test if the expected message never
            // appears.
            wxTEST_DIALOG(changed = dialog->Grid()->ChangePropertyValue(row, c.typed), ExpectRefusal(c.says));
        } else {
            changed = dialog->Grid()->ChangePropertyValue(row, c.typed);
        }
        EXPECT_EQ(changed, !c.says) << c.what;
        // A refused text must leave the old value in the row, not a shortened form of the new one.
        EXPECT_EQ(row->GetValueAsString(), c.says ? before : c.typed) << c.what;
    }
}

TEST_F(ToolDialogTest, ADialogGoneWithAnOverlongTextStillInItsEditorGoesQuietly)
{
    // The grid commits an open editor while it is destroyed, which is after
    // the dialog's own members are gone: nothing of the dialog may answer it,
    // and no refusal may pop up for a window that is already closing.
    auto dialog = Open();
    // Read after Open, because opening the dialog is what writes the file with the defaults.
    const std::string saved = folder.ReadFile("testtool.cfg");
    dialog->Show();
    Settle();
    wxPGProperty* row = dialog->Binding().PropertyFor("Extra");
    // The second argument moves the focus into the row, which opens the editor the test types
    // into.
    dialog->Grid()->SelectProperty(row, true);
    Settle();
    wxTextCtrl* editor = dialog->Grid()->GetEditorTextCtrl();
    ASSERT_TRUE(editor) << "the row's editor is open";
    editor->SetValue(wxString(64, 'x'));  // as typed: the grid marks it changed
    dialog->Hide();
    dialog.reset();
    Settle();
    EXPECT_EQ(folder.ReadFile("testtool.cfg"), saved) << "closing without Ok saves nothing";
}

TEST_F(ToolDialogTest, ABindingGoneNoLongerAnswersItsGrid)
{
    // The layout is copied, since the dialog that Open returns is destroyed at the end of this
    // statement.
    const GridLayout layout = Open()->Binding().Layout();
    auto frame = std::make_unique<wxFrame>(nullptr, wxID_ANY, "grid");
    auto* grid = new wxPropertyGrid(frame.get());
    // Held by pointer so that it can be destroyed while the grid lives on; the grid itself belongs
    // to the frame.
    auto binding = std::make_unique<GridBinding>();
    binding->Build(*grid, layout, TestTool::Defaults());
    wxPGProperty* row = binding->PropertyFor("Extra");
    binding.reset();
    // 64 bytes are one more than Extra holds, so a binding still connected would refuse the text.
    // That the change goes through shows that the binding let go of the grid.
    EXPECT_TRUE(grid->ChangePropertyValue(row, wxString(64, 'x'))) << "no refusal from a binding that is gone";
}

TEST_F(ToolDialogTest, AFileChosenWithAPathTooLongForItsFieldIsRefused)
{
    // The working folder's own path is already longer than the 11 bytes
    // that "Output File" holds.
    folder.WriteFile("chosen.cal", "x");
    auto dialog = Open();
    dialog->Show();
    Settle();
    wxPGProperty* row = dialog->Binding().PropertyFor("Output File");
    dialog->Grid()->SelectProperty(row, true);
    wxWindow* browse = dialog->Grid()->GetEditorControlSecondary();
    ASSERT_TRUE(browse);
    {
        // The dialogs are expected in this order: first the file dialog, which answers with the
        // path, then the refusal of that path.
        wxTEST_DIALOG(Click(browse), ExpectFileChosen(folder.File("chosen.cal")),
                      ExpectRefusal("holds at most 11 bytes"));
    }
    EXPECT_EQ(row->GetValueAsString(), "out");
}

#ifdef __WXGTK__
namespace {

// The platform's double-click time, set for one test.
class DoubleClickTime {
public:
    // The old value is read before the new one is set. The setting belongs to the whole process,
    // so the destructor puts it back even when a failed assertion leaves the test early.
    explicit DoubleClickTime(int milliseconds)
    {
        g_object_get(gtk_settings_get_default(), "gtk-double-click-time", &m_saved, nullptr);
        g_object_set(gtk_settings_get_default(), "gtk-double-click-time", milliseconds, nullptr);
    }
    ~DoubleClickTime() { g_object_set(gtk_settings_get_default(), "gtk-double-click-time", m_saved, nullptr); }

private:
    int m_saved = 400;
};

}  // namespace

TEST_F(ToolDialogTest, AMouseClickWithinTheDoubleClickTimeOfShowingDoesNothingButKeysActAtOnce)
{
    struct Case {
        const char* what;
        int doubleClickMilliseconds;
        std::function<void(TestTool&)> act;
        bool acts;
    };
    // The times are far apart so that the speed of the machine does not matter. With 60000 ms even
    // a slow click falls within the double-click time; with 1 ms a wait of 20 ms is well past it.
    const Case cases[] = {
        {"mouse click on Skip at once", 60000, [](TestTool& d) { ClickWithTheMouse(d.SkipButton()); }, false},
        {"mouse click on Cancel at once", 60000, [](TestTool& d) { ClickWithTheMouse(d.CancelButton()); }, false},
        {"mouse click on Skip after the double-click time", 1,
         [](TestTool& d) {
             wxMilliSleep(20);
             ClickWithTheMouse(d.SkipButton());
         },
         true},
        {"space on Skip at once", 60000,
         [](TestTool& d) {
             // The display's keyboard focus is shared with other tests'
             // windows: it is taken back before each try.
             wxUIActionSimulator keys;
             // Each attempt first checks that the dialog is still modal, so no further space is
             // typed once Skip has worked.
             for (int attempt = 0; attempt < 5 && IsStillModal(d); ++attempt) {
                 d.Raise();
                 d.SkipButton()->SetFocus();
                 Settle();
                 keys.Char(WXK_SPACE);
                 WaitFor([&d] { return !IsStillModal(d); }, 400);
             }
         },
         true},
    };
    for (const Case& c : cases) {
        // Set before the dialog is made and shown, so the new time is in force from the start, and
        // undone at the end of each case.
        DoubleClickTime doubleClick(c.doubleClickMilliseconds);
        auto dialog = Open(0, 1);
        int code = 0;
        {
            RealModal modal;
            WhenShown(*dialog, [&] {
                Settle();
                c.act(*dialog);
                // Waits only where the dialog is expected to end; in the other cases this would
                // just use up the whole waiting time.
                if (c.acts)
                    WaitFor([&] { return !IsStillModal(*dialog); });
                // ShowModal would never return if the click did nothing, so the dialog is ended
                // here. wxID_NONE then tells this forced end from one made by a button.
                if (IsStillModal(*dialog))
                    dialog->EndModal(wxID_NONE);
            });
            code = dialog->ShowModal();
        }
        EXPECT_EQ(code != wxID_NONE, c.acts) << c.what << " (ended with " << code << ")";
    }
}
#endif
