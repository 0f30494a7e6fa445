#include "framework/doc_path.h"

wxFileName ManualPagePath(const wxString& binFolder, const wxString& pageName)
{
    wxFileName path = wxFileName::DirName(binFolder);
    if (path.GetDirCount() > 0)
        path.RemoveLastDir();
    path.AppendDir("doc");
    path.SetFullName(pageName);
    return path;
}
