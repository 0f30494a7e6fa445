#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "framework/command.h"
#include "framework/settings_record.h"

// One row of a tool's command-line table: what a case shows, its change to
// the defaults, and the display text that follows the program's path.
struct CommandCase {
    const char* what;
    std::function<void(SettingsRecord&)> change;
    std::string pieces;
};

// The signature of every tool's CommandFor.
using CommandBuilder = Command (*)(const SettingsRecord& record, const std::string& programPath);

// Applies each case's change to a copy of the defaults and checks the
// display text of the command built from it.
template <std::size_t N>
void ExpectPieces(const CommandCase (&cases)[N], const SettingsRecord& defaults, CommandBuilder build,
                  const std::string& program)
{
    for (const CommandCase& c : cases) {
        SettingsRecord record = defaults;
        c.change(record);
        EXPECT_EQ(build(record, program).DisplayText(), program + c.pieces) << c.what;
    }
}
