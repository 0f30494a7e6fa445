#pragma once

#include "framework/tool_dialog.h"

// "Target Generation": the options of targen, which generates the patches of
// a colour test target. One settings file serves displays and printers: the
// record keeps a display-side and a printer-side colorant and target name,
// and the mode decides which side is shown and which one is stored into.
class targen : public ToolDialog {
public:
    static constexpr std::size_t kRecordSize = 4236;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kColorant{8};
    static constexpr IntField kDisplayColorant{12};
    static constexpr IntField kPrinterColorant{16};
    static constexpr TextField kAddSubtractColorants{20, 64};
    static constexpr IntField kWhitePatches{84};
    static constexpr IntField kChannelStepPatches{88};
    static constexpr IntField kGrayPatches{92};
    static constexpr IntField kGridPatches{96};
    static constexpr IntField kPatches{100};
    static constexpr IntField kAlgorithm{104};
    static constexpr RealField kSimplexAngle{108};
    static constexpr RealField kAdaptation{112};
    // The fields below are read by other dialogs: part of the file format.
    static constexpr IntField kInkLimit{116};
    static constexpr TextField kPreconditioningProfile{120, 1024};
    static constexpr RealField kFilterL{1144};
    static constexpr RealField kFilterA{1148};
    static constexpr RealField kFilterB{1152};
    static constexpr RealField kFilterRadius{1156};
    static constexpr IntField kDiagnosticWrl{1160};
    static constexpr TextField kOutputFile{1164, 1024};
    static constexpr TextField kDisplayTargetName{2188, 1024};
    static constexpr TextField kPrinterTargetName{3212, 1024};

    static constexpr const char* kDisplayTarget = "tintradisplay";
    static constexpr const char* kPrinterTarget = "tintraprofile";

    // Who opened the dialog.
    static constexpr int kPrinters = 0;
    static constexpr int kDisplays = 1;
    static constexpr int kMenu = 2;

    targen(int mode, wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
           int skipFlag);

    static SettingsRecord Defaults(int mode);
    static GridLayout Rows(int mode);
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);

protected:
    SettingsRecord DefaultRecord() const override { return Defaults(m_mode); }
    GridLayout GridRows() const override { return Rows(m_mode); }
    Command CommandLine(const std::string& programPath) const override { return CommandFor(m_record, programPath); }
    void AfterLoad() override;
    void BeforeSave() override;

private:
    int m_mode;
};

static_assert(FitsIn(targen::kPrinterTargetName, targen::kRecordSize), "targen layout");
