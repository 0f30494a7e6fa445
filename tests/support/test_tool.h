#pragma once

#include "framework/tool_dialog.h"

// A tool dialog that exists only in the tests: it runs the simulator's
// "dispcal" program with a few options of every kind, so that the engine is
// exercised apart from any real tool's layout.
class TestTool : public ToolDialog {
public:
    static constexpr std::size_t kRecordSize = 1124;
    static constexpr IntField kVerbose{4};
    static constexpr TextField kExtra{8, 64};     // passed as typed
    static constexpr TextField kInput{72, 1024};  // -i"path", cleared when emptied
    static constexpr IntField kCount{1096};
    static constexpr RealField kLevel{1100};
    static constexpr IntField kChoice{1104};
    static constexpr IntField kWhole{1108};
    static constexpr TextField kName{1112, 12};  // short on purpose; default when emptied

    TestTool(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);

protected:
    SettingsRecord DefaultRecord() const override { return Defaults(); }
    GridLayout GridRows() const override;
    Command CommandLine(const std::string& programPath) const override { return CommandFor(m_record, programPath); }
};
