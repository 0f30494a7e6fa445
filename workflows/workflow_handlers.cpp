/*
 * Runs each workflow as a sequence of modal dialogs. A handler wraps its steps in lambdas and
 * passes them to RunChain, which calls one, waits for its dialog to end and then decides about the
 * next. The dialog is built inside that call and kept by ChainDialogs, so a chain that stops early
 * never builds its later dialogs. The Printers handler first asks for the data source and picks
 * its steps by the answer.
 */
#include "workflows/workflow_handlers.h"

#include "tools/cb2cgats.h"
#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/icclink.h"
#include "tools/kodak2cgats.h"
#include "tools/logo2cgats.h"
#include "tools/printread.h"
#include "tools/printtarg.h"
#include "tools/profile.h"
#include "tools/scanin.h"
#include "tools/targen.h"
#include "tools/tiffgamut.h"
#include "workflows/TargetSelect.h"
#include "workflows/chain_dialogs.h"

namespace {
// Flags of a step that is not the chain's last ("Next" and "Skip"), and of the last ("Ok").
constexpr int kNext = 0, kSkip = 1;
// The last step may end with a code other than the kNextCode that ShowTool records as affirmative,
// because RunChain does not judge the last outcome.
constexpr int kOk = 1, kNoSkip = 0;
}  // namespace

void RunDisplaysChain(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder)
{
    // The dialogs get pointers to the caller's strings, so those must stay alive until the handler
    // returns and its dialogs are destroyed.
    const wxString* work = &workingFolder;
    const wxString* bin = &binFolder;
    ChainDialogs dialogs;
    RunChain({
        [&] { return dialogs.ShowTool<dispcal>(true, mainWindow, work, bin, kNext, kSkip); },
        [&] { return dialogs.ShowTool<targen>(false, targen::kDisplays, mainWindow, work, bin, kNext, kSkip); },
        [&] { return dialogs.ShowTool<dispread>(false, dispread::kDisplays, mainWindow, work, bin, kNext, kSkip); },
        [&] { return dialogs.ShowTool<profile>(true, profile::kDisplays, mainWindow, work, bin, kOk, kNoSkip); },
    });
}

void RunScannersChain(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder)
{
    const wxString* work = &workingFolder;
    const wxString* bin = &binFolder;
    ChainDialogs dialogs;
    RunChain({
        [&] { return dialogs.ShowTool<scanin>(false, mainWindow, work, bin, kNext, kSkip); },
        [&] { return dialogs.ShowTool<profile>(true, profile::kScanners, mainWindow, work, bin, kOk, kNoSkip); },
    });
}

void RunLinkChain(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder)
{
    const wxString* work = &workingFolder;
    const wxString* bin = &binFolder;
    ChainDialogs dialogs;
    // Skipping tiffgamut still opens the link dialog; cancelling it or a failed run ends the chain
    // after one dialog.
    RunChain({
        [&] { return dialogs.ShowTool<tiffgamut>(false, mainWindow, work, bin, kNext, kSkip); },
        [&] { return dialogs.ShowTool<icclink>(true, icclink::kImport, mainWindow, work, bin, kOk, kNoSkip); },
    });
}

void RunPrintersChain(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder)
{
    // Declared before the steps, so it goes after them.
    TargetSelect selection(mainWindow, TargetSelect::kDialogId, TargetSelect::kTitle);
    selection.CentreOnParent(wxBOTH);
    const int choice = selection.ShowModal();

    const wxString* work = &workingFolder;
    const wxString* bin = &binFolder;
    ChainDialogs dialogs;
    // The mode is captured by value because it is a parameter of this lambda and is gone before
    // RunChain calls the step. The other captures refer to variables of the handler, which outlive
    // the chain.
    const auto profileStep = [&](int mode) -> ChainStep {
        return [&, mode] { return dialogs.ShowTool<profile>(true, mode, mainWindow, work, bin, kOk, kNoSkip); };
    };
    switch (choice) {
    case TargetSelect::kCreateTarget:
        RunChain({
            [&] { return dialogs.ShowTool<targen>(false, targen::kPrinters, mainWindow, work, bin, kNext, kSkip); },
            [&] { return dialogs.ShowTool<printtarg>(false, mainWindow, work, bin, kNext, kSkip); },
            [&] { return dialogs.ShowTool<printread>(false, mainWindow, work, bin, kNext, kSkip); },
            profileStep(profile::kAfterPrintread),
        });
        break;
    case TargetSelect::kConvertColorBlind:
        RunChain({
            [&] { return dialogs.ShowTool<cb2cgats>(false, mainWindow, work, bin, kNext, kSkip); },
            profileStep(profile::kAfterColorBlind),
        });
        break;
    case TargetSelect::kConvertKodak:
        RunChain({
            [&] { return dialogs.ShowTool<kodak2cgats>(false, mainWindow, work, bin, kNext, kSkip); },
            profileStep(profile::kAfterKodak),
        });
        break;
    case TargetSelect::kConvertLogo:
        RunChain({
            [&] {
                // This window ends with kOkCode after a run, so that is the code to compare with;
                // ShowTool would record kNextCode instead.
                return dialogs.ShowDialog<logo2cgats>(kOkCode, mainWindow, work, bin, logo2cgats::kInChain, wxID_ANY,
                                                      logo2cgats::kTitle);
            },
            profileStep(profile::kAfterLogo),
        });
        break;
    default:  // Escape or the close box: no choice, nothing to run
        break;
    }
}
