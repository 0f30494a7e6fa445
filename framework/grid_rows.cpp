/*
 * Builds the items of a grid layout: a free function makes an item with its kind, label and field
 * position, and chained member calls then adjust it in place. Nothing is checked here, and no grid
 * or record is touched.
 */
#include "framework/grid_rows.h"

#include <utility>

namespace {

GridItem Row(ItemKind kind, const std::string& label, std::size_t offset, std::size_t width = 0)
{
    GridItem item;
    item.kind = kind;
    item.label = label;
    item.offset = offset;
    item.width = width;
    return item;
}

}  // namespace

GridItem& GridItem::In(const std::string& parentLabel)
{
    parent = parentLabel;
    return *this;
}

GridItem& GridItem::Collapsed()
{
    collapsed = true;
    return *this;
}

// Shares one setting with DefaultWhenEmptied, so the later call wins; a default text set earlier
// stays in the item but is not used.
GridItem& GridItem::KeepWhenEmptied()
{
    whenEmptied = WhenEmptied::Keep;
    return *this;
}

GridItem& GridItem::DefaultWhenEmptied(const std::string& text)
{
    whenEmptied = WhenEmptied::UseDefault;
    defaultText = text;
    return *this;
}

GridItem& GridItem::ShowBareName()
{
    showFullPath = false;
    return *this;
}

GridItem& GridItem::StartIn(const std::string& folder)
{
    startFolder = folder;
    return *this;
}

GridItem Category(const std::string& label)
{
    return Row(ItemKind::Category, label, 0);
}

GridItem SubCategory(const std::string& label, const std::string& parent)
{
    // In returns a reference to the temporary item; returning by value copies it before the
    // temporary dies.
    return Row(ItemKind::Category, label, 0).In(parent);
}

GridItem Flag(const std::string& label, IntField field)
{
    return Row(ItemKind::Flag, label, field.offset);
}

GridItem Integer(const std::string& label, IntField field)
{
    return Row(ItemKind::Integer, label, field.offset);
}

GridItem Real(const std::string& label, RealField field)
{
    return Row(ItemKind::Real, label, field.offset);
}

GridItem WholeNumber(const std::string& label, IntField field)
{
    return Row(ItemKind::WholeNumber, label, field.offset);
}

GridItem Choice(const std::string& label, IntField field, std::vector<const char*> labels)
{
    GridItem item = Row(ItemKind::Choice, label, field.offset);
    // The move takes over the vector only. The characters stay where the caller has them, so they
    // must outlive the layout, as string literals do.
    item.choices = std::move(labels);
    return item;
}

GridItem Text(const std::string& label, TextField field)
{
    return Row(ItemKind::Text, label, field.offset, field.width);
}

GridItem File(const std::string& label, TextField field, const std::string& wildcard)
{
    GridItem item = Row(ItemKind::File, label, field.offset, field.width);
    item.wildcard = wildcard;
    return item;
}
