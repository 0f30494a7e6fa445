#pragma once

// The system's side of record texts, one file per kind of system
// (record_text_utf8.cpp, record_text_msw.cpp, chosen by the build). Only
// record_text.cpp and those files include this.

#include <string>

#include <wx/string.h>

// Every character of the text as the system's 8-bit texts hold it. A
// character the code page cannot hold gets the system's stand-in byte: the
// callers refuse such texts first (CharactersOutsideCodePage).
std::string EncodeRecordText(const wxString& text);
wxString DecodeRecordText(const std::string& bytes);
