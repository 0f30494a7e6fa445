// Prints the figures the program is held to, as medians over repeated runs,
// each beside its baseline:
//   start-up   the whole program process to its first idle event, against a
//              bare frame of the same toolkit (run alternately);
//   tool run   from the affirmative button to the dialog's end with a
//              program that exits at once, against a bare spawn-and-wait;
//   waiting    the program's own CPU time while a program runs for 2 s.
// Run under a display: xvfb-run -a build/bench/tintra_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "app/app_settings.h"
#include "framework/program_runner.h"
#include "tools/dispcal.h"
#include "workflows/chain.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double MillisecondsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

int SpawnAndWait(const std::vector<std::string>& arguments, const wxString& folder)
{
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    wxExecuteEnv environment;
    environment.cwd = folder;
    wxGetEnvMap(&environment.env);
    return static_cast<int>(wxExecute(argv.data(), wxEXEC_SYNC | wxEXEC_NODISABLE, nullptr, &environment));
}

class Folder {
public:
    Folder()
    {
        m_path = wxFileName::CreateTempFileName("tintrabench");
        wxRemoveFile(m_path);
        wxFileName::Mkdir(m_path);
        AppSettings settings(m_path);
        settings.SetBinFolder(TOOLSIM_BIN_DIR);
        settings.Save();
    }
    ~Folder() { wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE); }
    const wxString& Path() const { return m_path; }

private:
    wxString m_path;
};

void StartUp(int runs)
{
    Folder folder;
    std::vector<double> program, bare;
    for (int i = 0; i < runs; ++i) {
        program.push_back(MillisecondsOf([&] { SpawnAndWait({STARTUP_TINTRACMS}, folder.Path()); }));
        bare.push_back(MillisecondsOf([&] { SpawnAndWait({STARTUP_BARE}, folder.Path()); }));
    }
    const double ratio = Median(program) / Median(bare);
    std::printf("start-up      program %7.1f ms   bare frame %7.1f ms   ratio %.3f (goal <= 1.10)\n", Median(program),
                Median(bare), ratio);
}

// Presses "Ok" in a real modal showing and times it to the dialog's end.
double TimedOk(const wxString& folder, const wxString& bin)
{
    dispcal dialog(nullptr, &folder, &bin, 1, 0);
    Clock::time_point pressed;
    dialog.CallAfter([&] {
        pressed = Clock::now();
        wxCommandEvent click(wxEVT_BUTTON, kNextCode);
        click.SetEventObject(dialog.NextButton());
        dialog.NextButton()->ProcessWindowEvent(click);
    });
    dialog.ShowModal();
    return std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
}

void ToolRun(int runs, ProgramRunner& runner, const char* name, double goalMs)
{
    Folder folder;
    const wxString bin = TOOLSIM_BIN_DIR;
    ProgramRunner* previous = ReplaceProgramRunner(&runner);
    const std::vector<std::string> bare =
        dispcal::CommandFor(dispcal::Defaults(), wxFileName(bin, "dispcal").GetFullPath().utf8_string()).Arguments();
    std::vector<double> viaDialog, spawn;
    for (int i = 0; i < runs; ++i) {
        viaDialog.push_back(TimedOk(folder.Path(), bin));
        spawn.push_back(MillisecondsOf([&] { SpawnAndWait(bare, folder.Path()); }));
    }
    ReplaceProgramRunner(previous);
    std::printf("tool run (%s) Ok to end %7.2f ms   bare spawn %7.2f ms   extra %.2f ms (goal <= %.0f ms)\n", name,
                Median(viaDialog), Median(spawn), Median(viaDialog) - Median(spawn), goalMs);
}

void Waiting(ProgramRunner& runner, const char* name)
{
    Folder folder;
    const wxString bin = TOOLSIM_BIN_DIR;
    ProgramRunner* previous = ReplaceProgramRunner(&runner);
    wxSetEnv("TOOLSIM_SLEEP_MS", "2000");
    dispcal dialog(nullptr, &folder.Path(), &bin, 1, 0);
    const std::clock_t cpuBefore = std::clock();
    const double wall = MillisecondsOf([&] { dialog.Perform(kNextCode); });
    const double cpu = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    wxUnsetEnv("TOOLSIM_SLEEP_MS");
    ReplaceProgramRunner(previous);
    std::printf("waiting (%s)  own CPU %6.1f ms over %6.0f ms   %.2f%% (goal < 2%%)\n", name, cpu, wall,
                100.0 * cpu / wall);
}

class BenchApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    int runs = argc > 1 ? std::atoi(argv[1]) : 20;
    if (runs < 1)
        runs = 20;
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit: run under a display (xvfb-run -a ...)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    std::printf("medians over %d runs each\n", runs);
    StartUp(runs);
    SynchronousRunner synchronous;
    ToolRun(runs, synchronous, "synchronous", 5);
    Waiting(synchronous, "synchronous");
    if (&PlatformProgramRunner() != static_cast<ProgramRunner*>(nullptr) &&
        dynamic_cast<SynchronousRunner*>(&PlatformProgramRunner()) == nullptr) {
        ToolRun(runs, PlatformProgramRunner(), "console", 50);
        Waiting(PlatformProgramRunner(), "console");
    }
    wxEntryCleanup();
    return 0;
}
