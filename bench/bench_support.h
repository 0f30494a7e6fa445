#pragma once

// What the benchmarks share: medians, timing, the run count from the command
// line, starting the toolkit without a main window, and a scratch folder.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <malloc.h>
#include <unistd.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

inline double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The first argument, when it is a positive number; the fallback otherwise.
inline int RunsFromArguments(int argc, char** argv, int fallback)
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 0;
    return runs > 0 ? runs : fallback;
}

// This process's resident memory in kilobytes. With handBack, freed heap
// goes back to the system first, so that only what is still held counts.
inline double ResidentKilobytes(bool handBack)
{
    if (handBack)
        malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / 1024.0;
}

// The environment variable that asks a start-up program to write its
// resident memory, at the moment it is timed to, into the file it names.
constexpr const char* kResidentFileVariable = "TINTRA_BENCH_RESIDENT_FILE";

inline void WriteResidentIfAsked()
{
    if (const char* path = std::getenv(kResidentFileVariable))
        std::ofstream(path) << ResidentKilobytes(false);
}

// An application object with nothing to set up: the benchmark makes the
// windows it measures.
class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Starts the toolkit and the application object's OnInit, with no main
// loop: the benchmark drives the windows itself. Says why when there is no
// display to start on.
inline bool StartToolkit(int& argc, char** argv)
{
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit: run under a display (xvfb-run -a ...)\n");
        return false;
    }
    wxTheApp->CallOnInit();
    return true;
}

// A new empty folder in the temporary folder, removed with all it holds.
class ScratchFolder {
public:
    explicit ScratchFolder(const char* prefix)
    {
        m_path = wxFileName::CreateTempFileName(prefix);
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path);
    }
    ~ScratchFolder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

}  // namespace bench
