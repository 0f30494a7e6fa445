#pragma once

#include "framework/declared_tool.h"

// "Kodak2cgats": converts a Kodak measurement file into the toolset's own
// format. In the Printers chain it is the first step of "Convert Kodak".
class kodak2cgats : public DeclaredTool<kodak2cgats> {
public:
    static constexpr std::size_t kRecordSize = 3084;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kInkLimit{8};
    static constexpr TextField kPatchReference{12, 1024};
    static constexpr TextField kInputFile{1036, 1024};
    static constexpr TextField kOutputName{2060, 1024};

    static constexpr const char* kDefaultOutput = "tintraprofile";

    kodak2cgats(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
};

static_assert(FitsIn(kodak2cgats::kOutputName, kodak2cgats::kRecordSize) &&
                  kodak2cgats::kOutputName.offset + kodak2cgats::kOutputName.width == kodak2cgats::kRecordSize,
              "kodak2cgats layout");
