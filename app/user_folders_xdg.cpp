#include "app/user_folders.h"

#include <wx/arrstr.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "app/menu_start.h"
#include "app/recent_folders.h"

const char kConfigHomeVariable[] = "XDG_CONFIG_HOME";

wxString UserRecentFoldersFile()
{
    wxString configHome;
    wxGetEnv(kConfigHomeVariable, &configHome);
    return RecentFoldersFile(configHome, wxGetHomeDir());
}

wxString UserDocumentsFolder()
{
    wxLogNull quiet;  // no xdg-user-dir: the home folder
    wxArrayString output;
    wxString printed;
    // Asked before any window exists: there is nothing to repaint meanwhile.
    if (wxExecute("xdg-user-dir DOCUMENTS", output, wxEXEC_SYNC | wxEXEC_NODISABLE | wxEXEC_NOEVENTS) == 0 &&
        !output.empty())
        printed = output[0];
    return DocumentsFolder(printed, wxGetHomeDir());
}
