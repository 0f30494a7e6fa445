#pragma once

#include <optional>

#include "framework/declared_tool.h"
#include "tools/viewing_conditions.h"

// "Link": the options of collink, which joins an input and an output profile
// into a device link. It ends the Link chain, where it first takes the input
// profile and the gamut file from tiffgamut's settings; it also stands alone
// in the menu. Whoever opens it loads its manual.
class icclink : public DeclaredTool<icclink> {
public:
    static constexpr std::size_t kRecordSize = 5872;

    static constexpr IntField kVerbose{4};
    static constexpr TextField kManufacturer{8, 128};
    static constexpr TextField kModel{136, 128};
    static constexpr TextField kDescription{264, 128};
    static constexpr TextField kCopyright{392, 128};
    static constexpr IntField kVerify{520};
    static constexpr IntField kQuality{524};
    static constexpr IntField kClutResolution{528};
    static constexpr IntField kNoDeviceCurves{532};
    static constexpr IntField kNeutralsToK{536};
    static constexpr IntField kAllToK{540};
    static constexpr TextField kAbstractProfile{544, 1024};
    static constexpr IntField kMappingMode{1568};
    static constexpr TextField kGamutFile{1572, 1024};
    static constexpr IntField kSimpleInputIntent{2596};
    static constexpr IntField kSimpleOutputIntent{2600};
    static constexpr IntField kLinkIntent{2604};
    static constexpr IntField kForceWhite{2608};
    static constexpr RealField kWhiteJ{2612};
    static constexpr RealField kWhiteA{2616};
    static constexpr RealField kWhiteB{2620};
    static constexpr IntField kBlackGeneration{2624};
    // The custom curves' ten values lie one after another from here.
    static constexpr RealField kKLevelAtWhite{2628};
    static constexpr RealField kKTransitionStart{2632};
    static constexpr RealField kKTransitionEnd{2636};
    static constexpr RealField kKLevelAtBlack{2640};
    static constexpr RealField kKShape{2644};
    static constexpr RealField kDualKLevelAtWhite{2648};
    static constexpr RealField kDualKTransitionStart{2652};
    static constexpr RealField kDualKTransitionEnd{2656};
    static constexpr RealField kDualKLevelAtBlack{2660};
    static constexpr RealField kDualKShape{2664};
    static constexpr IntField kTargetIsKLocus{2668};
    static constexpr IntField kInkLimit{2672};
    static constexpr IntField kBlackLimit{2676};
    static constexpr ViewingFields kInputViewing = ViewingFieldsAt(ViewingSide::Input, IntField{2680}, 2688);
    static constexpr ViewingFields kOutputViewing =
        ViewingFieldsAt(ViewingSide::Output, IntField{2684}, 2688 + kViewingOverrideBytes);
    static constexpr TextField kInputProfile{2800, 1024};
    static constexpr TextField kOutputProfile{3824, 1024};
    static constexpr TextField kLinkName{4848, 1024};

    static constexpr const char* kDefaultLinkName = "tintralink";

    // The link mapping modes.
    static constexpr int kSimple = 0;
    static constexpr int kGamutMapping = 1;
    static constexpr int kInverseGamutMapping = 2;

    // Whether the dialog takes its names from tiffgamut's settings: not from
    // the menu, but in the Link chain.
    static constexpr int kMenu = 0;
    static constexpr int kImport = 1;

    icclink(int importFlag, wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
            int skipFlag);

    static SettingsRecord Defaults();
    // Overwrites the input profile and the gamut file with what tiffgamut's
    // settings name, where they name something; nothing is saved.
    static void ImportGamutSettings(const wxString& workingFolder, SettingsRecord& record);
    // The gamut file tiffgamut writes for a TIFF image: its name with the
    // extension "gam".
    static wxString GamutFileFor(const wxString& tiffFile);
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);

protected:
    void AfterLoad() override;
    // An emptied row leaves its field empty.
    bool ReadGridStartsFromZero() const override { return true; }

private:
    int m_importFlag;
};

static_assert(icclink::kOutputViewing.flareColour.smallY.offset + 4 == icclink::kInputProfile.offset, "icclink layout");
static_assert(FitsIn(icclink::kLinkName, icclink::kRecordSize) &&
                  icclink::kLinkName.offset + 1024 == icclink::kRecordSize,
              "icclink layout");
