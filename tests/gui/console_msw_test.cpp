// The Windows port's runs, under Wine with the Windows build of the
// simulator: programs found by their ".exe" name, each run in a console
// window of its own, arguments arriving whole through the C runtime's
// splitting of the command line, and the exit status kept.
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/testing.h>
#include <wx/utils.h>

#include "framework/console_runner_msw.h"
#include "framework/executable_name.h"
#include "framework/record_text.h"
#include "framework/run_protocol.h"
#include "support/expect_message.h"
#include "support/gui_fixture.h"
#include "support/toolsim_log.h"

namespace {

// Calls the runner directly instead of through a dialog, so that a test sees exactly the status
// Run returns.
struct WindowsConsoleTest : GuiTest {
    // Gives a fresh Command each time, because Option and Quoted append to the object they are
    // called on.
    Command Dispcal() const { return Command(CommandProgramPath(binFolder, "dispcal")); }

    WindowsConsoleRunner runner;
};

}  // namespace

TEST_F(WindowsConsoleTest, ProgramsAreFoundByTheirExeName)
{
    const std::optional<std::string> found = FindToolProgram(nullptr, binFolder, "dispcal");
    ASSERT_TRUE(found);
    EXPECT_EQ(wxFileName(FromRecordText(*found)).GetFullName(), "dispcal.exe");

    // A bin folder whose program lacks the extension has no program.
    const wxString bin = folder.File("bin");
    wxFileName::Mkdir(bin);
    // Copies the real program without its extension, so that the name is the one reason for not
    // finding it.
    wxCopyFile(wxFileName(binFolder, "dispcal.exe").GetFullPath(), wxFileName(bin, "dispcal").GetFullPath());
    wxTEST_DIALOG(EXPECT_FALSE(FindToolProgram(nullptr, bin, "dispcal")),
                  ExpectMessage("There is a problem finding Tintra bin folder or dispcal.exe"));
}

TEST_F(WindowsConsoleTest, ArgumentsArriveWholeAndInTheCodePage)
{
    Command command = Dispcal();
    // Covers a quote inside an argument, a backslash just before the closing quote, an empty
    // argument and a byte outside ASCII. An undoubled final backslash would turn the closing quote
    // into a literal one and join the arguments that follow.
    command.Option("-v").Quoted("-D", "say \"hi\"").Quoted("", "C:\\my dir\\").Option("").Quoted("", "Zo\xEB out");
    ASSERT_EQ(runner.Run(nullptr, command, workingFolder), 0);

    const std::vector<std::string> runs = ToolsimRuns(folder);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], "dispcal \"-v\",\"-Dsay \\\"hi\\\"\",\"C:\\\\my dir\\\\\",\"\",\"Zo\xEB out\"");
    // The name is wide here: byte EB of the argument has become the letter U+00EB in the file
    // system.
    EXPECT_TRUE(folder.Has(L"Zo\u00eb out.cal")) << "the program ran in the working folder";
}

TEST_F(WindowsConsoleTest, TheExitStatusIsKeptAndAFailedStartGivesMinusOne)
{
    wxFileName::Mkdir(folder.File("bin"));
    const wxString notAProgram = ExecutablePath(folder.File("bin"), "dispcal").GetFullPath();
    // The temporary wxFile closes at the end of the statement, so the text is on disk before the
    // run. The file has the expected name but cannot be started.
    wxFile(notAProgram, wxFile::write).Write("not a program");
    // An empty program stands for dispcal and an empty workingFolder for the fixture's own folder.
    struct Case {
        const char* what;
        const char* exitCode;  // TOOLSIM_EXIT, if set
        wxString program;
        wxString workingFolder;
        int status;
        bool reported;
    };
    for (const Case& c : {
             Case{"success", nullptr, "", "", 0, false},
             Case{"failure", "1", "", "", 1, false},
             Case{"another code", "3", "", "", 3, false},
             Case{"a missing program", nullptr, ExecutablePath(folder.File("nowhere"), "dispcal").GetFullPath(), "", -1,
                  true},
             Case{"a file that is no program", nullptr, notAProgram, "", -1, true},
             Case{"a missing working folder", nullptr, "", folder.File("gone"), -1, true},
         }) {
        if (c.exitCode)
            wxSetEnv("TOOLSIM_EXIT", c.exitCode);
        const Command command = c.program.empty() ? Dispcal() : Command(ToRecordText(c.program));
        const int status = runner.Run(nullptr, command, c.workingFolder.empty() ? workingFolder : c.workingFolder);
        EXPECT_EQ(status, c.status) << c.what;
        // Taking the messages in every round keeps a report from one case out of the next.
        const std::vector<wxString> messages = TakeLoggedMessages();
        if (c.reported) {
            ASSERT_FALSE(messages.empty()) << c.what;
            EXPECT_TRUE(messages.back().StartsWith("Execution of command '" + FromRecordText(command.DisplayText())))
                << messages.back();
        } else {
            EXPECT_TRUE(messages.empty()) << c.what;
        }
        // Cases without an exit code do not touch the variable, so it has to be cleared here.
        wxUnsetEnv("TOOLSIM_EXIT");
    }
}
