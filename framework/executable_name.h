#pragma once

#include <wx/filename.h>
#include <wx/string.h>

// The toolset's program "dispcal" is "dispcal.exe" on Windows and plain
// "dispcal" on the other systems; every lookup goes through here.
wxString ExecutableFileName(const wxString& program);

// The program's full path in the bin folder.
wxFileName ExecutablePath(const wxString& binFolder, const wxString& program);

// "There is a problem finding Tintra bin folder or <file looked for>".
wxString MissingExecutableMessage(const wxString& program);
