#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "framework/settings_file.h"
#include "support/gui_fixture.h"
#include "support/test_tool.h"
#include "workflows/chain.h"

namespace {

struct ToolDialogTest : GuiTest {
    std::unique_ptr<TestTool> Open(int okFlag = 1, int skipFlag = 0)
    {
        return std::make_unique<TestTool>(nullptr, &workingFolder, &binFolder, okFlag, skipFlag);
    }

    // Ends a real modal showing with the action and returns its code.
    int ShowAndDo(TestTool& dialog, std::function<void(TestTool&)> action)
    {
        RealModal modal;
        WhenShown(dialog, [&dialog, action] { action(dialog); });
        return dialog.ShowModal();
    }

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
    for (const Case& c :
         {Case{1, 0, "Ok", false}, Case{0, 1, "Next", true}, Case{1, 1, "Ok", true}, Case{0, 0, "Next", false}}) {
        auto dialog = Open(c.ok, c.skip);
        dialog->Show();
        EXPECT_EQ(dialog->GetId(), 1006);
        EXPECT_EQ(dialog->NextButton()->GetLabel(), c.label);
        EXPECT_EQ(dialog->NextButton()->GetId(), kNextCode);
        EXPECT_EQ(dialog->SkipButton()->GetId(), kSkipCode);
        EXPECT_EQ(dialog->SkipButton()->IsShown(), c.skipShown);
        EXPECT_TRUE(dialog->CancelButton()->IsShown());
        EXPECT_EQ(dialog->CancelButton()->GetId(), wxID_CANCEL);
        EXPECT_TRUE(dialog->DocToggleButton()->IsShown());
        EXPECT_FALSE(dialog->DocPane()->IsShown());
        EXPECT_EQ(dialog->ExitStatus(), -1);
    }
}

TEST_F(ToolDialogTest, FirstOpeningWritesTheDefaultsEvenWhenCancelled)
{
    auto dialog = Open();
    EXPECT_EQ(ShowAndDo(*dialog, [](TestTool& d) { Click(d.CancelButton()); }), kCancelCode);
    const std::string bytes = folder.ReadFile("testtool.cfg");
    ASSERT_EQ(bytes.size(), TestTool::kRecordSize);
    SettingsRecord stored(TestTool::kRecordSize);
    LoadRecordFile(folder.File("testtool.cfg"), stored);
    EXPECT_EQ(stored.Get(SettingsRecord::kSizeField), int(TestTool::kRecordSize));
    EXPECT_EQ(stored.Get(TestTool::kName), "out");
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
    SetValue(*dialog, "Extra", " -X1");
    SetValue(*dialog, "Input (-i)", "/in/put.icm");
    wxLogNull quiet;
    {
        wxTEST_DIALOG(dialog->Perform(kNextCode), wxExpectModal<wxMessageDialog>(wxID_OK).Optional());
    }
    SetValue(*dialog, "Extra", "");         // kept
    SetValue(*dialog, "Input (-i)", "");    // cleared
    SetValue(*dialog, "Output File", "");   // back to the default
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
        const int gridWidth = dialog->Grid()->GetClientSize().x;
        Click(dialog->DocToggleButton());
        Settle();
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
    EXPECT_TRUE(dialog->DocPane()->GetHtmlWindow()->GetOpenedPage().Contains("dispcal.html"));

    // "/" has no component to remove: "/doc/dispcal.html" does not exist, the pane stays empty.
    binFolder = "/";
    auto rootDialog = Open();
    EXPECT_TRUE(rootDialog->DocPane()->GetHtmlWindow()->GetOpenedPage().empty());
    EXPECT_TRUE(TakeLoggedMessages().empty()) << "a missing manual says nothing";
}
