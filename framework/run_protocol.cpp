#include "framework/run_protocol.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "framework/executable_name.h"
#include "framework/program_runner.h"
#include "framework/record_text.h"

bool WriteRunLog(const wxString& workingFolder, const wxString& runLog, const std::string& text)
{
    wxFile log;
    if (!log.Create(wxFileName(workingFolder, runLog).GetFullPath(), true, wxS_DEFAULT))
        return false;
    return log.Write(text.data(), text.size()) == text.size();
}

std::optional<int> RunToolProgram(wxWindow* owner, const wxString& binFolder, const wxString& workingFolder,
                                  const ToolProgram& tool,
                                  const std::function<Command(const std::string& programPath)>& buildCommand)
{
    const wxFileName program = ExecutablePath(binFolder, tool.program);
    if (!program.FileExists()) {
        wxMessageBox(MissingExecutableMessage(tool.program), "Message", wxOK | wxCENTRE, owner);
        return std::nullopt;
    }

    const Command command = buildCommand(CommandProgramPath(binFolder, tool.program));
    wxSetWorkingDirectory(workingFolder);
    WriteRunLog(workingFolder, tool.runLog, command.DisplayText());
    return TheProgramRunner().Run(owner, command, workingFolder);
}
