// The profile check's figures. First the check of the simulator's Displays
// chain (targen's default target, dispread, colprof's fitted profile)
// against its own profile and against sRGB. Then the time from choosing the
// files to the first paint of the window (reading the file with Little CMS,
// the check, the tables and the histogram, and the paints the toolkit
// schedules) for a 1,000-patch measurement file made by the simulator, as a
// median over repeated runs, with reading and checking alone beside it.
// Run under a display: xvfb-run -a build/bench/profile_check_bench [runs]
#include <cstdio>
#include <vector>

#include <lcms2.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "app/profile_check/patch_grid.h"
#include "app/profile_check/profile_check_window.h"
#include "bench/bench_support.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

// Runs one of the simulator's programs in the folder, as the chain does,
// its output kept off the benchmark's own. (No argument holds a blank.)
bool RunSimulator(const wxString& folder, const std::vector<std::string>& arguments)
{
    wxString command = wxString(TOOLSIM_BIN_DIR) + "/" + arguments.front();
    for (std::size_t i = 1; i < arguments.size(); ++i)
        command += " " + arguments[i];
    wxExecuteEnv environment;
    environment.cwd = folder;
    wxGetEnvMap(&environment.env);
    wxArrayString output, errors;
    return wxExecute(command, output, errors, wxEXEC_SYNC | wxEXEC_NOEVENTS, &environment) == 0;
}

// The Displays chain's three programs with the dialogs' defaults, targen
// given the counts when there are any.
bool DisplaysChain(const wxString& folder, const std::string& name, const std::vector<std::string>& counts)
{
    std::vector<std::string> targen{"targen", "-v", "-d3"};
    targen.insert(targen.end(), counts.begin(), counts.end());
    targen.push_back(name);
    return RunSimulator(folder, targen) &&
        RunSimulator(folder, {"dispread", "-v", "-yc", "-p0.50,0.50,1.00", "-K", name}) &&
        RunSimulator(folder, {"colprof", "-v", "-qm", "-L100", "-al", "-iD50", "-o1931_2", "-tp", "-Ts", name});
}

wxString WriteSrgb(const wxString& folder)
{
    const wxString path = wxFileName(folder, "srgb.icc").GetFullPath();
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsSaveProfileToFile(srgb, path.utf8_str());
    cmsCloseProfile(srgb);
    return path;
}

void PrintCheck(const char* against, const wxString& profile, const MeasurementFile& file)
{
    const CheckOutcome outcome = CheckProfile(profile, file);
    if (!outcome.result) {
        std::printf("  %-28s %s\n", against, static_cast<const char*>(outcome.error.utf8_str()));
        return;
    }
    const DeltaSummary& s = outcome.result->deltaE00;
    std::printf("  %-28s dE00 average %5.2f  median %5.2f  95th percentile %5.2f  maximum %5.2f\n", against, s.average,
                s.median, s.percentile95, s.maximum);
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(bench::BenchApp);

int main(int argc, char** argv)
{
    const int runs = bench::RunsFromArguments(argc, argv, 20);
    if (!bench::StartToolkit(argc, argv))
        return 1;
    int status = 0;
    {
        const bench::ScratchFolder scratch("check_bench");
        const wxString& folder = scratch.Path();
        const wxString srgb = WriteSrgb(folder);
        // A thousand patches: four of white, the rest spread over the device.
        if (!DisplaysChain(folder, "chain", {}) || !DisplaysChain(folder, "large", {"-e4", "-f996"})) {
            std::fprintf(stderr, "the simulator's programs did not run\n");
            return 1;
        }
        const MeasurementReadResult chain = ReadMeasurementFile(wxFileName(folder, "chain.ti3").GetFullPath());
        if (!chain.file) {
            std::fprintf(stderr, "%s\n", static_cast<const char*>(chain.error.utf8_str()));
            return 1;
        }
        std::printf("The simulator's Displays chain, %zu patches, checked:\n", chain.file->patches.size());
        PrintCheck("against its fitted profile", wxFileName(folder, "chain.icm").GetFullPath(), *chain.file);
        PrintCheck("against sRGB", srgb, *chain.file);

        const wxString profile = wxFileName(folder, "large.icm").GetFullPath();
        const wxString measurements = wxFileName(folder, "large.ti3").GetFullPath();
        auto* window = new ProfileCheckWindow(nullptr, folder);
        bool picture = false, table = false;
        window->SetPicturePaintedHook([&] { picture = true; });
        window->Table()->GetGridWindow()->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
            table = true;
            event.Skip();
        });
        window->Show();
        const auto waitForPaint = [&] {
            const auto start = Clock::now();
            while (!(picture && table) && MillisecondsSince(start) < 5000)
                wxTheApp->Yield(true);
            return picture && table;
        };
        window->Open(profile, measurements);
        waitForPaint();  // the window's first showing is not what is measured

        std::vector<double> toPaint, alone;
        for (int run = 0; run < runs; ++run) {
            picture = table = false;
            const auto chosen = Clock::now();
            if (!window->Open(profile, measurements) || !waitForPaint()) {
                std::fprintf(stderr, "not opened or never painted\n");
                status = 1;
                break;
            }
            toPaint.push_back(MillisecondsSince(chosen));
            const auto start = Clock::now();
            const MeasurementReadResult read = ReadMeasurementFile(measurements);
            if (read.file)
                CheckProfile(profile, *read.file);
            alone.push_back(MillisecondsSince(start));
        }
        if (!toPaint.empty())
            std::printf("Profile Check window, %zu patches, %d runs (goal: median under 100 ms)\n"
                        "  choosing the files to the first paint %7.2f ms   (reading and checking alone %6.2f ms)\n",
                        window->Measurements() ? window->Measurements()->patches.size() : 0u, runs, Median(toPaint),
                        Median(alone));
        window->Destroy();
        wxTheApp->Yield(true);
    }
    wxEntryCleanup();
    return status;
}
