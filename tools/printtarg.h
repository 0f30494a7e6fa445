/*
 * Fixes where each chart layout setting sits in a 1228-byte record and declares the functions that
 * work on it. Defaults makes such a record, Rows binds its fields to grid rows and CommandFor
 * turns it into a command line, so the field constants are what the three have in common.
 */
#pragma once

#include "framework/declared_tool.h"

// "Create Print Targets": the options of printtarg, which lays a generated
// patch set out as printable target pages. In the Printers chain it follows
// targen and precedes printread.
class printtarg : public DeclaredTool<printtarg> {
public:
    static constexpr std::size_t kRecordSize = 1228;

    // Offsets are in bytes; a number takes 4, and the first 4 bytes belong to no field here.
    static constexpr IntField kVerbose{4};
    static constexpr IntField kInstrument{8};
    static constexpr RealField kPatchScale{12};
    static constexpr RealField kSpacerScale{16};
    static constexpr IntField kHexagonPatches{20};
    static constexpr IntField kDontRandomise{24};
    static constexpr IntField kScanChart{28};
    static constexpr IntField kScanChartNoWideStrip{32};
    static constexpr IntField kSpacerType{36};
    static constexpr IntField kDeviceNFallback{40};
    static constexpr IntField kWhiteEncoding{44};
    static constexpr IntField kBlackEncoding{48};
    static constexpr IntField kEps{52};
    static constexpr IntField kRandomStart{56};
    // The second number is the width: 60 + 64 = 124, where the next text starts.
    static constexpr TextField kStripIndexing{60, 64};
    static constexpr TextField kPatchIndexing{124, 64};
    static constexpr RealField kPageMargin{188};
    static constexpr IntField kPageSize{192};
    static constexpr RealField kPageWidth{196};
    static constexpr RealField kPageHeight{200};
    static constexpr TextField kOutputFile{204, 1024};

    static constexpr const char* kDefaultOutput = "tintraprofile";

    printtarg(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
};

// The output file must end the record exactly: 204 + 1024 = 1228. Changing its place or width
// without adjusting kRecordSize stops the build.
static_assert(FitsIn(printtarg::kOutputFile, printtarg::kRecordSize) &&
                  printtarg::kOutputFile.offset + printtarg::kOutputFile.width == printtarg::kRecordSize,
              "printtarg layout");
