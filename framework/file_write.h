#pragma once

#include <cstddef>

#include <wx/string.h>

// Writes the bytes as the whole content of the file at path, through a
// temporary file in the same folder that then replaces it: a failure at any
// point (a full disk, a read-only folder, a folder where the file should be)
// leaves the old file as it was and no temporary file behind. The temporary
// file takes the old file's permission bits, or read-write for everybody less
// the umask for a new file. Logs nothing: on failure *reason holds the
// system's reason, so that the caller tells the user once.
bool WriteFileReplacing(const wxString& path, const void* data, std::size_t size, wxString* reason);

// Creates or truncates the file and writes the bytes, read-write for
// everybody less the umask. A file that could not be written whole is
// removed rather than left half written. Logs nothing; on failure *reason
// holds the system's reason.
bool WriteWholeFile(const wxString& path, const void* data, std::size_t size, wxString* reason);
