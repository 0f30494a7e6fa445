#pragma once

#include "framework/declared_tool.h"

// "Film Read": the options of filmread, which reads a film target with an
// instrument on a serial port and writes its measurements.
class filmread : public DeclaredTool<filmread> {
public:
    static constexpr std::size_t kRecordSize = 1040;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kSpectral{8};
    static constexpr IntField kComPort{12};
    static constexpr TextField kInputOutputName{16, 1024};

    static constexpr const char* kDefaultName = "tintrafilm";

    filmread(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
};

static_assert(FitsIn(filmread::kInputOutputName, filmread::kRecordSize), "filmread layout");
