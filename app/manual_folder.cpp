/*
 * Holds one text setting in a record in memory; SetFolder changes just that copy, and Save writes
 * it to disk.
 */
#include "app/manual_folder.h"

#include <wx/filefn.h>

#include "framework/record_text.h"
#include "framework/settings_file.h"

ManualFolderSettings::ManualFolderSettings(const wxString& workingFolder) : m_workingFolder(workingFolder) {}

wxString ManualFolderSettings::FilePath() const
{
    return SettingsFilePath(m_workingFolder, "tintradoc");
}

void ManualFolderSettings::Load()
{
    // Cleared first, so a missing file leaves no folder from an earlier load.
    m_record.Clear();
    if (wxFileExists(FilePath()))
        LoadRecordFile(FilePath(), m_record);
}

bool ManualFolderSettings::Save()
{
    return SaveRecordFile(FilePath(), m_record);
}

wxString ManualFolderSettings::Folder() const
{
    return FromRecordText(m_record.Get(kFolder));
}

bool ManualFolderSettings::SetFolder(const wxString& folder)
{
    // Equality is refused too: 1023 bytes pass, 1024 do not, and a refusal keeps the old folder.
    if (!CharactersOutsideCodePage(folder).empty() || ToRecordText(folder).size() >= kFolder.width)
        return false;
    m_record.Set(kFolder, ToRecordText(folder));
    return true;
}
