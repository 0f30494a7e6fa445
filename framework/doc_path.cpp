#include "framework/doc_path.h"

namespace {

wxString& ChosenManualFolder()
{
    static wxString folder;
    return folder;
}

}  // namespace

void SetManualFolder(const wxString& folder)
{
    ChosenManualFolder() = folder;
}

const wxString& ManualFolder()
{
    return ChosenManualFolder();
}

wxFileName ManualFolderFor(const wxString& binFolder, const wxString& manualFolder)
{
    if (!manualFolder.empty())
        return wxFileName::DirName(manualFolder);
    wxFileName path = wxFileName::DirName(binFolder);
    if (path.GetDirCount() > 0)
        path.RemoveLastDir();
    path.AppendDir("doc");
    return path;
}

wxFileName ManualPagePath(const wxString& binFolder, const wxString& pageName)
{
    wxFileName path = ManualFolderFor(binFolder, ManualFolder());
    path.SetFullName(pageName);
    return path;
}
