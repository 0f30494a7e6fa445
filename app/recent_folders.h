#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <wx/string.h>

// The working folders used last, newest first, kept in one small file per
// user. Plain code: the menu that shows them lives in the main window.
class RecentFolders {
public:
    static constexpr std::size_t kMaximum = 8;

    // The list the file holds. A file that is missing, unreadable or damaged
    // in any way gives an empty list: it is a convenience, never a reason
    // not to start.
    static RecentFolders Load(const wxString& path);
    // Writes the list atomically, making its folder first if need be. On
    // failure *reason holds the system's reason.
    bool Save(const wxString& path, wxString* reason = nullptr) const;

    // The file's content and the list it gives (what Load and Save use).
    std::string ToText() const;
    static RecentFolders FromText(const std::string& text);

    // Puts the folder first, once: an earlier mention goes, and so does the
    // oldest folder beyond the eighth. Only absolute paths are taken.
    void Use(const wxString& folder);

    const std::vector<wxString>& Folders() const { return m_folders; }
    // The newest folder that still exists, or empty.
    wxString NewestExisting() const;

private:
    std::vector<wxString> m_folders;
};

// Where the list lives in a folder of configuration files:
// "tintracms/recent-folders" in it.
wxString RecentFoldersFileIn(const wxString& configFolder);
// The same in the free desktops' configuration folder, $XDG_CONFIG_HOME, or
// ~/.config where that is unset or not an absolute path. (This user's file:
// UserRecentFoldersFile, app/user_folders.h.)
wxString RecentFoldersFile(const wxString& configHome, const wxString& home);
