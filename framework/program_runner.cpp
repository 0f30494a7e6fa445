#include "framework/program_runner.h"

#include <vector>

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "framework/record_text.h"

namespace {
ProgramRunner* g_replacement = nullptr;
}

ProgramRunner& TheProgramRunner()
{
    return g_replacement ? *g_replacement : PlatformProgramRunner();
}

ProgramRunner* ReplaceProgramRunner(ProgramRunner* runner)
{
    ProgramRunner* previous = g_replacement;
    g_replacement = runner;
    return previous;
}

void ReportFailedStart(const Command& command)
{
    wxLogError("Execution of command '%s' failed", FromRecordText(command.DisplayText()));
}

int SynchronousRunner::Run(wxWindow*, const Command& command, const wxString& workingFolder)
{
    // The toolkit cannot tell a failed start from a program that exits with
    // 255 (both give -1), so what would fail to start is caught first.
    const wxFileName program(FromRecordText(command.Arguments().front()));
    if (!program.FileExists() || !program.IsFileExecutable()) {
        ReportFailedStart(command);
        return -1;
    }

    std::vector<const char*> argv;
    for (const std::string& argument : command.Arguments())
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    wxExecuteEnv environment;
    environment.cwd = workingFolder;
    wxGetEnvMap(&environment.env);

    wxBusyCursor busy;
    return static_cast<int>(wxExecute(argv.data(), wxEXEC_SYNC | wxEXEC_SHOW_CONSOLE, nullptr, &environment));
}
