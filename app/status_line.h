#pragma once

#include <wx/string.h>

#include "app/toolset_check.h"

// The texts of the main window's status line: where files land, and with
// what toolset. Plain code.

// The folder as a user reads it: the home folder as "~", a folder inside it
// as "~/..." (home is the user's home folder); on Windows the folder in full.
wxString ShownFolder(const wxString& folder, const wxString& home);

// The toolset check in a few words: "15 of 15 programs", "No bin folder",
// "Bin folder not found".
wxString ToolsetInBrief(const wxString& binFolder, const ToolsetCheck& check);
