/*
 * Builds the patch table once, in the constructor, and afterwards changes only the order of its
 * rows. Each patch keeps a list of numbers laid out like the columns, so one column index serves
 * for the heading, the value and the sort key. m_order maps a row to a patch's place in the file;
 * the accessors go through it, and sorting rearranges it alone, leaving patches and colours where
 * they are.
 */
#include "app/profile_check/patch_rows.h"

#include <algorithm>
#include <numeric>

#include "app/profile_check/patch_colours.h"

namespace {

wxString Utf8(const char* text)
{
    return wxString::FromUTF8(text);
}

// Lightness of a screen colour, 0..100, for ordering target swatches.
double Luma(const Rgba& c)
{
    // Dividing by 2.55 takes 0..255 to 0..100, so white gives 100.
    return (0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b) / 2.55;
}

}  // namespace

// The check must hold one entry for each patch of the file, in the same order, since both are read
// with the same index.
PatchRows::PatchRows(const MeasurementFile& file, const CheckResult* check)
{
    const bool measured = file.Measured();
    m_columns.push_back({"#", Kind::Number});
    m_columns.push_back({check ? Utf8("Measured | predicted") : wxString("Swatch"), Kind::Swatch});
    // The differences first, where a wide table never hides them.
    if (check) {
        m_deltaE00Column = m_columns.size();
        m_columns.push_back({Utf8(u8"\u0394E00"), Kind::Number});
        m_columns.push_back({Utf8(u8"\u0394E*ab"), Kind::Number});
    }
    m_idColumn = m_columns.size();
    m_columns.push_back({"ID", Kind::Text});
    for (const wxString& field : file.deviceFields)
        m_columns.push_back({field, Kind::Number});
    if (measured)
        for (const char* title : {"L*", "a*", "b*"})
            m_columns.push_back({title, Kind::Number});
    if (check)
        for (const char* title : {"Predicted L*", "Predicted a*", "Predicted b*"})
            m_columns.push_back({title, Kind::Number});

    m_shown = PatchColours(file);
    if (check) {
        std::vector<Lab> predicted;
        for (const PatchCheck& patch : check->patches)
            predicted.push_back(patch.predicted);
        m_predicted = ScreenColours(predicted);
    }
    // The numbers must be pushed in exactly the order in which the columns were added above; one
    // left out would shift the values after it.
    for (std::size_t i = 0; i < file.patches.size(); ++i) {
        const MeasuredPatch& source = file.patches[i];
        Patch patch;
        patch.id = source.id;
        patch.numbers.push_back(static_cast<double>(i + 1));
        // The swatch column's sort key: measured L*, or the luma of the screen colour in a target.
        patch.numbers.push_back(source.lab ? source.lab->L : Luma(m_shown[i]));
        if (check)
            patch.numbers.insert(patch.numbers.end(), {check->patches[i].deltaE00, check->patches[i].deltaE76});
        patch.numbers.push_back(0);  // the ID column sorts by its text
        patch.numbers.insert(patch.numbers.end(), source.device.begin(), source.device.end());
        // The L*a*b* columns depend on Measured() but these values on the patch itself, so a
        // measured file needs a lab in each patch.
        if (source.lab)
            patch.numbers.insert(patch.numbers.end(), {source.lab->L, source.lab->a, source.lab->b});
        if (check) {
            const Lab& predicted = check->patches[i].predicted;
            patch.numbers.insert(patch.numbers.end(), {predicted.L, predicted.a, predicted.b});
        }
        m_patches.push_back(std::move(patch));
    }
    m_order.resize(m_patches.size());
    std::iota(m_order.begin(), m_order.end(), 0);
}

wxString PatchRows::Text(std::size_t row, std::size_t column) const
{
    const Patch& patch = m_patches[m_order[row]];
    switch (m_columns[column].kind) {
    case Kind::Text:
        return patch.id;
    case Kind::Swatch:
        return {};
    case Kind::Number:
        break;
    }
    // The first column is formatted as a whole number, the patch's place in the file, so it moves
    // with its patch when rows are sorted.
    return column == 0 ? wxString::Format("%zu", m_order[row] + 1) : wxString::FromCDouble(patch.numbers[column], 2);
}

double PatchRows::Number(std::size_t row, std::size_t column) const
{
    return m_patches[m_order[row]].numbers[column];
}

std::optional<Rgba> PatchRows::Predicted(std::size_t row) const
{
    if (m_predicted.empty())
        return std::nullopt;
    return m_predicted[m_order[row]];
}

void PatchRows::SortWorstFirst()
{
    if (m_deltaE00Column)
        SortBy(*m_deltaE00Column, false);
}

void PatchRows::SortBy(std::size_t column, bool ascending)
{
    // Compares places in the file, not rows, since those are what m_order holds.
    const auto before = [this, column](std::size_t a, std::size_t b) {
        if (column != m_idColumn)
            return m_patches[a].numbers[column] < m_patches[b].numbers[column];
        // IDs 10, A1 and 2 sort as 2, 10, A1; as plain text, 10 would come before 2.
        double x = 0, y = 0;
        const bool xNumber = m_patches[a].id.ToCDouble(&x), yNumber = m_patches[b].id.ToCDouble(&y);
        if (xNumber != yNumber)
            return xNumber;  // numbers before names
        return xNumber ? x < y : m_patches[a].id.Cmp(m_patches[b].id) < 0;
    };
    // Starting again from file order makes ties fall in reading order whatever sort came before.
    // Descending swaps the arguments instead of negating the result, which would call equal
    // patches less than each other and break the strict order the sort requires.
    std::iota(m_order.begin(), m_order.end(), 0);
    std::stable_sort(m_order.begin(), m_order.end(),
                     [&](std::size_t a, std::size_t b) { return ascending ? before(a, b) : before(b, a); });
}
