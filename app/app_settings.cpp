#include "app/app_settings.h"

#include <wx/filefn.h>

#include "framework/record_text.h"
#include "framework/settings_file.h"

AppSettings::AppSettings(const wxString& workingFolder) : m_filePath(SettingsFilePath(workingFolder, "tintracms")) {}

wxString AppSettings::FilePath() const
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

bool AppSettings::FitsBinFolderField(const wxString& folder)
{
    return CharactersOutsideCodePage(folder).empty() && ToRecordText(folder).size() < kBinFolder.width;
}

bool AppSettings::SetBinFolder(const wxString& folder)
{
    if (!FitsBinFolderField(folder))
        return false;
    m_record.Set(kBinFolder, ToRecordText(folder));
    return true;
}
