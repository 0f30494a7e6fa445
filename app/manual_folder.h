#pragma once

#include <wx/string.h>

#include "framework/settings_record.h"

// The user's manual folder, for a toolset whose programs live where no doc
// folder sits beside them. Kept in "tintradoc.cfg" in the working folder, a
// small file of its own with the usual size-first layout, so that
// "tintracms.cfg" keeps its fixed size.
class ManualFolderSettings {
public:
    static constexpr std::size_t kRecordSize = 1028;
    static constexpr TextField kFolder{4, 1024};
    static_assert(FitsIn(kFolder, kRecordSize), "manual folder lies inside the record");

    explicit ManualFolderSettings(const wxString& workingFolder);

    wxString FilePath() const;
    // A missing file is no manual folder; it is not an error and says nothing.
    void Load();
    bool Save();

    wxString Folder() const;
    // Refuses a path the field cannot hold whole (more than 1023 bytes, or
    // characters outside the system's code page).
    bool SetFolder(const wxString& folder);

private:
    wxString m_workingFolder;
    SettingsRecord m_record{kRecordSize};
};
