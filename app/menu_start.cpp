/*
 * Works out from strings and the state of the disk where a menu start should work and whether a
 * folder name will do. The functions here create nothing and keep no state between calls.
 */
#include "app/menu_start.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

const char kJobName[] = "Tintra Job";

wxString Folder(const wxString& path)
{
    // Brings a folder path to one form without a trailing separator, so "/home/u/" and "/home/u"
    // compare equal.
    return wxFileName::DirName(path).GetPath();
}

}  // namespace

bool StartedFromMenu(const wxArrayString& arguments)
{
    // Argument 0 is the program's own name.
    for (std::size_t i = 1; i < arguments.size(); ++i)
        if (arguments[i] == "--from-menu")
            return true;
    return false;
}

wxString DocumentsFolder(const wxString& xdgUserDirOutput, const wxString& home)
{
    const wxString documents = xdgUserDirOutput.Strip(wxString::both);
    if (documents.empty() || !wxFileName::DirName(documents).IsAbsolute() || !wxDirExists(documents) ||
        Folder(documents) == Folder(home))
        return Folder(home);
    return Folder(documents);
}

wxString ProposedJobFolderName(const wxString& parent)
{
    wxString name = kJobName;
    // Exists counts files as well as folders, so a plain file also takes a name.
    for (int number = 2; wxFileName::Exists(wxFileName(parent, name).GetFullPath()); ++number)
        name = wxString::Format("%s %d", kJobName, number);
    return name;
}

wxString WhyNotAFolderName(const wxString& parent, const wxString& name)
{
    if (name.Strip(wxString::both).empty())
        return "Name the folder.";
    if (name == "." || name == ".." || name.find_first_of(wxFileName::GetPathSeparators()) != wxString::npos)
        return "A folder name holds no \"/\" and is not \".\" or \"..\".";
    // Text of blanks alone was caught by the first test, so this one meets blanks around a real
    // name.
    if (name != name.Strip(wxString::both))
        return "A folder name does not begin or end with a blank.";
    const wxString path = wxFileName(parent, name).GetFullPath();
    if (wxFileName::Exists(path) && !wxDirExists(path))
        return "A file of that name is there already.";
    return wxString();
}
