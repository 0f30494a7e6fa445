/*
 * Builds manual page paths from the chosen folder, or from one beside the bin folder when none is
 * chosen.
 */
#include "framework/doc_path.h"

namespace {

wxString& ChosenManualFolder()
{
    // Built on first use, so a call during another file's static initialisation still finds it
    // constructed.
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

wxFileName FolderBesideBinFolder(const wxString& binFolder, const wxString& folderName)
{
    wxFileName path = wxFileName::DirName(binFolder);
    // With no directory to remove, as in D:\, the new folder goes straight under the root: D:\doc.
    if (path.GetDirCount() > 0)
        path.RemoveLastDir();
    path.AppendDir(folderName);
    return path;
}

wxFileName ManualFolderFor(const wxString& binFolder, const wxString& manualFolder)
{
    if (!manualFolder.empty())
        return wxFileName::DirName(manualFolder);
    return FolderBesideBinFolder(binFolder, "doc");
}

wxFileName ManualPagePath(const wxString& binFolder, const wxString& pageName)
{
    wxFileName path = ManualFolderFor(binFolder, ManualFolder());
    path.SetFullName(pageName);
    return path;
}
