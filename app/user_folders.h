#pragma once

#include <wx/string.h>

// The user's own folders as the system names them: where the program keeps
// its per-user files and where a new job's folder goes. One platform file
// each: user_folders_xdg.cpp (the free desktops), user_folders_msw.cpp.

// The environment variable that names the folder of the user's configuration
// files: XDG_CONFIG_HOME on the free desktops, APPDATA on Windows.
extern const char kConfigHomeVariable[];

// The file of this user's recent working folders (see RecentFolders).
wxString UserRecentFoldersFile();

// The user's documents folder, where a new job's folder is offered.
wxString UserDocumentsFolder();
