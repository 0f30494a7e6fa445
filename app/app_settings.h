#pragma once

#include <wx/string.h>

#include "framework/settings_record.h"

// The program's own settings: the bin folder that holds the toolset, kept in
// "tintracms.cfg" in the working folder with the same size-first layout as
// the tools' settings.
class AppSettings {
public:
    static constexpr std::size_t kRecordSize = 1032;
    static constexpr TextField kBinFolder{4, 1024};
    static_assert(FitsIn(kBinFolder, kRecordSize), "bin folder lies inside the record");

    explicit AppSettings(const wxString& workingFolder);

    const wxString& FilePath() const;
    bool FileExists() const;

    bool Load();
    bool Save();

    wxString BinFolder() const;
    // Refuses a path that the field cannot hold whole (more than 1023 bytes,
    // or characters outside the system's code page): a cut or mangled path
    // would silently name another folder.
    bool SetBinFolder(const wxString& folder);
    static bool FitsBinFolderField(const wxString& folder);

private:
    wxString m_filePath;
    SettingsRecord m_record{kRecordSize};
};
