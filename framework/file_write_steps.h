#pragma once

#include <cstddef>

#include <wx/file.h>
#include <wx/string.h>

// Steps the file writers share (file_write.cpp and each system's
// file_replace_*.cpp). None of them logs: the caller tells the user once.

// The C library's words for a file error (errno, which wxFile keeps on every
// system; Windows' own error codes read differently); for 0, that the data
// could not be written whole.
wxString FileErrorReason(int code);

// Puts the text in *reason (when given) and returns false.
bool FailBecause(wxString* reason, const wxString& text);

// Writes the bytes and closes the file; a full disk shows at either. On
// failure the file is closed and *reason says why.
bool WriteAndClose(wxFile& file, const void* data, std::size_t size, wxString* reason);
