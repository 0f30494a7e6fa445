#pragma once

#include <optional>
#include <vector>

#include <wx/string.h>

#include "app/profile_check/measurement_file.h"
#include "app/profile_check/profile_check.h"
#include "app/profile_info/diagram_scene.h"

// The table of patches the window shows and the report writes: one row per
// patch, its columns depending on whether the file is measured and whether
// a profile was checked against it. Rows can be put in the order of any
// column.
class PatchRows {
public:
    enum class Kind { Number, Text, Swatch };
    struct Column {
        wxString title;
        Kind kind;
    };

    // `check`, when given, is the result of checking against `file`.
    PatchRows(const MeasurementFile& file, const CheckResult* check);

    const std::vector<Column>& Columns() const { return m_columns; }
    // Where the ΔE00 column is; none without a check.
    std::optional<std::size_t> DeltaE00Column() const { return m_deltaE00Column; }
    // Puts the worst ΔE00 first, ties in reading order (nothing without a check).
    void SortWorstFirst();
    std::size_t Size() const { return m_order.size(); }
    // The patch (its place in the file) shown in a row.
    std::size_t PatchAt(std::size_t row) const { return m_order[row]; }

    // A cell as the table shows it: numbers with two decimals, in a form
    // that does not depend on the locale. Empty for the swatch column.
    wxString Text(std::size_t row, std::size_t column) const;
    // A number column's value.
    double Number(std::size_t row, std::size_t column) const;
    // The row's swatches: measured (or, in a target, from its device
    // values) and, in a check, predicted.
    Rgba Shown(std::size_t row) const { return m_shown[m_order[row]]; }
    std::optional<Rgba> Predicted(std::size_t row) const;

    // Puts the rows in the order of a column, ties kept in reading order.
    // IDs that are numbers go by their value; the swatch column goes by
    // lightness.
    void SortBy(std::size_t column, bool ascending);

private:
    struct Patch {
        wxString id;
        std::vector<double> numbers;  // one per column, the text and swatch columns' as their sort keys
    };

    std::vector<Column> m_columns;
    std::vector<Patch> m_patches;
    std::vector<Rgba> m_shown;
    std::vector<Rgba> m_predicted;  // empty without a check
    std::vector<std::size_t> m_order;
    std::size_t m_idColumn = 0;
    std::optional<std::size_t> m_deltaE00Column;
};
