#pragma once

#include <cstddef>
#include <string>

#include "framework/command.h"
#include "framework/grid_rows.h"
#include "framework/settings_record.h"

// The viewing conditions that colprof, collink and tiffgamut take alike: a
// predefined set per side ("-c..." for the input side, "-d..." for the
// output side) and an override group per side that sets the surround, the
// adapted white point, the luminances, the flare and its colour one by one.
// The grid rows, their labels and the command-line pieces are the same in
// every dialog that offers them; only where the fields lie differs.

enum class ViewingSide { Input, Output };

// An X, Y, Z triple and its x, y chromaticity alternative.
struct ColourFields {
    RealField x, y, z, smallX, smallY;
};

// Where one side's viewing conditions lie in a record.
struct ViewingFields {
    ViewingSide side;
    IntField conditions;  // the predefined set
    IntField surround;
    ColourFields white;
    RealField adaptation, background, flare;
    ColourFields flareColour;
};

// Every record keeps a side's override fields one after another in this
// order, beginning with the surround: fourteen 32-bit values.
constexpr ViewingFields ViewingFieldsAt(ViewingSide side, IntField conditions, std::size_t surroundOffset)
{
    const std::size_t o = surroundOffset;
    return {side,
            conditions,
            IntField{o},
            {RealField{o + 4}, RealField{o + 8}, RealField{o + 12}, RealField{o + 16}, RealField{o + 20}},
            RealField{o + 24},
            RealField{o + 28},
            RealField{o + 32},
            {RealField{o + 36}, RealField{o + 40}, RealField{o + 44}, RealField{o + 48}, RealField{o + 52}}};
}
constexpr std::size_t kViewingOverrideBytes = 56;

// "Input viewing conditions  (-c)" or "Output viewing conditions  (-d)".
GridItem ViewingConditionsRow(const ViewingFields& fields);

// "Override input viewing conditions" (or output) with its rows, the
// category and its four colour sub-categories collapsed. An empty parent
// makes it a top-level category; otherwise a sub-category of the parent.
GridLayout ViewingOverrideRows(const ViewingFields& fields, const std::string& parent);

// Both sides as colprof and collink show them, all inside the parent: the two
// predefined sets, then the two override groups.
GridLayout BothSidesRows(const ViewingFields& input, const ViewingFields& output, const std::string& parent);

// The predefined set's argument, if one is chosen.
void AppendViewingConditions(Command& command, const SettingsRecord& record, const ViewingFields& fields);
// Surround, white point, adaptation, background, flare and flare colour.
void AppendViewingOverride(Command& command, const SettingsRecord& record, const ViewingFields& fields);
// Both sides in the order colprof and collink take them: the two predefined
// sets, then the input overrides, then the output overrides.
void AppendBothSides(Command& command, const SettingsRecord& record, const ViewingFields& input,
                     const ViewingFields& output);
