#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Where the program works when the desktop's menu starts it, rather than a
// terminal in a folder: the newest working folder that still exists, or a new
// folder the user names for the job, under the documents folder. Plain code;
// the question is app/new_folder_dialog.

// Whether the command line says the desktop's menu started the program (the
// launcher passes "--from-menu").
bool StartedFromMenu(const wxArrayString& arguments);

// The user's documents folder from what `xdg-user-dir DOCUMENTS` printed:
// that folder when it is an existing folder other than the home folder,
// otherwise the home folder.
wxString DocumentsFolder(const wxString& xdgUserDirOutput, const wxString& home);
// (This user's, asking xdg-user-dir: UserDocumentsFolder, app/user_folders.h.)

// The name offered for a new job's folder in the parent: "Tintra Job", or
// "Tintra Job 2" and so on where that name is taken.
wxString ProposedJobFolderName(const wxString& parent);

// Why the text cannot name a new folder in the parent, or empty when it can
// (a folder of that name that exists already is taken as it is).
wxString WhyNotAFolderName(const wxString& parent, const wxString& name);
