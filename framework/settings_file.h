#pragma once

#include <optional>

#include <wx/string.h>

#include "framework/settings_record.h"

// The path of a settings file: "<folder>/<baseName>.cfg".
wxString SettingsFilePath(const wxString& folder, const wxString& baseName);

// Overlays the file's bytes on the record, which the caller has filled with
// its defaults. The first four bytes give how many bytes to take; a count at
// or above the record size (or negative) means the whole record. A file
// shorter than four bytes, or shorter than its count, gives what it has.
// Returns false when the file cannot be opened (the toolkit logs
// "can't open file '%s'").
bool LoadRecordFile(const wxString& path, SettingsRecord& record);

// Writes the record whole, its size field set first. The bytes go to a
// temporary file in the same folder that then replaces the old file, so a
// failed save leaves the previous settings intact and nothing else behind. A
// new file gets the usual read-write-for-everybody bits (less the umask); an
// existing one keeps its own. A failure is reported once, naming the file
// and the system's reason.
bool SaveRecordFile(const wxString& path, SettingsRecord& record);

// A dialog's own settings file when the dialog opens. The record holds its
// defaults: an existing file is loaded over them; a missing one is created
// holding them, so that the file exists from the first opening on, even if
// the dialog is then cancelled.
void LoadOrCreateRecordFile(const wxString& path, SettingsRecord& record);

// Reads another tool's settings file without changing it: a zeroed record of
// the owner's size, filled by the same size rule. Nothing when the file is
// missing or cannot be opened.
std::optional<SettingsRecord> ReadOtherToolRecord(const wxString& folder, const wxString& ownerBaseName,
                                                  std::size_t ownerRecordSize);
