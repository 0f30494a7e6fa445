// The profile window's figure: from choosing a profile file to the first
// paint of the chromaticity diagram (reading it with Little CMS, the
// figures, the text, and the paint the toolkit schedules), as a median over
// repeated runs, for a matrix/TRC RGB profile and a CMYK table profile.
// Reading and figures alone are shown beside it.
// Run under a display: xvfb-run -a build/bench/profile_window_bench [runs] [picture folder]
// With a picture folder it also leaves the last diagram there as PNG and SVG.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/utils.h>

#include "app/profile_info/profile_window.h"
#include "bench/bench_support.h"
#include "support/icc_samples.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MillisecondsSince;

wxString WriteSample(const wxString& folder, const wxString& name, const IccSamples::Bytes& bytes)
{
    const wxString path = wxFileName(folder, name).GetFullPath();
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
    return path;
}

class BenchApp : public wxApp {
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    const int runs = bench::RunsFromArguments(argc, argv, 20);
    const wxString pictures = argc > 2 ? wxString(argv[2]) : wxString();
    if (!bench::StartToolkit(argc, argv))
        return 1;
    int status = 0;
    {
        const bench::ScratchFolder scratch("profile_bench");
        const wxString& folder = scratch.Path();
        const struct {
            const char* what;
            wxString path;
        } samples[] = {
            {"matrix/TRC RGB (sRGB)", WriteSample(folder, "srgb.icc", IccSamples::Srgb())},
            {"CMYK table (outline of the device space)", WriteSample(folder, "cmyk.icc", IccSamples::CmykFromSrgb())},
        };

        auto* window = new ProfileInfoWindow(nullptr, folder);
        bool painted = false;
        window->SetDiagramPaintedHook([&] { painted = true; });
        window->Show();
        const auto waitForPaint = [&] {
            const auto start = Clock::now();
            while (!painted && MillisecondsSince(start) < 5000)
                wxTheApp->Yield(true);
            return painted;
        };
        waitForPaint();  // the window's first showing is not what is measured

        std::printf("Profile window, %d runs (goal: median under 50 ms from choosing the file to first paint)\n", runs);
        for (const auto& sample : samples) {
            std::vector<double> toPaint, reading;
            for (int run = 0; run < runs; ++run) {
                painted = false;
                const auto chosen = Clock::now();
                if (!window->OpenProfile(sample.path, ProfileInfoWindow::kProfile) || !waitForPaint()) {
                    std::fprintf(stderr, "%s: not opened or never painted\n", sample.what);
                    status = 1;
                    break;
                }
                toPaint.push_back(MillisecondsSince(chosen));
                const auto start = Clock::now();
                ReadProfileFile(sample.path);
                reading.push_back(MillisecondsSince(start));
            }
            if (!toPaint.empty())
                std::printf("  %-42s choosing to first paint %7.2f ms   (reading and figures alone %6.2f ms)\n",
                            sample.what, Median(toPaint), Median(reading));
        }
        if (!pictures.empty()) {
            window->OpenProfile(samples[0].path, ProfileInfoWindow::kProfile);
            window->OpenProfile(samples[1].path, ProfileInfoWindow::kComparison);
            window->SavePicture(wxFileName(pictures, "diagram.png").GetFullPath());
            window->SavePicture(wxFileName(pictures, "diagram.svg").GetFullPath());
            window->SetSize(window->GetBestSize());
            painted = false;
            waitForPaint();
        }
        window->Destroy();
        wxTheApp->Yield(true);
    }
    wxEntryCleanup();
    return status;
}
