#pragma once

#include <vector>

#include <wx/string.h>

// What a folder holds of the toolset, so that a wrong bin folder shows
// before a run fails.
struct ToolsetCheck {
    bool folderExists = false;
    std::vector<wxString> found;        // runnable files
    std::vector<wxString> missing;      // no file of that name
    std::vector<wxString> notRunnable;  // a file or folder that cannot be run
    wxString manualFolder;              // where the manual pages are looked for
    bool manualPages = false;           // it holds at least one of them
};

// Looks for the fifteen programs in the bin folder, and for their manual
// pages where the doc panes will look (the manual folder if one is chosen,
// otherwise the doc folder beside the bin folder).
ToolsetCheck CheckToolset(const wxString& binFolder, const wxString& manualFolder);

// Two short lines: the count of programs with the names of those missing,
// and whether the manual pages are there.
wxString DescribeToolset(const wxString& binFolder, const ToolsetCheck& check);

// The folder that holds the toolset on the search path (a PATH value): the
// folder of the first of dispcal, colprof, targen found there as a runnable
// file. Empty when none is.
wxString ToolsetFolderOnSearchPath(const wxString& searchPath);

// Where the first-start folder chooser opens: the toolset's folder on this
// process's search path, otherwise the working folder.
wxString FirstStartFolder(const wxString& workingFolder);
