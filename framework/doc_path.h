#pragma once

#include <wx/filename.h>
#include <wx/string.h>

// A folder beside the bin folder, named folderName: for the bin folder
// D:\toolset\bin and "ref", D:\toolset\ref. A bin folder with no directory
// component of its own keeps its root.
wxFileName FolderBesideBinFolder(const wxString& binFolder, const wxString& folderName);

// Manual pages live in the "doc" folder beside the bin folder: for the bin
// folder D:\toolset\bin, page "dispcal.html" is D:\toolset\doc\dispcal.html.
// A bin folder with no directory component of its own keeps its root.
//
// Where a package manager put the programs in the system's own program
// folder there is no such doc folder; a manual folder chosen by the user then
// takes its place for every page (doc panes and the documentation viewer
// alike). Empty: the rule above.
wxFileName ManualPagePath(const wxString& binFolder, const wxString& pageName);

// The folder the pages are read from, for that bin folder and manual folder.
wxFileName ManualFolderFor(const wxString& binFolder, const wxString& manualFolder);

// The user's manual folder for this run of the program (empty: none).
void SetManualFolder(const wxString& folder);
const wxString& ManualFolder();
