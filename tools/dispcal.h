/*
 * Lays out dispcal's settings at fixed byte offsets in a record of 2360 bytes. A field constant
 * holds an offset, and for text also a width; Defaults and CommandFor reach the record through
 * these constants, and Rows binds grid rows to them. dispread includes this header to read the
 * calibration name from a dispcal record, so the offsets and the record size matter outside this
 * class too.
 */
#pragma once

#include "framework/declared_tool.h"

// "Display Calibration": the options of dispcal, which calibrates a display
// and writes a calibration file.
class dispcal : public DeclaredTool<dispcal> {
public:
    static constexpr std::size_t kRecordSize = 2360;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kDisplay{72};
    static constexpr IntField kSecondDisplay{76};
    static constexpr IntField kComPort{80};
    static constexpr IntField kReport{84};
    static constexpr IntField kSkipAdjustments{88};
    static constexpr TextField kPreviousCalibration{92, 1024};
    static constexpr IntField kQuality{1116};
    static constexpr IntField kDisplayType{1120};
    static constexpr TextField kDaylightTemperature{1124, 64};
    static constexpr TextField kBlackBodyTemperature{1188, 64};
    // The text before ends at 1188 + 64 = 1252, so four bytes here belong to no named field.
    // Offsets are stated, not derived from the field before.
    static constexpr RealField kWhiteX{1256};
    static constexpr RealField kWhiteY{1260};
    static constexpr RealField kBrightness{1268};
    static constexpr IntField kGammaType{1272};
    static constexpr RealField kDefinedGamma{1276};
    static constexpr RealField kBlackPointCorrection{1280};
    static constexpr IntField kVerify{1284};
    static constexpr RealField kHorizontalPosition{1288};
    static constexpr RealField kVerticalPosition{1292};
    static constexpr RealField kScale{1296};
    static constexpr IntField kInstrumentCalibrationFirst{1304};
    static constexpr IntField kHighResolution{1308};
    static constexpr IntField kNoAutoCalibration{1312};
    static constexpr IntField kDebugLevel{1316};
    // Read by the display reading dialog: part of the file format.
    static constexpr TextField kCalibrationName{1320, 1024};
    // Starts where the calibration name ends: 1320 + 1024 = 2344. Widening that text would make it
    // overlap this field.
    static constexpr RealField kBlackLevelOffset{2344};
    static constexpr IntField kAmbientViewingCondition{2348};
    static constexpr IntField kBlackBrightness{2352};
    static constexpr IntField kFillBackgroundBlack{2356};

    static constexpr const char* kDefaultCalibrationName = "tintracal";

    dispcal(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
};

// The last field ends exactly at the record size: 2356 + 4 = 2360. A field added behind it needs a
// larger kRecordSize.
static_assert(FitsIn(dispcal::kFillBackgroundBlack, dispcal::kRecordSize), "dispcal layout");
static_assert(FitsIn(dispcal::kCalibrationName, dispcal::kRecordSize), "dispcal layout");
