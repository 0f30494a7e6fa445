// POSIX part of the simulator (Linux, macOS): the log append and the key
// prompt on the controlling terminal.
#include "toolsim_platform.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

int ttyFd = -1;
termios savedMode;
volatile sig_atomic_t modeSaved = 0;

const int fatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};
struct sigaction oldActions[sizeof fatalSignals / sizeof fatalSignals[0]];

void restoreTerminal()
{
    if (modeSaved)
        tcsetattr(ttyFd, TCSANOW, &savedMode);
}

// Being stopped mid-prompt must not leave the user's terminal without echo.
void onFatalSignal(int sig)
{
    restoreTerminal();
    signal(sig, SIG_DFL);
    raise(sig);
}

void catchFatalSignals(bool on)
{
    for (size_t i = 0; i < sizeof fatalSignals / sizeof fatalSignals[0]; ++i) {
        if (!on) {
            sigaction(fatalSignals[i], &oldActions[i], nullptr);
            continue;
        }
        sigaction(fatalSignals[i], nullptr, &oldActions[i]);
        if (oldActions[i].sa_handler == SIG_IGN)
            continue;  // keep nohup and the like
        struct sigaction sa {};
        sa.sa_handler = onFatalSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(fatalSignals[i], &sa, nullptr);
    }
}

}  // namespace

bool toolsim::appendWhole(const std::string& path, const std::string& data, std::string& error)
{
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const ssize_t n = write(fd, data.data(), data.size());
    const bool ok = n == static_cast<ssize_t>(data.size());
    if (!ok)
        error = n < 0 ? std::strerror(errno) : "short write";
    close(fd);
    return ok;
}

bool toolsim::promptKey(const std::string& prompt, char& key, std::string& error)
{
    ttyFd = open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (ttyFd < 0) {
        error = std::string("cannot open /dev/tty: ") + std::strerror(errno);
        return false;
    }
    if (tcgetattr(ttyFd, &savedMode) == 0) {
        // Switch before printing the prompt, so a key sent as soon as the
        // prompt shows is neither echoed nor held back waiting for Enter.
        catchFatalSignals(true);
        modeSaved = 1;
        termios mode = savedMode;
        mode.c_lflag &= ~(ICANON | ECHO);
        mode.c_cc[VMIN] = 1;
        mode.c_cc[VTIME] = 0;
        tcsetattr(ttyFd, TCSANOW, &mode);
    }
    std::fputs(prompt.c_str(), stdout);
    std::fflush(stdout);

    ssize_t n;
    do
        n = read(ttyFd, &key, 1);
    while (n < 0 && errno == EINTR);
    if (n < 0)
        error = std::string("cannot read /dev/tty: ") + std::strerror(errno);
    if (n == 0)
        error = "terminal closed";

    if (modeSaved) {
        restoreTerminal();
        modeSaved = 0;
        catchFatalSignals(false);
    }
    close(ttyFd);
    ttyFd = -1;
    return n == 1;
}
