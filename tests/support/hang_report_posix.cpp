// Asks gdb, from a thread that sleeps until then, for the stacks of this
// process and of its children.
#include "support/hang_report.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

std::string StackReportCommand(pid_t process, int seconds)
{
    const std::string pid = std::to_string(process);
    // The shell running this is itself a child of the process, so pgrep lists it too and the test
    // against $$ skips it. The zero bytes between arguments in cmdline become spaces.
    return "exec >&2; echo \"--- still running after " + std::to_string(seconds) +
        " s; the stacks of the test and of the programs it started:\"; "
        "for p in " +
        pid + " $(pgrep -P " + pid +
        "); do "
        "[ \"$p\" = $$ ] && continue; "
        "echo \"--- process $p: $(tr '\\0' ' ' < /proc/$p/cmdline)\"; "
        "gdb -p \"$p\" -batch -nx -ex 'thread apply all bt 40' 2>&1 | grep -a -E '^(Thread |#)'; "
        "done";
}

}  // namespace

void ReportStacksIfStillRunningAfter(int seconds)
{
    if (seconds <= 0)
        return;
    const pid_t process = getpid();
    // Detached, so a test that ends in time need not wait out the sleep; both values are copied
    // because this function has returned by then.
    std::thread([process, seconds] {
        std::this_thread::sleep_for(std::chrono::seconds(seconds));
        // Empties the buffered output streams before the shell starts writing the stacks.
        std::fflush(nullptr);
        if (std::system(StackReportCommand(process, seconds).c_str()) != 0)
            std::fputs("--- the stacks could not be written (is gdb installed?)\n", stderr);
    }).detach();
}
