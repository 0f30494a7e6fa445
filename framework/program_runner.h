#pragma once

#include <wx/string.h>
#include <wx/window.h>

#include "framework/command.h"

// Starts a program from its argument vector in the working folder and waits
// for its end while the application's windows take no input.
class ProgramRunner {
public:
    virtual ~ProgramRunner() = default;

    // The program's exit code; -1 when it could not be started (after telling
    // the user "Execution of command '...' failed"). A program ended by a
    // signal never gives 0.
    virtual int Run(wxWindow* owner, const Command& command, const wxString& workingFolder) = 0;
};

// Synchronous execution: the call returns when the program ends; meanwhile
// the windows repaint but take no input, the busy cursor shows once the run
// has lasted a moment, and the wait costs no CPU of its own.
class SynchronousRunner : public ProgramRunner {
public:
    int Run(wxWindow* owner, const Command& command, const wxString& workingFolder) override;
};

// The runner tool runs use: the platform's own (platform_runner.cpp) unless
// replaced. Replacing returns the previous one; pass nullptr to go back.
ProgramRunner& TheProgramRunner();
ProgramRunner* ReplaceProgramRunner(ProgramRunner* runner);

// Defined by the platform file: what this port runs programs with.
ProgramRunner& PlatformProgramRunner();

// Reported when a program exists but cannot be started.
void ReportFailedStart(const Command& command);
