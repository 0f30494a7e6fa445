#include "framework/program_runner.h"

#include <vector>

#include <wx/evtloop.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

#include "framework/delayed_busy_cursor.h"
#include "framework/input_block.h"
#include "framework/record_text.h"

namespace {

ProgramRunner* g_replacement = nullptr;

// Keeps the exit code of one program and ends the loop that waits for it.
class AwaitedProcess : public wxProcess {
public:
    // Runs the event loop until the program has ended (at once if it has).
    int Wait()
    {
        if (!m_ended) {
            wxGUIEventLoop loop;
            m_loop = &loop;
            loop.Run();
            m_loop = nullptr;
        }
        return m_status;
    }

    void OnTerminate(int, int status) override
    {
        m_ended = true;
        m_status = status;
        if (m_loop)
            m_loop->Exit();
    }

private:
    wxEventLoopBase* m_loop = nullptr;
    bool m_ended = false;
    int m_status = -1;
};

}  // namespace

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

    // The program inherits this process's folder and environment. Given
    // either to set, the toolkit sets it in the child between fork and exec,
    // allocating memory there; a child forked while another thread (GIO's,
    // say) held the allocator's lock would wait for it for ever, and so
    // would this run.
    const wxString previousFolder = wxGetCwd();
    if (!wxSetWorkingDirectory(workingFolder)) {
        ReportFailedStart(command);
        return -1;
    }

    // The toolkit's own synchronous wait disables every window and shows the
    // busy cursor at once, which costs short runs more than the program
    // does. This wait blocks the caller just the same, but takes the input
    // away without touching the windows' look and shows the cursor only
    // once the run has lasted long enough to be noticed.
    InputBlock noInput;
    DelayedBusyCursor busy;
    AwaitedProcess process;
    const long pid = wxExecute(argv.data(), wxEXEC_ASYNC | wxEXEC_SHOW_CONSOLE, &process);
    if (!previousFolder.empty())
        wxSetWorkingDirectory(previousFolder);
    if (pid <= 0) {
        ReportFailedStart(command);
        return -1;
    }
    return process.Wait();
}
