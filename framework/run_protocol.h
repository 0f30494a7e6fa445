#pragma once

#include <functional>
#include <optional>
#include <string>

#include <wx/string.h>
#include <wx/window.h>

#include "framework/command.h"

// The names one tool run needs: the program looked up in the bin folder and
// the run log written in the working folder.
struct ToolProgram {
    wxString program;  // "dispcal"; the platform adds ".exe" where it must
    wxString runLog;   // "dispcal.txt"
};

// Writes the command's display text, without a line end, as the tool's run
// log, replacing the previous one. Returns false if the log could not be
// written whole, after reporting it once with the system's reason; no half
// log is left. The run goes on regardless.
bool WriteRunLog(const wxString& workingFolder, const wxString& runLog, const std::string& text);

// The first half of a run: the program's full path in the bin folder, as the
// command line shows it; nothing, after telling the user, when it is missing.
std::optional<std::string> FindToolProgram(wxWindow* owner, const wxString& binFolder, const wxString& program);

// The second half: make the working folder current, write the run log, run
// the command and wait. Returns the exit status.
int RunToolCommand(wxWindow* owner, const wxString& workingFolder, const wxString& runLog, const Command& command);

// One run: find the program in the bin folder (or tell the user it is
// missing and return nothing), build its command from the program's path,
// make the working folder current, write the run log, run and wait. Returns
// the exit status.
std::optional<int> RunToolProgram(wxWindow* owner, const wxString& binFolder, const wxString& workingFolder,
                                  const ToolProgram& tool,
                                  const std::function<Command(const std::string& programPath)>& buildCommand);
