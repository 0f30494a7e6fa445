#pragma once

#include <string>

#include <wx/string.h>

// Texts in settings records and on command lines are 8-bit strings in the
// system's code page. These two functions are the only crossing between them
// and the toolkit's strings. Where the code page is UTF-8, bytes that are not
// valid UTF-8 survive the way there and back unchanged.
wxString FromRecordText(const std::string& bytes);

// Encodes the text and cuts it, on a character boundary, to at most maxBytes
// bytes, so that a long grid entry never spills out of its field and never
// leaves half a character behind.
std::string ToRecordText(const wxString& text, std::size_t maxBytes = std::string::npos);
