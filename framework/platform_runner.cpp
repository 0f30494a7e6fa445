// Chooses how this port runs the toolset's console programs. The GTK port
// gives every run a terminal window of its own; the others get a console from
// the system with the toolkit's synchronous execution.
#include "framework/program_runner.h"

#ifdef TINTRA_HAVE_VTE_CONSOLE
#include "framework/console_runner_gtk.h"
#endif

ProgramRunner& PlatformProgramRunner()
{
#ifdef TINTRA_HAVE_VTE_CONSOLE
    static ConsoleRunner runner;
#else
    static SynchronousRunner runner;
#endif
    return runner;
}
