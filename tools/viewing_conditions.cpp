/*
 * Builds the viewing-condition rows and switches that several dialogs share. Callers pass a
 * ViewingFields, whose side picks the tables, label words and switch letter, and whose offsets say
 * where the values lie in the caller's record. The row functions and the Append functions read the
 * same fields, one to show them and the other to turn them into arguments. Nothing is kept between
 * calls, so one dialog can use the helpers for both sides.
 */
#include "tools/viewing_conditions.h"

namespace {

// The record stores the position in the table. The output table below repeats the labels in the
// same order with -d in place of -c, so a position means the same environment on either side; new
// entries belong in both at the same place.
const ChoiceEntry kInputConditions[] = {
    {"Don't Set", ""},
    {"Practical Reflection Print", "-cpp"},
    {"Print evaluation environment", "-cpe"},
    {"Monitor typical environment", "-cmt"},
    {"Monitor bright environment", "-cmb"},
    {"Monitor darkened environment", "-cmd"},
    {"Projector dim environment", "-cjm"},
    {"Projector dark environment", "-cjd"},
    {"Photo CD - scene outdoors", "-cpcd"},
    {"Original scene - Bright Outdoors", "-cob"},
    {"Transparencies on a viewing box", "-ccx"},
};
const ChoiceEntry kOutputConditions[] = {
    {"Don't Set", ""},
    {"Practical Reflection Print", "-dpp"},
    {"Print evaluation environment", "-dpe"},
    {"Monitor typical environment", "-dmt"},
    {"Monitor bright environment", "-dmb"},
    {"Monitor darkened environment", "-dmd"},
    {"Projector dim environment", "-djm"},
    {"Projector dark environment", "-djd"},
    {"Photo CD - scene outdoors", "-dpcd"},
    {"Original scene - Bright Outdoors", "-dob"},
    {"Transparencies on a viewing box", "-dcx"},
};
const ChoiceEntry kInputSurrounds[] = {
    {"Don't Set", ""}, {"Average", "-cs:a"}, {"Dim", "-cs:m"}, {"Dark", "-cs:d"}, {"Transparency", "-cs:c"},
};
const ChoiceEntry kOutputSurrounds[] = {
    {"Don't Set", ""}, {"Average", "-ds:a"}, {"Dim", "-ds:m"}, {"Dark", "-ds:d"}, {"Transparency", "-ds:c"},
};

// The words that name a side in its labels and switches.
struct SideNames {
    std::string word;   // "Input": starts every row label
    std::string lower;  // "input": in the group's label
    std::string dash;   // "-c": starts every switch
};

SideNames NamesOf(ViewingSide side)
{
    if (side == ViewingSide::Input)
        return {"Input", "input", "-c"};
    return {"Output", "output", "-d"};
}

// The %.2f conversions take a double, so the record's float is widened explicitly before it is
// formatted.
double Widened(const SettingsRecord& r, RealField field)
{
    return static_cast<double>(r.Get(field));
}

// Three values when all of X, Y, Z qualify (the white point wants Z greater
// than 0, the flare colour only not 0), else x, y when both are positive.
void AppendColour(Command& command, const SettingsRecord& r, const std::string& name, const ColourFields& c,
                  bool zMayBeNegative)
{
    // XYZ wins when both forms are filled in. A white point of 0.95, 1.00, 0.82 on the input side
    // gives -cw:0.95:1.00:0.82; with Z at 0 it falls back to x and y, where 0.31 and 0.33 give
    // -cw:0.31:0.33. If neither form qualifies, nothing is added.
    const float z = r.Get(c.z);
    if (r.Get(c.x) > 0 && r.Get(c.y) > 0 && (zMayBeNegative ? z != 0 : z > 0))
        command.Option(Format("%s:%.2f:%.2f:%.2f", name.c_str(), Widened(r, c.x), Widened(r, c.y), Widened(r, c.z)));
    else if (r.Get(c.smallX) > 0 && r.Get(c.smallY) > 0)
        command.Option(Format("%s:%.2f:%.2f", name.c_str(), Widened(r, c.smallX), Widened(r, c.smallY)));
}

// Zero and negative values leave the switch out. The name already ends in its colon here, unlike
// in AppendColour, so "-ca:" with 80 becomes -ca:80.00.
void AppendPositive(Command& command, const SettingsRecord& r, const std::string& name, RealField field)
{
    if (r.Get(field) > 0)
        command.Option(Format("%s%.2f", name.c_str(), Widened(r, field)));
}

}  // namespace

GridItem ViewingConditionsRow(const ViewingFields& f)
{
    if (f.side == ViewingSide::Input)
        return Choice("Input viewing conditions  (-c)", f.conditions, ChoiceLabels(kInputConditions));
    return Choice("Output viewing conditions  (-d)", f.conditions, ChoiceLabels(kOutputConditions));
}

GridLayout ViewingOverrideRows(const ViewingFields& f, const std::string& parent)
{
    const SideNames n = NamesOf(f.side);
    // These labels also serve as keys: a row joins a group by passing the same string to In. They
    // are built once so that both uses match, and the side's word and switch keep the input and
    // output groups apart when one grid holds both.
    const std::string group = "Override " + n.lower + " viewing conditions";
    const std::string whiteXYZ = n.word + " Adapted White Point XYZ (" + n.dash + "w:X:Y:Z)";
    const std::string whiteXy = n.word + " Adapted White Point xy (" + n.dash + "w:x:y)";
    const std::string flareXYZ = n.word + " Flare Color XYZ (" + n.dash + "f:X:Y:Z)";
    const std::string flareXy = n.word + " Flare Color xy (" + n.dash + "f:x:y)";
    // Both surround tables have five entries and so the same array type, which lets this stay a
    // reference to an array of known length. With unequal lengths the conditional would yield a
    // plain pointer and the length would be lost.
    const auto& surrounds = f.side == ViewingSide::Input ? kInputSurrounds : kOutputSurrounds;
    return {
        (parent.empty() ? Category(group) : SubCategory(group, parent)).Collapsed(),
        // "Surrond" as the toolset's users know it.
        Choice(n.word + " Surrond (" + n.dash + "s:)", f.surround, ChoiceLabels(surrounds)).In(group),
        SubCategory(whiteXYZ, group).Collapsed(),
        Real(n.word + " XYZ - X", f.white.x).In(whiteXYZ),
        Real(n.word + " XYZ - Y", f.white.y).In(whiteXYZ),
        Real(n.word + " XYZ - Z", f.white.z).In(whiteXYZ),
        SubCategory(whiteXy, group).Collapsed(),
        Real(n.word + " xy - x", f.white.smallX).In(whiteXy),
        Real(n.word + " xy - y", f.white.smallY).In(whiteXy),
        Real(n.word + " Adaptation luminance (" + n.dash + "a:)", f.adaptation).In(group),
        Real(n.word + " Background luminance (" + n.dash + "b:)", f.background).In(group),
        Real(n.word + " Flare (" + n.dash + "f:", f.flare).In(group),
        SubCategory(flareXYZ, group).Collapsed(),
        Real(n.word + " Flare XYZ - X", f.flareColour.x).In(flareXYZ),
        Real(n.word + " Flare XYZ - Y", f.flareColour.y).In(flareXYZ),
        Real(n.word + " Flare XYZ - Z", f.flareColour.z).In(flareXYZ),
        SubCategory(flareXy, group).Collapsed(),
        Real(n.word + " Flare xy - x", f.flareColour.smallX).In(flareXy),
        Real(n.word + " Flare xy - y", f.flareColour.smallY).In(flareXy),
    };
}

GridLayout BothSidesRows(const ViewingFields& input, const ViewingFields& output, const std::string& parent)
{
    GridLayout rows{ViewingConditionsRow(input).In(parent), ViewingConditionsRow(output).In(parent)};
    // Moving is fine because each call returns a fresh layout that nothing else uses.
    for (const ViewingFields* side : {&input, &output})
        for (GridItem& row : ViewingOverrideRows(*side, parent))
            rows.push_back(std::move(row));
    return rows;
}

void AppendViewingConditions(Command& command, const SettingsRecord& r, const ViewingFields& f)
{
    // The two condition tables need equal lengths here too, eleven entries each, for the same
    // reason as the surround tables.
    AppendChoice(command, f.side == ViewingSide::Input ? kInputConditions : kOutputConditions, r.Get(f.conditions));
}

void AppendViewingOverride(Command& command, const SettingsRecord& r, const ViewingFields& f)
{
    const std::string dash = NamesOf(f.side).dash;
    AppendChoice(command, f.side == ViewingSide::Input ? kInputSurrounds : kOutputSurrounds, r.Get(f.surround));
    AppendColour(command, r, dash + "w", f.white, false);
    AppendPositive(command, r, dash + "a:", f.adaptation);
    AppendPositive(command, r, dash + "b:", f.background);
    // The flare amount and the flare colour share the letter f and differ only in how many values
    // follow: one for the amount, as in -cf:1.00, two or three for the colour. Both can appear in
    // the same command.
    AppendPositive(command, r, dash + "f:", f.flare);
    AppendColour(command, r, dash + "f", f.flareColour, true);
}

void AppendBothSides(Command& command, const SettingsRecord& r, const ViewingFields& input, const ViewingFields& output)
{
    // With the typical monitor as input, the practical print as output and an input adaptation of
    // 80, the result is -cmt -dpp -ca:80.00.
    AppendViewingConditions(command, r, input);
    AppendViewingConditions(command, r, output);
    AppendViewingOverride(command, r, input);
    AppendViewingOverride(command, r, output);
}
