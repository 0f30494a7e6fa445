/*
 * Turns a declared layout into property grid rows filled from a settings record, and later writes
 * the rows' values back into a record. Build pairs each item with its property in m_rows, and the
 * change handler, the label lookup and Read all work from that list, so Build has to run first.
 * While the user edits, OnChanging vetoes text that RefusalFor rejects; a record changes only when
 * Read runs.
 */
#include "framework/grid_binding.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>

#include "framework/command.h"
#include "framework/number_rows.h"
#include "framework/record_text.h"

namespace {

// A float widened as it is shows as 0.31270000338554; its shortest decimal
// form is what the user typed.
double Shown(float value)
{
    // Seven significant digits drop the widening noise: 0.3127f becomes the text 0.3127, and
    // parsing that gives the double nearest to 0.3127.
    return std::strtod(Format("%.7g", value).c_str(), nullptr);
}

// 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647. The range is tested before the cast because
// converting an out-of-range double to an integer is undefined.
std::int32_t ToInt32(double value)
{
    // Cut toward zero, held inside the field's range.
    const double cut = std::trunc(value);
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // at the minimum instead of reaching the cast.
    if (!(cut >= std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    if (cut > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(cut);
}

// The property comes from new and is not freed here: Build hands it to the grid, which then owns
// it.
wxPGProperty* MakeProperty(const GridItem& item, const SettingsRecord& record, const wxString& name)
{
    const wxString label = wxString::FromUTF8(item.label);
    switch (item.kind) {
    case ItemKind::Category:
        return new wxPropertyCategory(label, name);
    case ItemKind::Flag: {
        auto* property = new wxBoolProperty(label, name, record.IsSet(IntField{item.offset}));
        property->SetAttribute(wxPG_BOOL_USE_CHECKBOX, 1);
        return property;
    }
    case ItemKind::Integer:
        return MakeNumberRow(label, name, NumberField::Int32, record.Get(IntField{item.offset}));
    case ItemKind::Real:
        return MakeNumberRow(label, name, NumberField::Float32, Shown(record.Get(RealField{item.offset})));
    case ItemKind::WholeNumber:
        return MakeNumberRow(label, name, NumberField::CutToInt32, record.Get(IntField{item.offset}));
    case ItemKind::Choice: {
        // With an empty value array each label's value is its index, so the stored position
        // selects its label directly: 2 shows the third one.
        wxArrayString labels;
        for (const char* choice : item.choices)
            labels.Add(wxString::FromUTF8(choice));
        // A position from a foreign file that names no label shows empty and
        // is kept as it is unless the user picks one.
        return new wxEnumProperty(label, name, labels, wxArrayInt(), record.Get(IntField{item.offset}));
    }
    case ItemKind::Text:
        return new wxStringProperty(label, name, FromRecordText(record.Get(TextField{item.offset, item.width})));
    case ItemKind::File: {
        auto* property =
            new wxFileProperty(label, name, FromRecordText(record.Get(TextField{item.offset, item.width})));
        property->SetAttribute(wxPG_FILE_WILDCARD, wxString::FromUTF8(item.wildcard));
        // Said either way: the toolkit's own default has changed between versions.
        property->SetAttribute(wxPG_FILE_SHOW_FULL_PATH, item.showFullPath);
        if (!item.startFolder.empty())
            property->SetAttribute(wxPG_FILE_INITIAL_PATH, wxString::FromUTF8(item.startFolder));
        return property;
    }
    }
    return nullptr;
}

void ReadText(const GridItem& item, const wxString& value, SettingsRecord& record)
{
    const TextField field{item.offset, item.width};
    if (!value.empty()) {
        // One byte of the field is kept back, the same limit TooLongFor applies: a width of 64
        // takes 63 bytes. The width must be at least 1, as the unsigned subtraction would wrap at
        // 0.
        record.Set(field, ToRecordText(value, field.width - 1));
        return;
    }
    switch (item.whenEmptied) {
    case WhenEmptied::Clear:
        record.Set(field, "");
        break;
    case WhenEmptied::Keep:
        break;
    case WhenEmptied::UseDefault:
        record.Set(field, item.defaultText);
        break;
    }
}

}  // namespace

wxString GridBinding::TooLongFor(const GridItem& item, const wxString& text)
{
    if (item.kind != ItemKind::Text && item.kind != ItemKind::File)
        return wxString();
    // Converted without a limit, unlike in ReadText, so the size is that of the whole text. With a
    // width of 16, 15 bytes pass and 16 are refused.
    const std::size_t bytes = ToRecordText(text).size();
    const std::size_t limit = item.width - 1;
    if (bytes <= limit)
        return wxString();
    const wxString label = wxString::FromUTF8(item.label);
    if (item.kind == ItemKind::File)
        return wxString::Format("The path is %zu bytes long, but \"%s\" holds at most %zu bytes.\n"
                                "The file is not taken; choose one with a shorter path.",
                                bytes, label, limit);
    return wxString::Format("\"%s\" holds at most %zu bytes; this text takes %zu.\n"
                            "Shorten it, or press Escape to keep the previous text.",
                            label, limit, bytes);
}

wxString GridBinding::RefusalFor(const GridItem& item, const wxString& text)
{
    if (item.kind != ItemKind::Text && item.kind != ItemKind::File)
        return wxString();
    const wxString codePage = CodePageRefusal(text);
    if (!codePage.empty())
        return wxString::Format("\"%s\" cannot hold this text.\n%s", wxString::FromUTF8(item.label), codePage);
    return TooLongFor(item, text);
}

GridBinding::~GridBinding()
{
    StopListening();
}

// Does nothing without a grid, so it can run repeatedly. Unbind must name the same event, method
// and object as the Bind in Build to find the handler.
void GridBinding::StopListening()
{
    if (m_grid)
        m_grid->Unbind(wxEVT_PG_CHANGING, &GridBinding::OnChanging, this);
    m_grid = nullptr;
}

void GridBinding::OnChanging(wxPropertyGridEvent& event)
{
    event.Skip();
    for (const BoundRow& row : m_rows) {
        if (row.property != event.GetProperty())
            continue;
        const wxString why = RefusalFor(row.item, event.GetValue().GetString());
        if (!why.empty()) {
            event.Veto();
            event.SetValidationFailureBehavior(wxPG_VFB_STAY_IN_PROPERTY | wxPG_VFB_BEEP | wxPG_VFB_MARK_CELL |
                                               wxPG_VFB_SHOW_MESSAGEBOX);
            event.SetValidationFailureMessage(why);
        }
        return;
    }
}

void GridBinding::Build(wxPropertyGrid& grid, const GridLayout& layout, const SettingsRecord& record)
{
    if (m_grid != &grid) {
        // Must come before m_grid changes, since it unbinds from the grid stored there. Building
        // into the same grid again skips this block, so the handler is not bound twice.
        StopListening();
        m_grid = &grid;
        grid.Bind(wxEVT_PG_CHANGING, &GridBinding::OnChanging, this);
    }
    m_rows.clear();
    int rowNumber = 0;
    for (const GridItem& item : layout) {
        // Unique names keep the grid happy where labels repeat across tools.
        wxPGProperty* property = MakeProperty(item, record, wxString::Format("row%d", ++rowNumber));
        // A parent is looked up among the rows already in m_rows, so it has to stand before its
        // children in the layout.
        if (item.parent.empty())
            grid.Append(property);
        else
            grid.AppendIn(PropertyFor(item.parent), property);
        m_rows.push_back({item, property});
    }
    // Waits until all rows are in, so a collapsed row already has its children.
    for (const BoundRow& row : m_rows)
        if (row.item.collapsed)
            grid.Collapse(row.property);
}

wxPGProperty* GridBinding::PropertyFor(const std::string& label) const
{
    for (const BoundRow& row : m_rows)
        if (row.item.label == label)
            return row.property;
    return nullptr;
}

GridLayout GridBinding::Layout() const
{
    GridLayout layout;
    for (const BoundRow& row : m_rows)
        layout.push_back(row.item);
    return layout;
}

void GridBinding::Read(SettingsRecord& record) const
{
    // A default pending value has a null property, which matches no row, so each row gives its
    // committed value.
    Read(record, PendingValue());
}

void GridBinding::Read(SettingsRecord& record, const PendingValue& pending) const
{
    for (const BoundRow& row : m_rows) {
        const GridItem& item = row.item;
        const wxVariant value = row.property == pending.property ? pending.value : row.property->GetValue();
        switch (item.kind) {
        // A category has no field; its offset of 0 is a filler, and writing there would overwrite
        // the start of the record.
        case ItemKind::Category:
            break;
        case ItemKind::Flag:
            record.Set(IntField{item.offset}, value.GetBool() ? 1 : 0);
            break;
        case ItemKind::Integer:
            // The value can be wider than the field where long has 64 bits: 5000000000 is stored
            // as 2147483647.
            record.Set(IntField{item.offset}, ToInt32(value.GetLong()));
            break;
        case ItemKind::Real:
            record.Set(RealField{item.offset}, static_cast<float>(value.GetDouble()));
            break;
        case ItemKind::WholeNumber:
            record.Set(IntField{item.offset}, ToInt32(value.GetDouble()));
            break;
        case ItemKind::Choice:
            // The selection index is the stored position. With no selection and no long value, the
            // field stays as it was.
            if (row.property->GetChoiceSelection() != wxNOT_FOUND)
                record.Set(IntField{item.offset}, row.property->GetChoiceSelection());
            else if (value.GetType() == "long")
                // A position that names no label keeps its value, also for
                // tools whose reading starts from an empty record.
                record.Set(IntField{item.offset}, ToInt32(value.GetLong()));
            break;
        case ItemKind::Text:
        case ItemKind::File:
            ReadText(item, value.GetString(), record);
            break;
        }
    }
}
