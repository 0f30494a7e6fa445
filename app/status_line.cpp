#include "app/status_line.h"

#include <wx/filename.h>

#include "framework/executable_name.h"

wxString ShownFolder(const wxString& folder, const wxString& home)
{
#ifdef __WINDOWS__
    // "~" for the home folder is the free desktops' way; Windows names its
    // folders in full, and so do its users.
    wxUnusedVar(home);
    return folder;
#else
    const wxString homePath = home.empty() ? wxString() : wxFileName::DirName(home).GetPath();
    if (homePath.empty() || homePath == "/")
        return folder;
    if (folder == homePath)
        return "~";
    const wxString inside = homePath + wxFileName::GetPathSeparator();
    if (folder.StartsWith(inside))
        return "~" + wxString(wxFileName::GetPathSeparator()) + folder.Mid(inside.length());
    return folder;
#endif
}

wxString ToolsetInBrief(const wxString& binFolder, const ToolsetCheck& check)
{
    if (binFolder.empty())
        return "No bin folder";
    if (!check.folderExists)
        return "Bin folder not found";
    return wxString::Format("%zu of %zu programs", check.found.size(), kToolsetPrograms.size());
}
