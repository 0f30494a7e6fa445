#pragma once

#include <string>
#include <vector>

#include "framework/settings_record.h"

// A tool's grid, declared as data: categories and rows in the order they are
// created, each row bound to its field in the settings record. The shared
// engine (GridBinding) builds the property grid from this and reads it back.

enum class ItemKind {
    Category,     // a top-level category, or a sub-category when it names a parent
    Flag,         // check box, stored 0 or 1
    Integer,      // stored as it is
    Real,         // stored as a 32-bit float
    WholeNumber,  // shown as a real, stored cut toward zero
    Choice,       // stored as the zero-based position of the label
    Text,
    File,  // a text with a file picker
};

// What an emptied text row does to its field.
enum class WhenEmptied {
    Clear,       // the field becomes empty
    Keep,        // the stored text stays
    UseDefault,  // the field gets the row's default text
};

struct GridItem {
    ItemKind kind = ItemKind::Category;
    std::string label;
    std::size_t offset = 0;
    std::size_t width = 0;  // text fields only
    std::vector<const char*> choices;
    std::string wildcard;
    WhenEmptied whenEmptied = WhenEmptied::Clear;
    std::string defaultText;
    // Empty: appended to the grid's current category (the one created last).
    std::string parent;
    bool collapsed = false;
    // File rows: whether the cell shows the whole path or the bare file name
    // (the value is the whole path either way), and where the file chooser
    // opens, in UTF-8 like the labels (empty: the toolkit's choice).
    bool showFullPath = true;
    std::string startFolder;

    // Placed in the named category instead of the current one.
    GridItem& In(const std::string& parentLabel);
    GridItem& Collapsed();
    GridItem& KeepWhenEmptied();
    GridItem& DefaultWhenEmptied(const std::string& text);
    GridItem& ShowBareName();
    GridItem& StartIn(const std::string& folder);
};

GridItem Category(const std::string& label);
GridItem SubCategory(const std::string& label, const std::string& parent);
GridItem Flag(const std::string& label, IntField field);
GridItem Integer(const std::string& label, IntField field);
GridItem Real(const std::string& label, RealField field);
GridItem WholeNumber(const std::string& label, IntField field);
GridItem Choice(const std::string& label, IntField field, std::vector<const char*> labels);
GridItem Text(const std::string& label, TextField field);
GridItem File(const std::string& label, TextField field, const std::string& wildcard);

using GridLayout = std::vector<GridItem>;
