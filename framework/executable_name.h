#pragma once

#include <array>
#include <string>

#include <wx/filename.h>
#include <wx/string.h>

// The fifteen programs of the toolset that have a dialog, by their plain names.
constexpr std::array<const char*, 15> kToolsetPrograms = {
    "dispcal",  "targen",   "dispread",    "scanin",     "printtarg", "printread", "fakeread", "filmtarg",
    "filmread", "cb2cgats", "kodak2cgats", "logo2cgats", "colprof",   "tiffgamut", "collink",
};

// The toolset's program "dispcal" is "dispcal.exe" on Windows and plain
// "dispcal" on the other systems; every lookup goes through here.
wxString ExecutableFileName(const wxString& program);

// The program's full path in the bin folder.
wxFileName ExecutablePath(const wxString& binFolder, const wxString& program);

// The program's path as the command line starts with it (8-bit text).
std::string CommandProgramPath(const wxString& binFolder, const wxString& program);

// "There is a problem finding Tintra bin folder or <file looked for>".
wxString MissingExecutableMessage(const wxString& program);
