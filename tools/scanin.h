#pragma once

#include "framework/tool_dialog.h"

// "Target Generation" (the title it shares with targen): the options of
// scanin, which reads the patch values out of a scanned chart image. It opens
// the Scanners chain and stands alone in the menu; its mode says what scanin
// does and which files it is given.
class scanin : public ToolDialog {
public:
    static constexpr std::size_t kRecordSize = 6240;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kMode{8};
    static constexpr IntField kMark1X{12};
    static constexpr IntField kMark1Y{16};
    static constexpr IntField kMark2X{20};
    static constexpr IntField kMark2Y{24};
    static constexpr IntField kMark3X{28};
    static constexpr IntField kMark3Y{32};
    static constexpr IntField kNormalOrientationOnly{36};
    static constexpr IntField kTrueMean{40};
    static constexpr RealField kGamma{44};
    // The twelve diagnostic flags, one after another in their letters' order.
    static constexpr IntField kFirstDiagnostic{48};
    static constexpr const char* kDiagnosticLetters = "ihvglLrsonap";
    static constexpr TextField kScanFile{96, 1024};
    static constexpr TextField kChartFile{1120, 1024};
    static constexpr TextField kCieFile{2144, 1024};
    static constexpr TextField kDiagnosticFile{3168, 1024};
    static constexpr TextField kTi3File{4192, 1024};
    static constexpr TextField kScannerProfile{5216, 1024};

    // What scanin is asked to do.
    static constexpr int kNormal = 0;
    static constexpr int kCreateChart = 1;
    static constexpr int kOutputPatches = 2;
    static constexpr int kColorimeter = 3;
    static constexpr int kAccumulatingColorimeter = 4;
    static constexpr int kReplaceDeviceValues = 5;

    scanin(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    // The diagnostic flag of a letter's position (0 for i to 11 for p).
    static constexpr IntField DiagnosticFlag(std::size_t position)
    {
        return IntField{kFirstDiagnostic.offset + 4 * position};
    }

    static SettingsRecord Defaults();
    // The chart files' choosers open in refFolder (the "ref" folder beside
    // the bin folder), where the toolset keeps its chart descriptions.
    static GridLayout Rows(const wxString& refFolder);
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);

protected:
    SettingsRecord DefaultRecord() const override { return Defaults(); }
    GridLayout GridRows() const override { return Rows(m_refFolder); }
    Command CommandLine(const std::string& programPath) const override { return CommandFor(m_record, programPath); }

private:
    wxString m_refFolder;
};

static_assert(FitsIn(scanin::kScannerProfile, scanin::kRecordSize) &&
                  scanin::kScannerProfile.offset + 1024 == scanin::kRecordSize,
              "scanin layout");
static_assert(scanin::DiagnosticFlag(11).offset == 92, "scanin layout");
