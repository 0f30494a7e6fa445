/*
 * Defines the byte layout of fakeread's settings record, through which Defaults, Rows and
 * CommandFor work on the same fields. The numbers come first, then three text fields back to back.
 */
#pragma once

#include "framework/declared_tool.h"

// "Fake Read": the options of fakeread, which makes simulated readings of a
// target from a profile instead of measuring it.
class fakeread : public DeclaredTool<fakeread> {
public:
    static constexpr std::size_t kRecordSize = 3120;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kSpectral{8};
    static constexpr IntField kUseSeparation{12};
    static constexpr IntField kLab{16};
    static constexpr IntField kPower{20};
    static constexpr RealField kDeviation{24};
    static constexpr RealField kDeviationSecondForm{28};
    static constexpr IntField kUniformDeviations{32};
    static constexpr RealField kBlackX{36};
    static constexpr RealField kBlackY{40};
    static constexpr RealField kBlackZ{44};
    static constexpr TextField kSeparationFile{48, 1024};
    // The text fields leave no gap: 48 + 1024 = 1072 here, and 1072 + 1024 = 2096 for the next
    // one.
    static constexpr TextField kProfile{1072, 1024};
    static constexpr TextField kInputOutputName{2096, 1024};

    static constexpr const char* kDefaultName = "tintrafr";

    fakeread(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
};

// The last text ends at 2096 + 1024 = 3120, exactly the record size.
static_assert(FitsIn(fakeread::kInputOutputName, fakeread::kRecordSize), "fakeread layout");
