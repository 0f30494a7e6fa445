#include <wx/dirdlg.h>
#include <wx/filename.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include "app/toolset_check.h"
#include "support/expect_bin_chooser.h"
#include "support/gui_fixture.h"
#include "support/main_window.h"

namespace {

// Between the folders of the search path: ":", and ";" on Windows.
const wxString kSep = wxPATH_SEP;

// The simulator's folder as the system names it, the way a proposal names it.
wxString SimulatorBin()
{
    return wxFileName::DirName(TOOLSIM_BIN_DIR).GetPath();
}

struct FirstStartTest : GuiTest {
    void SetUp() override
    {
        GuiTest::SetUp();
        wxGetEnv("PATH", &m_path);
    }
    void TearDown() override
    {
        wxSetEnv("PATH", m_path);
        GuiTest::TearDown();
    }

    // The bin folder the main window has after the chooser was answered so.
    wxString StartAndAnswer(int answer, const wxString& chosen = wxString())
    {
        MainWindow frame;
        {
            wxTEST_DIALOG(frame = OpenMainWindow(), ExpectBinChooser(chosen, answer));
        }
        return frame->BinFolder();
    }

    wxString m_path;
};

}  // namespace

// The GTK chooser takes its start folder only once it is on the screen, so
// the proposal is checked where the main window takes it from.
TEST_F(FirstStartTest, ChooserOpensWhereTheToolsetIsOnTheSearchPathAndWritesNothingUnconfirmed)
{
    struct Case {
        const char* what;
        wxString searchPath;
        wxString opensAt;
    };
    const Case cases[] = {
        {"simulator on the search path", "/nonexistent" + kSep + TOOLSIM_BIN_DIR + kSep + m_path, SimulatorBin()},
        {"none on the search path", "/nonexistent" + kSep + folder.Path(), workingFolder},
    };
    for (const Case& c : cases) {
        wxSetEnv("PATH", c.searchPath);
        EXPECT_EQ(FirstStartFolder(workingFolder), c.opensAt) << c.what;
        EXPECT_TRUE(StartAndAnswer(wxID_CANCEL).empty()) << c.what;
        EXPECT_FALSE(folder.Has("tintracms.cfg")) << c.what << ": nothing is written until the user confirms";
    }
}

TEST_F(FirstStartTest, ConfirmingTheProposalStoresIt)
{
    wxSetEnv("PATH", TOOLSIM_BIN_DIR + kSep + m_path);
    EXPECT_EQ(StartAndAnswer(wxID_OK, FirstStartFolder(workingFolder)), SimulatorBin());
    EXPECT_EQ(folder.ReadFile("tintracms.cfg").size(), 1032u);
}
