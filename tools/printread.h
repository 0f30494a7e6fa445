#pragma once

#include "framework/declared_tool.h"

// "Read Print Targets": the options of printread, which reads a printed
// target with an instrument (or takes hand-entered values) and writes the
// measurement file. Its output name comes from targen's printer-side target
// name at every opening; the profile dialog reads it from this record.
class printread : public DeclaredTool<printread> {
public:
    static constexpr std::size_t kRecordSize = 1068;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kComPort{8};
    static constexpr IntField kTransmission{12};
    static constexpr IntField kEmissive{16};
    static constexpr IntField kPatchMode{20};
    static constexpr IntField kMeasurementMode{24};
    static constexpr IntField kNoSpectral{28};
    static constexpr IntField kHighResolution{32};
    static constexpr RealField kTolerance{36};
    static constexpr IntField kDebugLevel{40};
    // Read by the profile dialog: part of the file format.
    static constexpr TextField kOutputFile{44, 1024};

    static constexpr const char* kDefaultOutput = "tintraprofile";

    printread(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
    // The printer-side target that targen made last, if its file is there.
    static void TakeTargetFromTargen(const wxString& workingFolder, SettingsRecord& record);

protected:
    void AfterLoad() override;
};

static_assert(FitsIn(printread::kOutputFile, printread::kRecordSize) &&
                  printread::kOutputFile.offset + printread::kOutputFile.width == printread::kRecordSize,
              "printread layout");
