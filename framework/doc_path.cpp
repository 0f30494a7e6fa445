#include "framework/doc_path.h"

wxFileName FolderBesideBinFolder(const wxString& binFolder, const wxString& folderName)
{
    wxFileName path = wxFileName::DirName(binFolder);
    if (path.GetDirCount() > 0)
        path.RemoveLastDir();
    path.AppendDir(folderName);
    return path;
}

wxFileName ManualPagePath(const wxString& binFolder, const wxString& pageName)
{
    wxFileName path = FolderBesideBinFolder(binFolder, "doc");
    path.SetFullName(pageName);
    return path;
}
