// How long the command preview takes to follow an edit in the largest grid
// (the profile dialog): from the grid announcing a change to the preview's
// text being set, both for a committed change of a row and for a keystroke
// in a row being typed in. Goal: median under 2 ms (well inside a frame).
// Run under a display: xvfb-run -a build/bench/preview_bench [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/propgrid/props.h>
#include <wx/textctrl.h>

#include "bench/bench_support.h"
#include "tools/profile.h"

namespace {

using bench::Clock;

// Times one change; fails loudly if the preview did not follow it.
template <class Change>
double TimedChange(profile& dialog, Change change)
{
    const wxString before = dialog.Preview()->Text();
    const auto start = Clock::now();
    change();
    const double ms = bench::MillisecondsSince(start);
    if (dialog.Preview()->Text() == before) {
        std::fprintf(stderr, "the preview did not change\n");
        std::exit(1);
    }
    return ms;
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(bench::BenchApp);

int main(int argc, char** argv)
{
    const int runs = bench::RunsFromArguments(argc, argv, 200);
    if (!bench::StartToolkit(argc, argv))
        return 1;
    {
        const bench::ScratchFolder scratch("tintrapreview");
        const wxString& folder = scratch.Path();
        const wxString bin = TOOLSIM_BIN_DIR;
        profile dialog(profile::kMenu, nullptr, &folder, &bin, 1, 0);
        dialog.Show();
        wxPropertyGrid& grid = *dialog.Grid();
        int rows = 0;
        for (wxPropertyGridIterator it = grid.GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            ++rows;

        wxPGProperty* verbose = dialog.Binding().PropertyFor("Verbose (-v)");
        wxPGProperty* manufacturer = dialog.Binding().PropertyFor("Manufacturer (-A)");
        if (!verbose || !manufacturer) {
            std::fprintf(stderr, "rows not found\n");
            return 1;
        }
        std::vector<double> committed, keystroke;
        for (int i = 0; i < runs; ++i)
            committed.push_back(
                TimedChange(dialog, [&] { grid.ChangePropertyValue(verbose, !verbose->GetValue().GetBool()); }));

        grid.SelectProperty(manufacturer, true);
        wxTextCtrl* editor = grid.GetEditorTextCtrl();
        if (!editor) {
            std::fprintf(stderr, "no editor\n");
            return 1;
        }
        for (int i = 0; i < runs; ++i) {
            if (i % 100 == 0)
                editor->ChangeValue("");
            keystroke.push_back(TimedChange(dialog, [&] { editor->AppendText("m"); }));
        }
        std::printf("preview (profile dialog, %d rows, medians over %d edits)\n", rows, runs);
        std::printf("  committed row change to preview set %7.3f ms (goal < 2 ms)\n", bench::Median(committed));
        std::printf("  keystroke in a row to preview set   %7.3f ms (goal < 2 ms)\n", bench::Median(keystroke));
        dialog.Hide();
    }
    wxEntryCleanup();
    return 0;
}
