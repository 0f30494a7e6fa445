#pragma once

#include <string>

#include <gtest/gtest.h>
#include <wx/propgrid/property.h>

#include "framework/step_codes.h"
#include "framework/tool_dialog.h"
#include "support/temp_folder.h"

// A tool dialog's grid rows found by their labels, as the tests read and set
// them. A missing label fails the test that asked for it.
struct ToolRows {
    static wxPGProperty* Row(const ToolDialog& dialog, const std::string& label)
    {
        wxPGProperty* property = dialog.Binding().PropertyFor(label);
        EXPECT_TRUE(property) << label;
        return property;
    }
    static void Set(ToolDialog& dialog, const std::string& label, const wxVariant& value)
    {
        if (wxPGProperty* property = Row(dialog, label))
            property->SetValue(value);
    }
    static std::string Shown(const ToolDialog& dialog, const std::string& label)
    {
        wxPGProperty* property = Row(dialog, label);
        return property ? property->GetValueAsString().utf8_string() : std::string();
    }
    static void Confirm(ToolDialog& dialog) { EXPECT_EQ(dialog.Perform(kNextCode), kNextCode); }

    // A text longer than the row's field, set past the grid's own limit as a
    // stored or foreign value would come, is stored cut to the field, and
    // nothing beside the field changes.
    static void ExpectLongTextCutToItsField(ToolDialog& dialog, const TempFolder& folder, const char* file,
                                            const std::string& label, TextField field, const char* what)
    {
        const std::string typed = " " + std::string(field.width + 200, '7');
        Confirm(dialog);
        const std::string before = folder.ReadFile(file);
        Set(dialog, label, wxString::FromUTF8(typed));
        Confirm(dialog);
        const std::string after = folder.ReadFile(file);
        ASSERT_EQ(after.size(), before.size()) << what;
        const std::size_t end = field.offset + field.width;
        EXPECT_EQ(after.substr(field.offset, field.width), typed.substr(0, field.width - 1) + '\0') << what;
        EXPECT_EQ(after.substr(0, field.offset), before.substr(0, field.offset)) << what;
        EXPECT_EQ(after.substr(end), before.substr(end)) << what << ": nothing written past the field";
    }

    static bool Ticked(const ToolDialog& dialog, const std::string& label)
    {
        wxPGProperty* property = Row(dialog, label);
        return property && property->GetValue().GetBool();
    }
};
