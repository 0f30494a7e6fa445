// How the synchronous runner starts a program. Between fork and exec the
// child of a process with other threads may not allocate: a lock of the
// allocator that another thread held at the fork is never released there,
// and the run then waits for ever. This test program replaces the global
// allocation functions so that an allocation in such a child ends it at once
// with an exit code of its own.
#include <atomic>
#include <cstdlib>
#include <new>

#include <pthread.h>
#include <unistd.h>

#include <wx/filename.h>
#include <wx/utils.h>

#include "framework/program_runner.h"
#include "support/gui_fixture.h"

namespace {

constexpr int kAllocatedInTheChild = 86;

std::atomic<bool> g_watchingForks{false};
bool g_inAWatchedChild = false;

void* Allocate(std::size_t size)
{
    if (g_inAWatchedChild)
        _exit(kAllocatedInTheChild);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Watches the forks made while it lives.
class ForkWatch {
public:
    ForkWatch()
    {
        static const bool registered =
            pthread_atfork(nullptr, nullptr, [] { g_inAWatchedChild = g_watchingForks.load(); }) == 0;
        EXPECT_TRUE(registered);
        g_watchingForks = true;
    }
    ~ForkWatch() { g_watchingForks = false; }
};

}  // namespace

void* operator new(std::size_t size)
{
    return Allocate(size);
}
void* operator new[](std::size_t size)
{
    return Allocate(size);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

struct RunStartTest : GuiTest {
    int Run(const Command& command, const wxString& in)
    {
        ForkWatch watch;
        SynchronousRunner runner;
        return runner.Run(nullptr, command, in);
    }
};

}  // namespace

TEST_F(RunStartTest, TheChildBecomesTheProgramWithoutAllocatingAndRunsInTheWorkingFolder)
{
    // Started from elsewhere, as the bench and a chain's later steps may be.
    const wxString elsewhere = wxFileName::GetTempDir();
    wxSetWorkingDirectory(elsewhere);
    EXPECT_EQ(Run(SimulatorCommand("dispcal"), workingFolder), 0)
        << kAllocatedInTheChild << " means the child allocated";
    EXPECT_TRUE(folder.Has("toolsim.log")) << "the program ran in the working folder";
    EXPECT_EQ(wxGetCwd(), elsewhere) << "this process's folder is given back";
}

TEST_F(RunStartTest, TheProgramInheritsTheEnvironment)
{
    wxSetEnv("TOOLSIM_EXIT", "3");
    EXPECT_EQ(Run(SimulatorCommand("dispcal"), workingFolder), 3);
}

TEST_F(RunStartTest, AMissingWorkingFolderIsAFailedStartAndRunsNothing)
{
    const wxString missing = folder.File("no such folder");
    EXPECT_EQ(Run(SimulatorCommand("dispcal"), missing), -1);
    const std::vector<wxString> messages = TakeLoggedMessages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(),
              "Execution of command '" + wxString::FromUTF8(SimulatorCommand("dispcal").DisplayText()) + "' failed");
    EXPECT_FALSE(folder.Has("toolsim.log"));
    EXPECT_EQ(wxGetCwd(), workingFolder);
}
