/*
 * Finds out which programs of the toolset a folder holds and whether manual pages are at hand, and
 * puts the result into words. CheckToolset gathers the facts from the disk, and DescribeToolset
 * turns them into text without looking again, so it must be given the same bin folder. The last
 * two functions search the PATH for a folder to start from.
 */
#include "app/toolset_check.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "framework/doc_path.h"
#include "framework/executable_name.h"

namespace {

bool IsRunnableFile(const wxFileName& path)
{
    // The file test comes first because a folder can carry the execute permission as well.
    return path.FileExists() && path.IsFileExecutable();
}

wxString JoinNames(const std::vector<wxString>& names, const wxString& after = wxString())
{
    wxString joined;
    for (const wxString& name : names) {
        if (!joined.empty())
            joined += ", ";
        joined += name + after;
    }
    return joined;
}

}  // namespace

ToolsetCheck CheckToolset(const wxString& binFolder, const wxString& manualFolder)
{
    ToolsetCheck check;
    check.folderExists = !binFolder.empty() && wxDirExists(binFolder);
    // Each program lands in exactly one of the three lists; without a bin folder they all count as
    // missing.
    for (const char* program : kToolsetPrograms) {
        const wxFileName path = ExecutablePath(binFolder, program);
        if (check.folderExists && IsRunnableFile(path))
            check.found.push_back(program);
        else if (check.folderExists && (path.FileExists() || wxDirExists(path.GetFullPath())))
            check.notRunnable.push_back(program);
        else
            check.missing.push_back(program);
    }

    // With neither folder given, manualFolder stays empty and the description leaves out its
    // second line.
    if (!binFolder.empty() || !manualFolder.empty()) {
        const wxFileName folder = ManualFolderFor(binFolder, manualFolder);
        check.manualFolder = folder.GetPath();
        std::vector<wxString> pages = {"TintraDoc.html"};
        for (const char* program : kToolsetPrograms)
            pages.push_back(wxString(program) + ".html");
        // One page is enough; once it is found, the disk is not asked again.
        for (const wxString& page : pages)
            check.manualPages = check.manualPages || wxFileName(folder.GetPath(), page).FileExists();
    }
    return check;
}

wxString DescribeToolset(const wxString& binFolder, const ToolsetCheck& check)
{
    const std::size_t total = kToolsetPrograms.size();
    wxString programs;
    if (binFolder.empty())
        programs = "No bin folder chosen.";
    else if (!check.folderExists)
        programs = wxString::Format("0 of %zu programs found: the folder does not exist.", total);
    else if (check.found.size() == total)
        programs = wxString::Format("All %zu programs found.", total);
    else if (check.found.empty() && check.notRunnable.empty())
        programs = wxString::Format("0 of %zu programs found: none of the toolset is here.", total);
    else {
        wxString missing = JoinNames(check.missing);
        const wxString notRunnable = JoinNames(check.notRunnable, " (not runnable)");
        // The comma is needed only between two filled lists. With 13 of 15 found, a missing and b
        // not runnable, the text reads "13 of 15 programs found; missing: a, b (not runnable)."
        if (!missing.empty() && !notRunnable.empty())
            missing += ", ";
        programs = wxString::Format("%zu of %zu programs found; missing: %s.", check.found.size(), total,
                                    missing + notRunnable);
    }

    wxString manual;
    if (check.manualFolder.empty())
        manual = "";
    else if (check.manualPages)
        manual = "Manual pages found in " + check.manualFolder + ".";
    else
        manual = "No manual pages in " + check.manualFolder + ".";
    // SettingsToolset splits the text at this newline, so neither part may contain another.
    return manual.empty() ? programs : programs + "\n" + manual;
}

wxString ToolsetFolderOnSearchPath(const wxString& searchPath)
{
    // Empty entries are dropped: "/a::/b" on a colon-separated path gives two folders.
    const wxArrayString folders = wxStringTokenize(searchPath, wxPATH_SEP, wxTOKEN_STRTOK);
    // The program counts for more than the folder's place on the path: with colprof in /a and
    // dispcal in the later /b, the answer is /b.
    for (const char* program : {"dispcal", "colprof", "targen"}) {
        for (const wxString& folder : folders) {
            // Relative entries would depend on the current folder of the moment.
            if (!wxFileName::DirName(folder).IsAbsolute())
                continue;
            if (IsRunnableFile(ExecutablePath(folder, program)))
                return wxFileName::DirName(folder).GetPath();
        }
    }
    return wxString();
}

wxString FirstStartFolder(const wxString& workingFolder)
{
    wxString searchPath;
    // If PATH is unset, searchPath stays empty, nothing is found and the working folder is
    // returned.
    wxGetEnv("PATH", &searchPath);
    const wxString found = ToolsetFolderOnSearchPath(searchPath);
    return found.empty() ? workingFolder : found;
}
