/*
 * Keeps a short list of absolute folders, newest first, and carries it between memory and a small
 * text file. Load hands the file's bytes to FromText, Save writes what ToText gives, and Use is
 * where a folder enters the list or moves up in it. Use and FromText both rely on Normalised, so
 * that equal folders compare as equal strings. Reading is all or nothing: one unacceptable line
 * empties the whole list.
 */
#include "app/recent_folders.h"

#include <algorithm>

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "framework/file_write.h"
#include "framework/record_text.h"

namespace {

const char kHeader[] = "# Tintra CMS GUI: working folders, newest first";
// Eight paths fit many times over; anything larger is not a list of ours.
constexpr std::size_t kLargestFile = 64 * 1024;

// The folder as one spelling: absolute, without a trailing separator.
wxString Normalised(const wxString& folder)
{
    // An empty result means the folder is refused. An absolute "/a/b/" comes back as "/a/b".
    if (folder.empty())
        return wxString();
    const wxFileName name = wxFileName::DirName(folder);
    if (!name.IsAbsolute())
        return wxString();
    return name.GetPath(wxPATH_GET_VOLUME);
}

bool HasControlBytes(const std::string& line)
{
    return std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

RecentFolders RecentFolders::FromText(const std::string& text)
{
    RecentFolders list;
    if (text.size() > kLargestFile)
        return list;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return list;  // cut short: the last line has no end
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    // The header must match exactly, and at most eight folders may follow it: nine lines pass, ten
    // do not.
    if (lines.empty() || lines.front() != kHeader || lines.size() - 1 > kMaximum)
        return list;

    std::vector<wxString> folders;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const wxString folder = FromRecordText(lines[i]);
        // Only the spelling Use would store is accepted, so "/a/b/" fails here. An empty line
        // needs its own test, because Normalised returns it unchanged.
        if (lines[i].empty() || HasControlBytes(lines[i]) || Normalised(folder) != folder)
            return list;
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    }
    // Filled in only now, so that the early returns above hand back an empty list, not half of
    // one.
    list.m_folders = std::move(folders);
    return list;
}

std::string RecentFolders::ToText() const
{
    std::string text = std::string(kHeader) + "\n";
    for (const wxString& folder : m_folders)
        text += ToRecordText(folder) + "\n";
    return text;
}

RecentFolders RecentFolders::Load(const wxString& path)
{
    wxLogNull quiet;
    wxFFile file;
    if (!wxFileExists(path) || !file.Open(path, "rb"))
        return RecentFolders();
    std::string text;
    char buffer[4096];
    // Reading may pass the limit by up to one buffer; FromText then refuses the text for its size.
    while (!file.Eof() && text.size() <= kLargestFile) {
        const std::size_t read = file.Read(buffer, sizeof buffer);
        if (read == 0)
            break;
        text.append(buffer, read);
    }
    if (file.Error())
        return RecentFolders();
    return FromText(text);
}

bool RecentFolders::Save(const wxString& path, wxString* reason) const
{
    const wxString folder = wxFileName(path).GetPath();
    {
        wxLogNull quiet;
        // Folders made here are open to their owner alone (0700).
        if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL)) {
            if (reason)
                *reason = wxString::Format("the folder %s cannot be made", folder);
            return false;
        }
    }
    const std::string text = ToText();
    return WriteFileReplacing(path, text.data(), text.size(), reason);
}

void RecentFolders::Use(const wxString& folder)
{
    const wxString taken = Normalised(folder);
    // A folder the file's code page cannot hold would come back as another.
    if (taken.empty() || !CharactersOutsideCodePage(taken).empty() || HasControlBytes(ToRecordText(taken)))
        return;
    // Removed first, then put in front: using c in a, b, c gives c, a, b. The local copy stays
    // valid even if the argument refers to an element of this list.
    m_folders.erase(std::remove(m_folders.begin(), m_folders.end(), taken), m_folders.end());
    m_folders.insert(m_folders.begin(), taken);
    if (m_folders.size() > kMaximum)
        m_folders.resize(kMaximum);
}

wxString RecentFolders::NewestExisting() const
{
    for (const wxString& folder : m_folders)
        if (wxDirExists(folder))
            return folder;
    return wxString();
}

wxString RecentFoldersFileIn(const wxString& configFolder)
{
    // With "/cfg" this gives "/cfg/tintracms/recent-folders".
    wxFileName file = wxFileName::DirName(configFolder);
    file.AppendDir("tintracms");
    file.SetFullName("recent-folders");
    return file.GetFullPath();
}

wxString RecentFoldersFile(const wxString& configHome, const wxString& home)
{
    if (configHome.empty() || !wxFileName::DirName(configHome).IsAbsolute())
        return RecentFoldersFileIn(wxFileName(home, ".config").GetFullPath());
    return RecentFoldersFileIn(configHome);
}
