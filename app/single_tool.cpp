/*
 * Turns a menu item's number into a tool dialog by way of one table. BuildSingleTool finds the
 * row, runs its factory and loads the manual page where the row asks for it; ShowSingleTool shows
 * the result modally. An unlisted number gives a null pointer, which ShowSingleTool reports as
 * false.
 */
#include "app/single_tool.h"

#include <functional>
#include <memory>

#include "framework/tintrabase.h"
#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/profile.h"
#include "tools/targen.h"

namespace {

constexpr int kOk = 1;
constexpr int kNoSkip = 0;

using DialogFactory = std::function<std::unique_ptr<tintrabase>(wxWindow*, const wxString*, const wxString*)>;

// Builds the tool standing alone: "Ok", no "Skip", with its mode if it has one.
template <class Tool, class... Mode>
DialogFactory Alone(Mode... mode)
{
    // The mode is captured by value, because the factory is called long after Alone has returned.
    // With no mode the constructor's arguments start at the parent.
    return [=](wxWindow* parent, const wxString* workingFolder, const wxString* binFolder) {
        return std::unique_ptr<tintrabase>(
            std::make_unique<Tool>(mode..., parent, workingFolder, binFolder, kOk, kNoSkip));
    };
}

struct SingleTool {
    int menuId;
    DialogFactory make;
    bool loadDocHere;  // the manual page is loaded here, not (only) by the constructor
};

// A row added here reaches all three functions below. Numbers must differ, since the first match
// wins.
const SingleTool kSingleTools[] = {
    {10012, Alone<dispcal>(), true},
    {10013, Alone<targen>(targen::kMenu), false},
    {10017, Alone<dispread>(dispread::kMenu), false},
    {10026, Alone<profile>(profile::kMenu), true},
};

}  // namespace

bool ShowSingleTool(int menuId, wxWindow* parent, const wxString& workingFolder, const wxString& binFolder)
{
    // The dialog gets pointers to the caller's strings; it is destroyed before this function
    // returns, so they outlive it.
    std::unique_ptr<tintrabase> dialog = BuildSingleTool(menuId, parent, &workingFolder, &binFolder);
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

std::unique_ptr<tintrabase> BuildSingleTool(int menuId, wxWindow* parent, const wxString* workingFolder,
                                            const wxString* binFolder)
{
    for (const SingleTool& tool : kSingleTools) {
        if (tool.menuId != menuId)
            continue;
        std::unique_ptr<tintrabase> dialog = tool.make(parent, workingFolder, binFolder);
        if (tool.loadDocHere)
            dialog->LoadDoc();
        return dialog;
    }
    return nullptr;
}
