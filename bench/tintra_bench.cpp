// Prints the figures the program is held to, as one table of medians over
// repeated runs, each beside its baseline (measured alternately in the same
// run, so that the machine's load falls on both alike):
//   start-up   the whole program process to its first idle event, against a
//              bare frame of the same toolkit;
//   dialogs    every dialog of the "Tintra" menu built, shown to its first
//              idle event and destroyed, against a bare property-grid dialog
//              with the same rows built by the same grid engine; the
//              Logo/X-Rite window, target selection, Settings, About and
//              the profile window (opened on sRGB) the same way, each
//              against a window of the same toolkit controls with the same
//              texts and nothing behind them (bench/bare_windows.h);
//   tool run   from the affirmative button to the dialog's end with a
//              program that exits at once, the main window open, against a
//              bare spawn-and-wait;
//   waiting    the program's own CPU time per second while a quiet program
//              runs (a 3 s run against a 1 s run), and over the whole run;
//   memory     resident memory at the first idle event against a bare
//              frame's, and what every tool dialog, and the profile window
//              on a real profile, opened and closed 50 times after a first
//              round leave behind.
// Run under a display: xvfb-run -a build/bench/tintra_bench [runs [group...]]
// where a group (startup, dialogs, toolrun, waiting, memory) measures only
// that.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/About.h"
#include "app/Settings.h"
#include "app/TintraCMS.h"
#include "app/app_settings.h"
#include "app/app_start.h"
#include "app/profile_info/profile_reader.h"
#include "app/profile_info/profile_window.h"
#include "app/profile_info/scene_font.h"
#include "app/single_tool.h"
#include "bench/bare_windows.h"
#include "bench/bench_support.h"
#include "framework/program_runner.h"
#include "framework/tool_dialog.h"
#include "support/icc_samples.h"
#include "tools/dispcal.h"
#include "tools/logo2cgats.h"
#include "workflows/TargetSelect.h"
#include "workflows/chain.h"

namespace {

using bench::Clock;
using bench::Median;

double MillisecondsOf(const std::function<void()>& work)
{
    const auto start = Clock::now();
    work();
    return bench::MillisecondsSince(start);
}

// One line of the table.
struct Figure {
    std::string name;
    std::string measured;
    std::string baseline;
    std::string comparison;  // a ratio or a difference
    std::string goal;
    bool met;
    bool hasGoal = true;  // a figure shown for context only
};

std::vector<Figure> g_figures;

std::string Fmt(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

void AddRatio(const std::string& name, double measured, double baseline, double goal, const char* unit = "%.1f ms")
{
    const double ratio = measured / baseline;
    g_figures.push_back({name, Fmt(unit, measured), Fmt(unit, baseline), Fmt("ratio %.2f", ratio),
                         Fmt("ratio <= %.2f", goal), ratio <= goal});
}

// A ratio shown for context only, beside the figure it explains.
void AddContextRatio(const std::string& name, double measured, double baseline, const char* unit = "%.1f ms")
{
    g_figures.push_back(
        {name, Fmt(unit, measured), Fmt(unit, baseline), Fmt("ratio %.2f", measured / baseline), "none", false, false});
}

void PrintTable(int runs)
{
    const char* const headings[] = {"figure", "measured", "baseline", "ratio or difference", "goal", "met"};
    std::size_t widths[6];
    for (int c = 0; c < 6; ++c)
        widths[c] = std::string(headings[c]).size();
    const auto cells = [](const Figure& f) {
        return std::vector<std::string>{f.name,       f.measured, f.baseline,
                                        f.comparison, f.goal,     !f.hasGoal ? "-" : f.met ? "yes" : "NO"};
    };
    for (const Figure& f : g_figures) {
        const std::vector<std::string> row = cells(f);
        for (int c = 0; c < 6; ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    const auto print = [&](const std::vector<std::string>& row) {
        for (int c = 0; c < 6; ++c)
            std::printf(c == 0 ? "%-*s" : "  %-*s", int(widths[c]), row[c].c_str());
        std::printf("\n");
    };
    std::printf("medians over %d runs each\n", runs);
    print({headings, headings + 6});
    print({std::string(widths[0], '-'), std::string(widths[1], '-'), std::string(widths[2], '-'),
           std::string(widths[3], '-'), std::string(widths[4], '-'), std::string(widths[5], '-')});
    for (const Figure& f : g_figures)
        print(cells(f));
}

// Starts the program and waits; by default as a bare spawn, with no window
// disabled. The program inherits its folder and environment from this
// process, as the runner's do: the toolkit would set them in the forked
// child, where an allocation can wait for ever on another thread's lock.
int SpawnAndWait(const std::vector<std::string>& arguments, const wxString& folder,
                 int flags = wxEXEC_SYNC | wxEXEC_NODISABLE)
{
    std::vector<const char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    const wxString previousFolder = wxGetCwd();
    wxString previousConfig;
    const bool hadConfig = wxGetEnv("XDG_CONFIG_HOME", &previousConfig);
    wxSetWorkingDirectory(folder);
    // The program remembers its working folder: in the scratch folder, not
    // in the list of the user who runs the benchmark.
    wxSetEnv("XDG_CONFIG_HOME", wxFileName(folder, ".config").GetFullPath());
    const int status = static_cast<int>(wxExecute(argv.data(), flags));
    if (hadConfig)
        wxSetEnv("XDG_CONFIG_HOME", previousConfig);
    else
        wxUnsetEnv("XDG_CONFIG_HOME");
    wxSetWorkingDirectory(previousFolder);
    return status;
}

// A working folder whose settings name the toolset simulator.
class Folder : public bench::ScratchFolder {
public:
    Folder() : ScratchFolder("tintrabench")
    {
        AppSettings settings(Path());
        settings.SetBinFolder(TOOLSIM_BIN_DIR);
        settings.Save();
    }
};

// The bare frames the program's start-up is set beside, for context: what
// text, the main window's controls, and then the program's libraries cost
// a bare frame.
struct StartupContext {
    const char* figure;
    std::vector<std::string> program;
};
const StartupContext kStartupContexts[] = {
    {"  a bare frame with one line of text (vs bare frame)", {STARTUP_BARE, "text"}},
    {"  a bare frame with the main window's controls (vs bare frame)", {STARTUP_BARE, "controls"}},
    {"  the same, linked with the program's libraries (vs bare frame)", {STARTUP_BARE_LINKED, "controls"}},
};

// The median of each measurement, the measurements taken in turns.
std::vector<double> MediansInTurns(int runs, const std::vector<std::function<double()>>& measurements)
{
    std::vector<std::vector<double>> figures(measurements.size());
    for (int i = 0; i < runs; ++i)
        for (std::size_t m = 0; m < measurements.size(); ++m)
            figures[m].push_back(measurements[m]());
    std::vector<double> medians;
    for (const std::vector<double>& f : figures)
        medians.push_back(Median(f));
    return medians;
}

// The measure of the program, of the bare frame, then of each context
// program.
std::vector<std::function<double()>>
OfEachStartupProgram(const std::function<double(const std::vector<std::string>&)>& measure)
{
    std::vector<std::vector<std::string>> programs{{STARTUP_TINTRACMS}, {STARTUP_BARE}};
    for (const StartupContext& context : kStartupContexts)
        programs.push_back(context.program);
    std::vector<std::function<double()>> measurements;
    for (const std::vector<std::string>& program : programs)
        measurements.push_back([measure, program] { return measure(program); });
    return measurements;
}

void AddStartupContextRows(const std::vector<double>& medians, const char* unit)
{
    for (std::size_t c = 0; c < std::size(kStartupContexts); ++c)
        AddContextRatio(kStartupContexts[c].figure, medians[c + 2], medians[1], unit);
}

void StartUp(int runs)
{
    Folder folder;
    const std::vector<double> medians =
        MediansInTurns(runs, OfEachStartupProgram([&](const auto& program) {
                           return MillisecondsOf([&] { SpawnAndWait(program, folder.Path()); });
                       }));
    AddRatio("start-up to first idle (vs bare frame)", medians[0], medians[1], 1.10);
    AddStartupContextRows(medians, "%.1f ms");
}

// Shows the dialog modally until its first idle event.
void ShowToFirstIdle(wxDialog& dialog)
{
    dialog.Bind(wxEVT_IDLE, [&dialog](wxIdleEvent&) {
        if (dialog.IsModal())
            dialog.EndModal(wxID_CANCEL);
    });
    dialog.CentreOnParent(wxBOTH);
    dialog.ShowModal();
}

// Shows the frame in an event loop of its own until its first idle event,
// as a modal dialog's loop runs, then destroys it.
void ShowToFirstIdleAndDestroy(wxFrame& frame)
{
    wxGUIEventLoop loop;
    frame.Bind(wxEVT_IDLE, [&loop](wxIdleEvent&) {
        if (loop.IsRunning())
            loop.Exit();
    });
    frame.CentreOnParent(wxBOTH);
    frame.Show();
    loop.Run();
    frame.Destroy();
    wxTheApp->ProcessIdle();  // a frame is deleted once the loop is idle
}

// A window built, shown to its first idle event and destroyed, alternately
// with its baseline, as one row of the table.
using DialogMaker = std::function<std::unique_ptr<wxDialog>()>;
using FrameMaker = std::function<wxFrame*()>;

double DialogMilliseconds(const DialogMaker& make)
{
    return MillisecondsOf([&] {
        std::unique_ptr<wxDialog> dialog = make();
        ShowToFirstIdle(*dialog);
    });
}

double FrameMilliseconds(const FrameMaker& make)
{
    return MillisecondsOf([&] { ShowToFirstIdleAndDestroy(*make()); });
}

void AddWindowRow(const std::string& name, int runs, const std::function<double()>& timeOurs,
                  const std::function<double()>& timeBare)
{
    const std::vector<double> medians = MediansInTurns(runs, {timeOurs, timeBare});
    AddRatio(name, medians[0], medians[1], 1.3);
}

void AddDialogRow(const std::string& name, int runs, const DialogMaker& ours, const DialogMaker& bare)
{
    AddWindowRow(
        name, runs, [&] { return DialogMilliseconds(ours); }, [&] { return DialogMilliseconds(bare); });
}

// What part of a dialog costs, for context.
void AddContextDialogRow(const std::string& name, int runs, const DialogMaker& ours, const DialogMaker& bare)
{
    const std::vector<double> medians =
        MediansInTurns(runs, {[&] { return DialogMilliseconds(ours); }, [&] { return DialogMilliseconds(bare); }});
    AddContextRatio(name, medians[0], medians[1]);
}

// The Logo/X-Rite window, against the same toolkit controls with nothing
// behind them, their labels copied from a first opening.
void ConverterRow(int runs, const wxString& folder, const wxString& bin, int menuId)
{
    std::unique_ptr<wxDialog> first = MakeSingleTool(menuId, nullptr, folder, bin);
    const auto* converter = dynamic_cast<const logo2cgats*>(first.get());
    if (!converter)
        return;
    // The command preview may be a text control of the toolkit's: it is not
    // one of the labels.
    bench::BareConverterParts parts{bench::LabelsOf<wxCheckBox>(*first),
                                    bench::LabelsOf<wxStaticText>(*first, converter->Preview()),
                                    converter->Picker(0)->GetSize()};
    const std::string title = first->GetTitle().utf8_string();
    first.reset();
    AddDialogRow(
        "dialog \"" + title + "\" (vs bare dialog of the same controls)", runs,
        [&] { return MakeSingleTool(menuId, nullptr, folder, bin); },
        [&] { return bench::BareConverterDialog(parts); });
}

// What a bare dialog copies from a tool dialog's first opening.
struct ToolSample {
    wxString title;
    GridLayout layout;
    SettingsRecord record;
    wxString command;
    wxBitmap docPicture;
};

// Nothing for the Logo/X-Rite converter, which has no grid.
std::optional<ToolSample> SampleOf(int menuId, const wxString& folder, const wxString& bin)
{
    const std::unique_ptr<wxDialog> first = MakeSingleTool(menuId, nullptr, folder, bin);
    const auto* tool = dynamic_cast<const ToolDialog*>(first.get());
    if (!tool)
        return std::nullopt;
    return ToolSample{first->GetTitle(), tool->Binding().Layout(), tool->Record(), tool->Preview()->Text(),
                      tool->DocToggleButton()->GetBitmap()};
}

void ToolDialogs(int runs, const wxString& folder)
{
    const wxString bin = TOOLSIM_BIN_DIR;
    std::vector<std::pair<int, std::optional<ToolSample>>> samples;
    std::size_t smallest = SIZE_MAX, largest = 0;
    for (int menuId : SingleToolMenuIds()) {
        samples.emplace_back(menuId, SampleOf(menuId, folder, bin));
        if (const std::optional<ToolSample>& tool = samples.back().second) {
            smallest = std::min(smallest, tool->layout.size());
            largest = std::max(largest, tool->layout.size());
        }
    }
    for (const auto& [menuId, tool] : samples) {
        if (!tool) {
            ConverterRow(runs, folder, bin, menuId);
            continue;
        }
        AddDialogRow(
            "dialog \"" + tool->title.utf8_string() + "\" (" + std::to_string(tool->layout.size()) +
                " rows, vs bare grid)",
            runs, [&] { return MakeSingleTool(menuId, nullptr, folder, bin); },
            [&] { return bench::BareGridDialog(tool->layout, tool->record); });
        // The grids of fewest and most rows: what the controls every tool
        // dialog must show cost on their own.
        if (tool->layout.size() == smallest || tool->layout.size() == largest)
            AddContextDialogRow(
                "  the same bare grid with a selected row, the buttons and a label of the command (vs bare grid)", runs,
                [&] {
                    return bench::BareGridWithToolControls(tool->layout, tool->record, tool->command, tool->docPicture);
                },
                [&] { return bench::BareGridDialog(tool->layout, tool->record); });
    }
}

void TargetSelection(int runs)
{
    const auto make = [] {
        return std::make_unique<TargetSelect>(nullptr, TargetSelect::kDialogId, TargetSelect::kTitle);
    };
    const std::vector<wxString> labels = bench::LabelsOf<wxButton>(*make());
    AddDialogRow(std::string("dialog \"") + TargetSelect::kTitle + "\" (vs bare dialog of the same 4 buttons)", runs,
                 make, [&] { return bench::BareButtonColumn(labels); });
}

// Settings as the main window opens it, on the simulator's bin folder.
void SettingsDialog(int runs)
{
    const wxString bin = TOOLSIM_BIN_DIR;
    const auto make = [&] {
        auto dialog = std::make_unique<Settings>(bin, nullptr, wxID_ANY, "Settings");
        dialog->SetManualFolder(wxEmptyString);
        return dialog;
    };
    std::vector<wxString> lines;
    wxSize clientSize;
    {
        const std::unique_ptr<Settings> first = make();
        lines = {first->Toolset().ProgramsLine()->GetLabel(), first->Toolset().ManualLine()->GetLabel()};
        clientSize = first->GetClientSize();
    }
    AddDialogRow("dialog \"Settings\" (vs bare dialog of the same controls)", runs, make,
                 [&] { return bench::BareSettingsDialog(bin, lines, clientSize); });
}

void AboutDialog(int runs)
{
    const auto make = [] {
        return std::make_unique<About>(nullptr, wxID_ANY, "About Tintra CMS GUI", wxDefaultPosition, wxSize(400, 300));
    };
    std::vector<wxString> texts;
    wxBitmap picture;
    wxSize pictureSize;
    {
        const std::unique_ptr<About> first = make();
        texts = bench::LabelsOf<wxStaticText>(*first);
        for (const wxWindow* child : first->GetChildren())
            for (const wxWindow* inBox : child->GetChildren())
                if (const auto* shown = dynamic_cast<const wxStaticBitmap*>(inBox)) {
                    picture = shown->GetBitmap();
                    pictureSize = shown->GetSize();
                }
    }
    AddDialogRow("dialog \"About\" (vs bare dialog of the same controls)", runs, make,
                 [&] { return bench::BareAboutDialog(picture, pictureSize, texts); });
}

// A sample profile written into the folder: the window is timed on a real one.
wxString WriteSrgbProfile(const wxString& folder)
{
    const wxString profile = wxFileName(folder, "srgb.icc").GetFullPath();
    const IccSamples::Bytes bytes = IccSamples::Srgb();
    wxFFile file(profile, "wb");
    file.Write(bytes.data(), bytes.size());
    return profile;
}

// The profile window opened on sRGB as the "Iccdump" item opens it, against
// a frame of the same toolkit controls holding the same text; and, for
// context, that frame with the window's two pictures drawn in it.
void ProfileWindow(int runs, const wxString& folder)
{
    const wxString profile = WriteSrgbProfile(folder);
    const auto make = [&] {
        auto* window = new ProfileInfoWindow(nullptr, folder);
        window->OpenProfile(profile, ProfileInfoWindow::kProfile);
        return window;
    };
    bench::BareProfileFrameParts parts;
    {
        ProfileInfoWindow* first = make();
        parts = {bench::LabelsOf<wxButton>(*first),
                 first->Diagram()->GetMinSize(),
                 first->Curves()->GetMinSize(),
                 first->InfoText(ProfileInfoWindow::kProfile)->GetMinSize(),
                 first->InfoText(ProfileInfoWindow::kProfile)->GetValue(),
                 {},
                 {}};
        delete first;
    }
    const std::optional<ProfileInfo> info = ReadProfileFile(profile).info;
    const std::vector<const ProfileInfo*> shown{&*info};
    bench::BareProfileFrameParts withPictures = parts;
    withPictures.diagramPicture = [&, measure = ToolkitTextMeasure()](double w, double h) {
        return ChromaticityScene(shown, w, h, measure);
    };
    withPictures.curvesPicture = [&, measure = ToolkitTextMeasure()](double w, double h) {
        return CurvesScene(shown, w, h, measure);
    };

    std::vector<double> ours, bare, bareWithPictures;
    for (int i = 0; i < runs; ++i) {
        ours.push_back(FrameMilliseconds(make));
        bare.push_back(FrameMilliseconds([&] { return bench::BareProfileFrame(parts); }));
        bareWithPictures.push_back(FrameMilliseconds([&] { return bench::BareProfileFrame(withPictures); }));
    }
    AddRatio("window \"Profile Information\" on sRGB (vs bare frame of the same controls)", Median(ours), Median(bare),
             1.3);
    AddContextRatio("  the bare frame with the window's two pictures drawn in it (vs bare frame)",
                    Median(bareWithPictures), Median(bare));
}

void Dialogs(int runs)
{
    Folder folder;
    ToolDialogs(runs, folder.Path());
    TargetSelection(runs);
    SettingsDialog(runs);
    AboutDialog(runs);
    ProfileWindow(runs, folder.Path());
}

// The toolkit's own synchronous wait, as runs waited before: every window
// disabled and the busy cursor shown at once. For comparison only.
class ToolkitWaitRunner : public ProgramRunner {
public:
    int Run(wxWindow*, const Command& command, const wxString& workingFolder) override
    {
        wxBusyCursor busy;
        return SpawnAndWait(command.Arguments(), workingFolder, wxEXEC_SYNC);
    }
};

// Presses "Ok" in a real modal showing over the main window, as a user
// does, and times it to the dialog's end.
double TimedOk(const wxString& folder, const wxString& bin)
{
    dispcal dialog(wxTheApp->GetTopWindow(), &folder, &bin, 1, 0);
    Clock::time_point pressed;
    bool shown = false;
    // Pressed once the dialog is idle and drawn, as a user sees it before
    // pressing: its first paint is not part of the run.
    dialog.Bind(wxEVT_IDLE, [&](wxIdleEvent&) {
        if (shown)
            return;
        shown = true;
        dialog.Update();
        dialog.CallAfter([&] {
            pressed = Clock::now();
            wxCommandEvent click(wxEVT_BUTTON, kNextCode);
            click.SetEventObject(dialog.NextButton());
            dialog.NextButton()->ProcessWindowEvent(click);
        });
    });
    dialog.ShowModal();
    return bench::MillisecondsSince(pressed);
}

void ToolRun(int runs, ProgramRunner& runner, const std::string& name, double goalMs)
{
    Folder folder;
    const wxString bin = TOOLSIM_BIN_DIR;
    ProgramRunner* previous = ReplaceProgramRunner(&runner);
    const std::vector<std::string> bare =
        dispcal::CommandFor(dispcal::Defaults(), wxFileName(bin, "dispcal").GetFullPath().utf8_string()).Arguments();
    // The main window is there, as it is whenever a user runs a tool.
    wxSetWorkingDirectory(folder.Path());
    TintraCMS* mainWindow = CreateMainWindow();
    std::vector<double> viaDialog, spawn;
    for (int i = 0; i < runs; ++i) {
        viaDialog.push_back(TimedOk(folder.Path(), bin));
        spawn.push_back(MillisecondsOf([&] { SpawnAndWait(bare, folder.Path()); }));
    }
    mainWindow->Destroy();
    wxTheApp->ProcessPendingEvents();
    ReplaceProgramRunner(previous);
    const double extra = Median(viaDialog) - Median(spawn);
    g_figures.push_back({"tool run, Ok to end (" + name + ", vs bare spawn)", Fmt("%.2f ms", Median(viaDialog)),
                         Fmt("%.2f ms", Median(spawn)), Fmt("%+.2f ms", extra), Fmt("<= %+.0f ms", goalMs),
                         extra <= goalMs});
}

// The program's own CPU and the wall time of one run of a program that
// sleeps for the given time and prints little.
struct RunCost {
    double cpuMs;
    double wallMs;
};

RunCost QuietRun(dispcal& dialog, const char* sleepMs)
{
    wxSetEnv("TOOLSIM_SLEEP_MS", sleepMs);
    const std::clock_t cpuBefore = std::clock();
    const double wall = MillisecondsOf([&] { dialog.Perform(kNextCode); });
    const double cpu = 1000.0 * double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    wxUnsetEnv("TOOLSIM_SLEEP_MS");
    return {cpu, wall};
}

void Waiting(ProgramRunner& runner, const std::string& name, double goalPercent, int repeats)
{
    Folder folder;
    const wxString bin = TOOLSIM_BIN_DIR;
    ProgramRunner* previous = ReplaceProgramRunner(&runner);
    dispcal dialog(nullptr, &folder.Path(), &bin, 1, 0);
    // A first short run loads what the runner loads once per process (the
    // terminal library), which is start-up cost, not waiting.
    dialog.Perform(kNextCode);
    // A 1 s and a 3 s run both open, draw and close the same window; what
    // the longer one adds is the cost of the 2 s of waiting alone.
    std::vector<double> shortCpu, longCpu, longWall, waited;
    for (int i = 0; i < repeats; ++i) {
        const RunCost shortRun = QuietRun(dialog, "1000");
        const RunCost longRun = QuietRun(dialog, "3000");
        shortCpu.push_back(shortRun.cpuMs);
        longCpu.push_back(longRun.cpuMs);
        longWall.push_back(longRun.wallMs);
        waited.push_back(longRun.wallMs - shortRun.wallMs);
    }
    ReplaceProgramRunner(previous);
    const double percent = 100.0 * (Median(longCpu) - Median(shortCpu)) / Median(waited);
    g_figures.push_back({"waiting, own CPU per second of a quiet run (" + name + ", 3 s run vs 1 s run)",
                         Fmt("%.1f ms CPU", Median(longCpu)), Fmt("%.1f ms CPU", Median(shortCpu)),
                         Fmt("%.2f %%", percent), Fmt("<= %.1f %%", goalPercent), percent <= goalPercent});
    const double whole = 100.0 * Median(longCpu) / Median(longWall);
    g_figures.push_back({"  the whole 3 s run, opening and closing included (" + name + ")",
                         Fmt("%.1f ms CPU", Median(longCpu)), Fmt("%.0f ms wall", Median(longWall)),
                         Fmt("%.2f %%", whole), "none", false, false});
}

// Resident memory at the first idle event of a start-up program.
double ResidentAtStart(const std::vector<std::string>& program, const wxString& folder)
{
    const wxString file = wxFileName(folder, "resident").GetFullPath();
    wxSetEnv(bench::kResidentFileVariable, file);
    SpawnAndWait(program, folder);
    wxUnsetEnv(bench::kResidentFileVariable);
    double kilobytes = 0;
    std::ifstream(file.fn_str()) >> kilobytes;
    return kilobytes;
}

// What the rounds leave behind in resident memory, after a first round that
// loads and caches what stays for the process's life.
void AddGrowthOverRounds(const std::string& name, int rounds, const std::function<void()>& round)
{
    constexpr double goalKilobytes = 512;
    round();
    const double before = bench::ResidentKilobytes(true);
    for (int i = 0; i < rounds; ++i)
        round();
    const double after = bench::ResidentKilobytes(true);
    const double growth = after - before;
    g_figures.push_back({name, Fmt("%.0f KB", after), Fmt("%.0f KB", before), Fmt("%+.0f KB", growth),
                         Fmt("<= %+.0f KB", goalKilobytes), growth <= goalKilobytes});
}

void Memory(int runs, int rounds)
{
    Folder folder;
    const std::vector<double> medians = MediansInTurns(
        runs, OfEachStartupProgram([&](const auto& program) { return ResidentAtStart(program, folder.Path()); }));
    AddRatio("resident memory at first idle (vs bare frame)", medians[0], medians[1], 1.15, "%.0f KB");
    AddStartupContextRows(medians, "%.0f KB");

    // Every dialog of the "Tintra" menu, the Logo/X-Rite window included.
    const wxString bin = TOOLSIM_BIN_DIR;
    const auto everyDialog = [&] {
        for (int menuId : SingleToolMenuIds()) {
            std::unique_ptr<wxDialog> dialog = MakeSingleTool(menuId, nullptr, folder.Path(), bin);
            ShowToFirstIdle(*dialog);
        }
    };
    AddGrowthOverRounds("resident growth, every tool dialog opened and closed " + std::to_string(rounds) +
                            " times (vs after a first round)",
                        rounds, everyDialog);

    const wxString profile = WriteSrgbProfile(folder.Path());
    const auto profileWindow = [&] {
        auto* window = new ProfileInfoWindow(nullptr, folder.Path());
        bool painted = false;
        window->SetDiagramPaintedHook([&] { painted = true; });
        window->OpenProfile(profile, ProfileInfoWindow::kProfile);
        window->Show();
        const auto start = Clock::now();
        while (!painted && bench::MillisecondsSince(start) < 5000)
            wxTheApp->Yield(true);
        window->Destroy();
        wxTheApp->Yield(true);  // a frame is deleted once the loop is idle
    };
    AddGrowthOverRounds("resident growth, the profile window on sRGB opened and closed " + std::to_string(rounds) +
                            " times (vs after a first)",
                        rounds, profileWindow);
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(bench::BenchApp);

int main(int argc, char** argv)
{
    const int runs = bench::RunsFromArguments(argc, argv, 20);
    if (!bench::StartToolkit(argc, argv))
        return 1;
    const auto wanted = [&](const char* group) {
        if (argc <= 2)
            return true;
        for (int i = 2; i < argc; ++i)
            if (std::string(argv[i]) == group)
                return true;
        return false;
    };
    const bool console = dynamic_cast<SynchronousRunner*>(&PlatformProgramRunner()) == nullptr;
    SynchronousRunner synchronous;
    if (wanted("startup"))
        StartUp(runs);
    if (wanted("dialogs"))
        Dialogs(runs);
    if (wanted("toolrun")) {
        ToolRun(runs, synchronous, "synchronous", 5);
        ToolkitWaitRunner toolkitWait;
        ToolRun(runs, toolkitWait, "the toolkit's synchronous wait, for comparison", 5);
        if (console)
            ToolRun(runs, PlatformProgramRunner(), "console", 50);
    }
    if (wanted("waiting")) {
        const int repeats = std::min(runs, 3);
        Waiting(synchronous, "synchronous", 1.0, repeats);
        if (console)
            Waiting(PlatformProgramRunner(), "console", 1.0, repeats);
    }
    if (wanted("memory"))
        Memory(std::min(runs, 10), 50);
    PrintTable(runs);
    wxEntryCleanup();
    return 0;
}
