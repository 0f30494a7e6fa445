#pragma once

#include "framework/declared_tool.h"

// "Display Read": the options of dispread, which shows a display target's
// patches, reads them with an instrument and writes the readings. In the
// Displays chain it takes its names from targen's and dispcal's settings.
class dispread : public DeclaredTool<dispread> {
public:
    static constexpr std::size_t kRecordSize = 2176;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kDisplay{72};
    static constexpr IntField kSecondDisplay{76};
    static constexpr IntField kComPort{80};
    static constexpr IntField kDisplayType{84};
    static constexpr TextField kCalibrationFile{88, 1024};
    static constexpr IntField kSaveSpectral{1112};
    static constexpr RealField kHorizontalPosition{1116};
    static constexpr RealField kVerticalPosition{1120};
    static constexpr RealField kScale{1124};
    static constexpr IntField kInstrumentCalibrationFirst{1132};
    static constexpr IntField kNoAutoCalibration{1136};
    static constexpr IntField kHighResolution{1140};
    static constexpr IntField kDebugLevel{1144};
    // Read by the profile dialog: part of the file format.
    static constexpr TextField kOutputFile{1148, 1024};
    static constexpr IntField kFillBackgroundBlack{2172};

    static constexpr const char* kDefaultOutput = "tintradisplay";

    // Who opened the dialog: the menu, or (any other mode) the Displays chain.
    static constexpr int kMenu = 0;
    static constexpr int kDisplays = 1;

    dispread(int mode, wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
             int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
    // In the Displays chain: the output name from targen's settings and the
    // calibration file from dispcal's, where those files are.
    static void TakeNamesFromChain(const wxString& workingFolder, SettingsRecord& record);

protected:
    void AfterLoad() override;

private:
    int m_mode;
};

static_assert(FitsIn(dispread::kFillBackgroundBlack, dispread::kRecordSize), "dispread layout");
