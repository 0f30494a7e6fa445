/*
 * Puts tools whose functions differ in signature behind one table of plain function pointers, so
 * that a fuzz target can pick an entry by number and treat them all alike. The tool record fuzzer
 * calls defaults and rows once per entry, then commandFor on each record it loads. The fuzzer of
 * other tools' files uses the included headers directly, not the table.
 */
#pragma once

#include <string>

#include "framework/command.h"
#include "framework/grid_rows.h"
#include "framework/settings_record.h"
#include "tools/cb2cgats.h"
#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/fakeread.h"
#include "tools/filmread.h"
#include "tools/filmtarg.h"
#include "tools/icclink.h"
#include "tools/kodak2cgats.h"
#include "tools/logo2cgats.h"
#include "tools/printread.h"
#include "tools/printtarg.h"
#include "tools/profile.h"
#include "tools/scanin.h"
#include "tools/targen.h"
#include "tools/tiffgamut.h"

// Every tool whose settings file the program reads: its defaults, its grid
// rows and its command line, as the dialog uses them. A new tool adds a line.
struct FuzzedTool {
    const char* name;
    // Takes no mode: a tool that needs one is wrapped in a captureless lambda, which converts to a
    // plain pointer.
    SettingsRecord (*defaults)();
    GridLayout (*rows)();
    // The result's first argument must be programPath unchanged, or the tool record fuzzer stops.
    Command (*commandFor)(const SettingsRecord& record, const std::string& programPath);
};

// The input's first byte modulo the entry count picks the entry: with 17 entries, byte 20 gives
// index 3, dispread. Adding or moving a line therefore changes which tool a saved input reaches.
inline const FuzzedTool kFuzzedTools[] = {
    {"dispcal", &dispcal::Defaults, &dispcal::Rows, &dispcal::CommandFor},
    {"targen", [] { return targen::Defaults(targen::kMenu); }, [] { return targen::Rows(targen::kMenu); },
     &targen::CommandFor},
    {"targen (Displays)", [] { return targen::Defaults(targen::kDisplays); },
     [] { return targen::Rows(targen::kDisplays); }, &targen::CommandFor},
    {"dispread", &dispread::Defaults, &dispread::Rows, &dispread::CommandFor},
    {"profile", [] { return profile::Defaults(profile::kMenu); }, &profile::Rows, &profile::CommandFor},
    {"profile (Displays)", [] { return profile::Defaults(profile::kDisplays); }, &profile::Rows, &profile::CommandFor},
    {"printtarg", &printtarg::Defaults, &printtarg::Rows, &printtarg::CommandFor},
    {"printread", &printread::Defaults, &printread::Rows, &printread::CommandFor},
    {"fakeread", &fakeread::Defaults, &fakeread::Rows, &fakeread::CommandFor},
    {"filmtarg", &filmtarg::Defaults, &filmtarg::Rows, &filmtarg::CommandFor},
    {"filmread", &filmread::Defaults, &filmread::Rows, &filmread::CommandFor},
    {"scanin", &scanin::Defaults, [] { return scanin::Rows("/toolset/ref"); }, &scanin::CommandFor},
    {"cb2cgats", &cb2cgats::Defaults, &cb2cgats::Rows, &cb2cgats::CommandFor},
    {"kodak2cgats", &kodak2cgats::Defaults, &kodak2cgats::Rows, &kodak2cgats::CommandFor},
    // Its window has no grid; its texts go through the same crossing.
    {"logo2cgats", &logo2cgats::Defaults, [] { return GridLayout(); }, &logo2cgats::CommandFor},
    {"tiffgamut", &tiffgamut::Defaults, &tiffgamut::Rows, &tiffgamut::CommandFor},
    {"icclink", &icclink::Defaults, &icclink::Rows, &icclink::CommandFor},
};
