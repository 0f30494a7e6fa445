#include "app/single_tool.h"

#include <functional>
#include <memory>

#include "framework/tintrabase.h"
#include "tools/dispcal.h"

namespace {

constexpr int kOk = 1;
constexpr int kNoSkip = 0;

using DialogFactory = std::function<std::unique_ptr<tintrabase>(wxWindow*, const wxString*, const wxString*)>;

struct SingleTool {
    int menuId;
    DialogFactory make;
    bool loadDocHere;  // the tools whose constructor does not load the manual
};

const SingleTool kSingleTools[] = {
    {10012,
     [](wxWindow* p, const wxString* w, const wxString* b) { return std::make_unique<dispcal>(p, w, b, kOk, kNoSkip); },
     true},
};

}  // namespace

bool ShowSingleTool(int menuId, wxWindow* parent, const wxString& workingFolder, const wxString& binFolder)
{
    for (const SingleTool& tool : kSingleTools) {
        if (tool.menuId != menuId)
            continue;
        std::unique_ptr<tintrabase> dialog = tool.make(parent, &workingFolder, &binFolder);
        if (tool.loadDocHere)
            dialog->LoadDoc();
        dialog->CentreOnParent(wxBOTH);
        dialog->ShowModal();
        return true;
    }
    return false;
}
