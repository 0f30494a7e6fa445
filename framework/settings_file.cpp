#include "framework/settings_file.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "framework/file_write.h"

wxString SettingsFilePath(const wxString& folder, const wxString& baseName)
{
    return wxFileName(folder, baseName, "cfg").GetFullPath();
}

bool LoadRecordFile(const wxString& path, SettingsRecord& record)
{
    wxFile file;
    if (!file.Open(path, wxFile::read))
        return false;

    // One read takes the size field and what it counts together: reading the
    // field first and then going back cost two more calls to the system on
    // every load. Nothing past the record is ever taken.
    std::vector<unsigned char> bytes(record.Size());
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t taken = file.Read(bytes.data() + got, bytes.size() - got);
        if (taken <= 0)
            break;
        got += static_cast<std::size_t>(taken);
    }
    if (got < 4)
        return true;  // too short to say anything: defaults stay

    const std::uint32_t stored = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
        std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
    const std::size_t count = stored >= record.Size() ? record.Size() : stored;
    std::copy_n(bytes.begin(), std::min(count, got), record.Data());
    return true;
}

bool SaveRecordFile(const wxString& path, SettingsRecord& record)
{
    record.Set(SettingsRecord::kSizeField, static_cast<std::int32_t>(record.Size()));
    wxString reason;
    if (WriteFileReplacing(path, record.Data(), record.Size(), &reason))
        return true;
    wxLogError("The settings could not be saved to '%s': %s.\nThe previous settings are kept.", path, reason);
    return false;
}

void LoadOrCreateRecordFile(const wxString& path, SettingsRecord& record)
{
    if (wxFileName::FileExists(path))
        LoadRecordFile(path, record);
    else
        SaveRecordFile(path, record);
}

std::optional<SettingsRecord> ReadOtherToolRecord(const wxString& folder, const wxString& ownerBaseName,
                                                  std::size_t ownerRecordSize)
{
    // A step that was never run has no file yet: that is normal in a chain,
    // not an error worth a message.
    const wxString path = SettingsFilePath(folder, ownerBaseName);
    if (!wxFileName::FileExists(path))
        return std::nullopt;
    SettingsRecord record(ownerRecordSize);
    if (!LoadRecordFile(path, record))
        return std::nullopt;
    return record;
}
