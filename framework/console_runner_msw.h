#pragma once

// The Windows port's runner: every program runs in a console window of its
// own, which the system opens for it, so the user can follow it and answer
// its prompts; the program's windows take no input until it ends. Only
// platform_runner.cpp chooses it; the rest of the program sees a
// ProgramRunner.

#include "framework/program_runner.h"

class WindowsConsoleRunner : public ProgramRunner {
public:
    int Run(wxWindow* owner, const Command& command, const wxString& workingFolder) override;
};
