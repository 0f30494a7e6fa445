#pragma once

#include <string>

#include <wx/string.h>

// Texts in settings records and on command lines are 8-bit strings in the
// system's code page: UTF-8 on Linux, the ANSI code page on Windows. These
// functions are the only crossing between them and the toolkit's strings.
// Where the code page is UTF-8, bytes that are not valid UTF-8 survive the
// way there and back unchanged; in an ANSI code page every stored byte does.
wxString FromRecordText(const std::string& bytes);

// Encodes the text and cuts it, on a character boundary, to at most maxBytes
// bytes, so that a long grid entry never spills out of its field and never
// leaves half a character behind. A text with characters outside the code
// page must be refused before it gets here (CharactersOutsideCodePage).
std::string ToRecordText(const wxString& text, std::size_t maxBytes = std::string::npos);

// The characters of the text that the system's code page has no byte for,
// each once, in the order they first appear; empty when the code page holds
// the whole text (always, where it is UTF-8). Such a text is refused: stored
// with a stand-in character it would name another file.
wxString CharactersOutsideCodePage(const wxString& text);

// "code page 1252" on Windows, "UTF-8" elsewhere.
wxString CodePageName();

// Why the text cannot be kept, for a message: empty when the code page holds
// it, otherwise which characters it has no byte for.
wxString CodePageRefusal(const wxString& text);
