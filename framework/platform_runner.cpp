// Chooses how this port runs the toolset's console programs. The GTK port
// gives every run a terminal window of its own, the Windows port a console
// window of the system's; the others get a console from the system with the
// toolkit's synchronous execution.
#include "framework/program_runner.h"

#if defined(TINTRA_HAVE_VTE_CONSOLE)
#include "framework/console_runner_gtk.h"
#elif defined(__WINDOWS__)
#include "framework/console_runner_msw.h"
#endif

ProgramRunner& PlatformProgramRunner()
{
#if defined(TINTRA_HAVE_VTE_CONSOLE)
    static ConsoleRunner runner;
#elif defined(__WINDOWS__)
    static WindowsConsoleRunner runner;
#else
    static SynchronousRunner runner;
#endif
    return runner;
}
