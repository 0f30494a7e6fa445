// Starting a program in a new console and waiting for it, with the Windows
// calls themselves. The toolkit's own execution would share the console of a
// program started from one, quotes arguments in a way that loses a trailing
// backslash, and decodes them by the C library's locale rather than the code
// page the records use.
#include "framework/console_runner_msw.h"

#include <string>
#include <vector>

#include <wx/evtloop.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>
// After the toolkit's headers: its wrapper undoes the macros <windows.h>
// defines over the toolkit's names.
#include <wx/msw/wrapwin.h>

#include "framework/delayed_busy_cursor.h"
#include "framework/record_text.h"
#include "framework/windows_command_line.h"

namespace {

// How often the windows are repainted while the program runs.
constexpr DWORD kRepaintMilliseconds = 50;

// Waits in an event loop of its own, so that the windows repaint and timers
// (the delayed busy cursor's) run whether or not a loop is running already.
void WaitRepainting(HANDLE process)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    while (WaitForSingleObject(process, kRepaintMilliseconds) == WAIT_TIMEOUT)
        loop.Yield();
}

}  // namespace

int WindowsConsoleRunner::Run(wxWindow*, const Command& command, const wxString& workingFolder)
{
    // A missing working folder counts: the program would run elsewhere and
    // leave its files there.
    const wxString program = FromRecordText(command.Arguments().front());
    if (!wxFileName::FileExists(program) || !wxFileName::DirExists(workingFolder)) {
        ReportFailedStart(command);
        return -1;
    }

    std::vector<std::wstring> arguments;
    for (const std::string& argument : command.Arguments())
        arguments.push_back(FromRecordText(argument).ToStdWstring());
    std::wstring line = WindowsCommandLine(arguments);
    const std::wstring programPath = program.ToStdWstring();
    const std::wstring folder = workingFolder.ToStdWstring();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The environment is this program's own, as the user's tests set it.
    if (!CreateProcessW(programPath.c_str(), &line[0], nullptr, nullptr, FALSE,
                        CREATE_NEW_CONSOLE | CREATE_DEFAULT_ERROR_MODE, nullptr, folder.c_str(), &startup, &process)) {
        wxLogError("%s", wxSysErrorMsgStr(GetLastError()));
        ReportFailedStart(command);
        return -1;
    }
    CloseHandle(process.hThread);

    DWORD status = 0;
    {
        // A short run shows no busy cursor, as on the other systems.
        wxWindowDisabler disabled;
        DelayedBusyCursor busy;
        WaitRepainting(process.hProcess);
    }
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hProcess);
    // Windows gives a crashed program an NTSTATUS such as 0xC0000005, which
    // as a signed number is negative, so it never counts as success.
    return static_cast<int>(status);
}
