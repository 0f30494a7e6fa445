#pragma once

#include "framework/declared_tool.h"

// "Cb2cgats": converts a ColorBlind measurement file into the toolset's own
// format. In the Printers chain it is the first step of "Convert ColorBlind".
class cb2cgats : public DeclaredTool<cb2cgats> {
public:
    static constexpr std::size_t kRecordSize = 2060;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kInkLimit{8};
    static constexpr TextField kInputFile{12, 1024};
    static constexpr TextField kOutputName{1036, 1024};

    static constexpr const char* kDefaultOutput = "tintraprofile";

    cb2cgats(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
};

static_assert(FitsIn(cb2cgats::kOutputName, cb2cgats::kRecordSize) &&
                  cb2cgats::kOutputName.offset + cb2cgats::kOutputName.width == cb2cgats::kRecordSize,
              "cb2cgats layout");
