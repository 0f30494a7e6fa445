/*
 * Runs one external program for a dialog and hands back its exit status. RunToolProgram looks the
 * program up first, lets the caller's callback build the command from the path found, then passes
 * that command on to be logged and run. The steps share no variables, but the run changes the
 * current directory of the whole process.
 */
#include "framework/run_protocol.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include "framework/executable_name.h"
#include "framework/file_write.h"
#include "framework/program_runner.h"
#include "framework/record_text.h"

bool WriteRunLog(const wxString& workingFolder, const wxString& runLog, const std::string& text)
{
    const wxString path = wxFileName(workingFolder, runLog).GetFullPath();
    wxString reason;
    if (WriteWholeFile(path, text.data(), text.size(), &reason))
        return true;
    // Without its working folder the program cannot start either, and says so.
    const char* next = wxDirExists(workingFolder) ? "\nThe program runs all the same." : "";
    wxLogError("The run log '%s' could not be written: %s.%s", path, reason, next);
    return false;
}

std::optional<std::string> FindToolProgram(wxWindow* owner, const wxString& binFolder, const wxString& program)
{
    const wxFileName path = ExecutablePath(binFolder, program);
    if (!path.FileExists()) {
        wxMessageBox(MissingExecutableMessage(program), "Message", wxOK | wxCENTRE, owner);
        return std::nullopt;
    }
    // The check above works on the file's path, while callers get the form meant for a command
    // line, which buildCommand then receives.
    return CommandProgramPath(binFolder, program);
}

int RunToolCommand(wxWindow* owner, const wxString& workingFolder, const wxString& runLog, const Command& command)
{
    wxSetWorkingDirectory(workingFolder);
    WriteRunLog(workingFolder, runLog, command.DisplayText());
    // What went wrong while saving shows now, not over the program's console.
    wxLog::FlushActive();
    return TheProgramRunner().Run(owner, command, workingFolder);
}

// An empty result means the program was missing, which keeps that case apart from an exit status
// of 0 or -1. The callback is called at most once, before this function returns.
std::optional<int> RunToolProgram(wxWindow* owner, const wxString& binFolder, const wxString& workingFolder,
                                  const ToolProgram& tool,
                                  const std::function<Command(const std::string& programPath)>& buildCommand)
{
    const std::optional<std::string> program = FindToolProgram(owner, binFolder, tool.program);
    if (!program)
        return std::nullopt;
    return RunToolCommand(owner, workingFolder, tool.runLog, buildCommand(*program));
}
