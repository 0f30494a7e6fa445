#include "app/app_settings.h"

#include <wx/filefn.h>

#include "framework/record_text.h"
#include "framework/settings_file.h"

AppSettings::AppSettings(const wxString& workingFolder) : m_filePath(SettingsFilePath(workingFolder, "tintracms")) {}

const wxString& AppSettings::FilePath() const
{
    return m_filePath;
}

bool AppSettings::FileExists() const
{
    return wxFileExists(FilePath());
}

bool AppSettings::Load()
{
    return LoadRecordFile(FilePath(), m_record);
}

bool AppSettings::Save()
{
    return SaveRecordFile(FilePath(), m_record);
}

wxString AppSettings::BinFolder() const
{
    return FromRecordText(m_record.Get(kBinFolder));
}

namespace {

// Room is left for the terminating zero.
bool FitsBinFolderText(const std::string& text)
{
    return text.size() < AppSettings::kBinFolder.width;
}

}  // namespace

bool AppSettings::FitsBinFolderField(const wxString& folder)
{
    return CharactersOutsideCodePage(folder).empty() && FitsBinFolderText(ToRecordText(folder));
}

bool AppSettings::SetBinFolder(const wxString& folder)
{
    // A text the code page cannot hold is refused, never stored mangled;
    // the rest is encoded once for both the check and the record.
    if (!CharactersOutsideCodePage(folder).empty())
        return false;
    const std::string text = ToRecordText(folder);
    if (!FitsBinFolderText(text))
        return false;
    m_record.Set(kBinFolder, text);
    return true;
}
