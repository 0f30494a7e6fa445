#pragma once

#include "framework/tool_dialog.h"

// "Profile": the options of colprof, which builds an ICC profile from a
// measurement file. It ends every workflow chain; the mode says which one
// (or the menu), and so which settings file it keeps and which step's
// settings hand it the measurement file. After a successful run the user
// names the new profile and it is moved there.
class profile : public ToolDialog {
public:
    // Who opened the dialog.
    static constexpr int kAfterColorBlind = 1;
    static constexpr int kAfterKodak = 2;
    static constexpr int kAfterLogo = 3;
    static constexpr int kAfterPrintread = 4;
    static constexpr int kDisplays = 5;
    static constexpr int kMenu = 6;
    static constexpr int kScanners = 7;

    static constexpr std::size_t kRecordSize = 6908;

    static constexpr IntField kVerbose{4};
    static constexpr TextField kManufacturer{8, 128};
    static constexpr TextField kModel{136, 128};
    static constexpr TextField kDescription{264, 128};
    static constexpr TextField kCopyright{392, 128};
    static constexpr IntField kQuality{520};
    static constexpr IntField kB2AQuality{524};
    // Kept in the file for its layout; nothing reads them.
    static constexpr IntField kReserved1{528};
    static constexpr IntField kReserved2{532};
    static constexpr IntField kReserved3{536};
    static constexpr IntField kReserved4{540};
    static constexpr IntField kReserved5{544};
    static constexpr IntField kVerifyA2B{548};
    static constexpr IntField kNoInputCurves{552};
    static constexpr IntField kNoOutputCurves{556};
    static constexpr IntField kBlackGeneration{560};
    static constexpr RealField kKLevelAtWhite{564};
    static constexpr RealField kKTransitionStart{568};
    static constexpr RealField kKTransitionEnd{572};
    static constexpr RealField kKLevelAtBlack{576};
    static constexpr RealField kKShape{580};
    static constexpr IntField kTargetIsKLocus{584};
    static constexpr IntField kInkLimit{588};
    static constexpr IntField kBlackLimit{592};
    static constexpr IntField kProfileType{596};
    static constexpr IntField kInputLutAbsolute{600};
    static constexpr IntField kIlluminant{604};
    static constexpr TextField kCustomIlluminant{608, 1024};
    static constexpr IntField kObserver{1632};
    static constexpr IntField kFluorescent{1636};
    static constexpr RealField kAverageDeviation{1640};
    static constexpr TextField kSourcePerceptual{1644, 1024};
    static constexpr TextField kSourceSaturation{2668, 1024};
    static constexpr TextField kGamutFile{3692, 1024};
    static constexpr TextField kAbstractProfile{4716, 1024};
    static constexpr IntField kPerceptualIntent{5740};
    static constexpr IntField kSaturationIntent{5744};
    static constexpr IntField kInputViewing{5748};
    static constexpr IntField kOutputViewing{5752};
    static constexpr IntField kInputSurround{5756};
    static constexpr RealField kInputWhiteX{5760};
    static constexpr RealField kInputWhiteY{5764};
    static constexpr RealField kInputWhiteZ{5768};
    static constexpr RealField kInputWhiteSmallX{5772};
    static constexpr RealField kInputWhiteSmallY{5776};
    static constexpr RealField kInputAdaptation{5780};
    static constexpr RealField kInputBackground{5784};
    static constexpr RealField kInputFlare{5788};
    static constexpr RealField kInputFlareX{5792};
    static constexpr RealField kInputFlareY{5796};
    static constexpr RealField kInputFlareZ{5800};
    static constexpr RealField kInputFlareSmallX{5804};
    static constexpr RealField kInputFlareSmallY{5808};
    static constexpr IntField kOutputSurround{5812};
    static constexpr RealField kOutputWhiteX{5816};
    static constexpr RealField kOutputWhiteY{5820};
    static constexpr RealField kOutputWhiteZ{5824};
    static constexpr RealField kOutputWhiteSmallX{5828};
    static constexpr RealField kOutputWhiteSmallY{5832};
    static constexpr RealField kOutputAdaptation{5836};
    static constexpr RealField kOutputBackground{5840};
    static constexpr RealField kOutputFlare{5844};
    static constexpr RealField kOutputFlareX{5848};
    static constexpr RealField kOutputFlareY{5852};
    static constexpr RealField kOutputFlareZ{5856};
    static constexpr RealField kOutputFlareSmallX{5860};
    static constexpr RealField kOutputFlareSmallY{5864};
    // The measurement file, and the base name of the profile colprof writes.
    static constexpr TextField kInputOutputFile{5868, 1024};
    static constexpr IntField kNoEmbedTi3{6892};
    static constexpr IntField kColorimetricPerceptual{6896};
    static constexpr IntField kColorimetricSaturation{6900};
    static constexpr IntField kGamutWrl{6904};

    static constexpr const char* kDisplayName = "tintradisplay";
    static constexpr const char* kProfileName = "tintraprofile";

    profile(int mode, wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
            int skipFlag);

    // "colprof display" for displays, "colprof" for everything else.
    static wxString SettingsBaseName(int mode);
    static SettingsRecord Defaults(int mode);
    // Overrides the record with what the chain's earlier step left in its
    // settings file (and, for displays, clears what a display has no use for).
    static void TakeNamesFromChain(int mode, const wxString& workingFolder, SettingsRecord& record);
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);

protected:
    SettingsRecord DefaultRecord() const override { return Defaults(m_mode); }
    GridLayout GridRows() const override { return Rows(); }
    Command CommandLine(const std::string& programPath) const override { return CommandFor(m_record, programPath); }
    void AfterLoad() override { TakeNamesFromChain(m_mode, WorkingFolder(), m_record); }
    // Rows not in the grid (the reserved integers) are not carried over.
    bool ReadGridStartsFromZero() const override { return true; }
    void AfterRun() override;

private:
    // Asks where the new profile goes and moves it there.
    void NameNewProfile();

    int m_mode;
};

static_assert(FitsIn(profile::kGamutWrl, profile::kRecordSize) && profile::kGamutWrl.offset + 4 == profile::kRecordSize,
              "profile layout");
static_assert(FitsIn(profile::kInputOutputFile, profile::kRecordSize), "profile layout");
