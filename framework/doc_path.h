#pragma once

#include <wx/filename.h>
#include <wx/string.h>

// Manual pages live in the "doc" folder beside the bin folder: for the bin
// folder D:\toolset\bin, page "dispcal.html" is D:\toolset\doc\dispcal.html.
// A bin folder with no directory component of its own keeps its root.
wxFileName ManualPagePath(const wxString& binFolder, const wxString& pageName);
