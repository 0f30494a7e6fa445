#pragma once

#include <string>

#include "framework/command.h"
#include "framework/grid_rows.h"
#include "framework/settings_record.h"
#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/profile.h"
#include "tools/targen.h"

// Every tool whose settings file the program reads: its defaults, its grid
// rows and its command line, as the dialog uses them. A new tool adds a line.
struct FuzzedTool {
    const char* name;
    SettingsRecord (*defaults)();
    GridLayout (*rows)();
    Command (*commandFor)(const SettingsRecord& record, const std::string& programPath);
};

inline const FuzzedTool kFuzzedTools[] = {
    {"dispcal", &dispcal::Defaults, &dispcal::Rows, &dispcal::CommandFor},
    {"targen", [] { return targen::Defaults(targen::kMenu); }, [] { return targen::Rows(targen::kMenu); },
     &targen::CommandFor},
    {"targen (Displays)", [] { return targen::Defaults(targen::kDisplays); },
     [] { return targen::Rows(targen::kDisplays); }, &targen::CommandFor},
    {"dispread", &dispread::Defaults, &dispread::Rows, &dispread::CommandFor},
    {"profile", [] { return profile::Defaults(profile::kMenu); }, &profile::Rows, &profile::CommandFor},
    {"profile (Displays)", [] { return profile::Defaults(profile::kDisplays); }, &profile::Rows, &profile::CommandFor},
};
