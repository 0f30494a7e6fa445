#include "workflows/workflow_handlers.h"

#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/icclink.h"
#include "tools/profile.h"
#include "tools/scanin.h"
#include "tools/targen.h"
#include "tools/tiffgamut.h"
#include "workflows/chain_dialogs.h"

namespace {
// Flags of a step that is not the chain's last ("Next" and "Skip"), and of the last ("Ok").
constexpr int kNext = 0, kSkip = 1;
constexpr int kOk = 1, kNoSkip = 0;
}  // namespace

void RunDisplaysChain(wxWindow* mainWindow, const wxString& workingFolder, const wxString& binFolder)
{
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
    RunChain({
        [&] { return dialogs.ShowTool<tiffgamut>(false, mainWindow, work, bin, kNext, kSkip); },
        [&] { return dialogs.ShowTool<icclink>(true, icclink::kImport, mainWindow, work, bin, kOk, kNoSkip); },
    });
}
