#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

// Reads the whole file into `bytes`, unless it is larger than `largest`
// bytes: a file that size is not what the caller reads, and is not worth
// reading into memory to find that out. Logs nothing: on failure *reason
// says why ("there is no such file", "the file is too large (N bytes)", ...),
// so that the caller tells the user once, naming the file.
bool ReadWholeFile(const wxString& path, std::size_t largest, std::vector<unsigned char>& bytes, wxString* reason);
