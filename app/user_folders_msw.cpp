#include "app/user_folders.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "app/recent_folders.h"

const char kConfigHomeVariable[] = "APPDATA";

wxString UserRecentFoldersFile()
{
    // %APPDATA%, as programs that keep files there honour it; the system's
    // roaming application-data folder where it names no absolute folder.
    wxString configHome;
    wxGetEnv(kConfigHomeVariable, &configHome);
    if (configHome.empty() || !wxFileName::DirName(configHome).IsAbsolute())
        configHome = wxStandardPaths::Get().GetUserConfigDir();
    return RecentFoldersFileIn(configHome);
}

wxString UserDocumentsFolder()
{
    return wxStandardPaths::Get().GetDocumentsDir();
}
