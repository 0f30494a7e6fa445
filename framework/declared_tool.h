#pragma once

#include <string>

#include "framework/tool_dialog.h"

// Most tools declare their record defaults, grid rows and command line as
// static functions of their class, usable and testable without a dialog:
//   static SettingsRecord Defaults();
//   static GridLayout Rows();
//   static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
// Deriving from DeclaredTool<Tool> hands those to the engine. A tool whose
// declarations depend on how it was opened derives from ToolDialog instead.
template <class Tool>
class DeclaredTool : public ToolDialog {
protected:
    using ToolDialog::ToolDialog;

    SettingsRecord DefaultRecord() const override { return Tool::Defaults(); }
    GridLayout GridRows() const override { return Tool::Rows(); }
    Command CommandLine(const std::string& programPath) const override
    {
        return Tool::CommandFor(m_record, programPath);
    }
};
