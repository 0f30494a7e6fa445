#pragma once

#include <string>

#include <gtest/gtest.h>
#include <wx/propgrid/property.h>

#include "framework/tool_dialog.h"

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
    static bool Ticked(const ToolDialog& dialog, const std::string& label)
    {
        wxPGProperty* property = Row(dialog, label);
        return property && property->GetValue().GetBool();
    }
};
