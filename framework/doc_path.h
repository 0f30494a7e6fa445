#pragma once

#include <wx/filename.h>
#include <wx/string.h>

// A folder beside the bin folder, named folderName: for the bin folder
// D:\toolset\bin and "ref", D:\toolset\ref. A bin folder with no directory
// component of its own keeps its root.
wxFileName FolderBesideBinFolder(const wxString& binFolder, const wxString& folderName);

// Manual pages live in the "doc" folder beside the bin folder: for the bin
// folder D:\toolset\bin, page "dispcal.html" is D:\toolset\doc\dispcal.html.
wxFileName ManualPagePath(const wxString& binFolder, const wxString& pageName);
