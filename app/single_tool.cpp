#include "app/single_tool.h"

#include <functional>
#include <memory>

#include "tools/cb2cgats.h"
#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/fakeread.h"
#include "tools/filmread.h"
#include "tools/filmtarg.h"
#include "tools/icclink.h"
#include "tools/kodak2cgats.h"
#include "tools/logo2cgats.h"
#include "tools/printread.h"
#include "tools/printtarg.h"
#include "tools/profile.h"
#include "tools/scanin.h"
#include "tools/targen.h"
#include "tools/tiffgamut.h"

namespace {

constexpr int kOk = 1;
constexpr int kNoSkip = 0;

// Builds the dialog, giving it its manual page when asked to.
using DialogFactory =
    std::function<std::unique_ptr<wxDialog>(wxWindow*, const wxString*, const wxString*, bool loadDoc)>;

// Builds the tool standing alone: "Ok", no "Skip", with its mode if it has one.
template <class Tool, class... Mode>
DialogFactory Alone(Mode... mode)
{
    return [=](wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, bool loadDoc) {
        auto dialog = std::make_unique<Tool>(mode..., parent, workingFolder, binFolder, kOk, kNoSkip);
        if (loadDoc)
            dialog->LoadDoc();
        return std::unique_ptr<wxDialog>(std::move(dialog));
    };
}

// The Logo/X-Rite converter outside the chain; it loads its manual itself.
DialogFactory LogoConverterAlone()
{
    return [](wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, bool) {
        return std::unique_ptr<wxDialog>(std::make_unique<logo2cgats>(
            parent, workingFolder, binFolder, logo2cgats::kAlone, wxID_ANY, logo2cgats::kTitle));
    };
}

struct SingleTool {
    int menuId;
    DialogFactory make;
    bool loadDocHere;  // the manual page is loaded here, not (only) by the constructor
};

const SingleTool kSingleTools[] = {
    {10012, Alone<dispcal>(), true},
    {10013, Alone<targen>(targen::kMenu), false},
    {10014, Alone<filmtarg>(), false},
    {10015, Alone<printtarg>(), false},
    {10016, Alone<printread>(), false},
    {10017, Alone<dispread>(dispread::kMenu), false},
    {10018, Alone<filmread>(), false},
    {10019, Alone<scanin>(), false},
    {10020, Alone<fakeread>(), false},
    {10022, Alone<cb2cgats>(), false},
    {10023, Alone<kodak2cgats>(), false},
    {10024, LogoConverterAlone(), false},
    {10026, Alone<profile>(profile::kMenu), true},
    {10030, Alone<icclink>(icclink::kMenu), true},
    {1038, Alone<tiffgamut>(), false},
};

}  // namespace

bool ShowSingleTool(int menuId, wxWindow* parent, const wxString& workingFolder, const wxString& binFolder)
{
    std::unique_ptr<wxDialog> dialog = MakeSingleTool(menuId, parent, workingFolder, binFolder);
    if (!dialog)
        return false;
    dialog->CentreOnParent(wxBOTH);
    dialog->ShowModal();
    return true;
}

std::vector<int> SingleToolMenuIds()
{
    std::vector<int> ids;
    for (const SingleTool& tool : kSingleTools)
        ids.push_back(tool.menuId);
    return ids;
}

std::unique_ptr<wxDialog> MakeSingleTool(int menuId, wxWindow* parent, const wxString& workingFolder,
                                         const wxString& binFolder)
{
    for (const SingleTool& tool : kSingleTools)
        if (tool.menuId == menuId)
            return tool.make(parent, &workingFolder, &binFolder, tool.loadDocHere);
    return nullptr;
}
