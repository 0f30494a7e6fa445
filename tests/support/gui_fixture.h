#pragma once

#include <memory>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "app/user_folders.h"
#include "framework/command.h"
#include "framework/doc_path.h"
#include "framework/executable_name.h"
#include "framework/program_runner.h"
#include "support/gui_test_support.h"
#include "support/temp_folder.h"

// A test that works in a fresh working folder, with the simulator as the
// toolset, and runs programs with the toolkit's synchronous execution; on
// Windows with the program's own runner, which opens no window of the
// toolkit's, so that every test that runs a program tests it too.
class GuiTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_previousFolder = wxGetCwd();
        wxSetWorkingDirectory(folder.Path());
        workingFolder = folder.Path();
        binFolder = TOOLSIM_BIN_DIR;
        // The recent working folders go to a list of this test's own, never the user's.
        wxGetEnv(kConfigHomeVariable, &m_previousConfigHome);
        wxSetEnv(kConfigHomeVariable, configHome.Path());
#ifdef __WINDOWS__
        m_previousRunner = ReplaceProgramRunner(&PlatformProgramRunner());
#else
        m_previousRunner = ReplaceProgramRunner(&m_syncRunner);
#endif
        TakeLoggedMessages();
    }

    void TearDown() override
    {
        ReplaceProgramRunner(m_previousRunner);
        SetManualFolder(wxString());
        wxSetEnv(kConfigHomeVariable, m_previousConfigHome);
        wxSetWorkingDirectory(m_previousFolder);
        for (const char* name : {"TOOLSIM_EXIT", "TOOLSIM_EXIT_DISPCAL", "TOOLSIM_SIGNAL", "TOOLSIM_PROFILE_EXT",
                                 "TOOLSIM_PROMPT", "TOOLSIM_SLEEP_MS"})
            wxUnsetEnv(name);
    }

    // The simulator's program of that name, as a command with no options yet,
    // named as the tool dialogs name their programs.
    Command SimulatorCommand(const char* program) const
    {
        return Command(CommandProgramPath(binFolder, program));
    }

    TempFolder folder;
    TempFolder configHome;
    wxString workingFolder;
    wxString binFolder;

private:
    wxString m_previousFolder;
    wxString m_previousConfigHome;
    SynchronousRunner m_syncRunner;
    ProgramRunner* m_previousRunner = nullptr;
};
