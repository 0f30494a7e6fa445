#pragma once

#include "framework/declared_tool.h"
#include "tools/viewing_conditions.h"

// "Tiff Gamut Utility": the options of tiffgamut, which computes the gamut of
// a TIFF image through a source profile. It opens the Link chain; the link
// dialog then takes the source profile and the image's name from its
// settings file.
class tiffgamut : public DeclaredTool<tiffgamut> {
public:
    static constexpr std::size_t kRecordSize = 2140;

    static constexpr IntField kVerbose{4};
    static constexpr RealField kSurfaceDetail{8};
    static constexpr IntField kWrlFile{12};
    static constexpr IntField kNoWrlAxes{16};
    static constexpr IntField kMarkers{20};
    static constexpr IntField kIntent{24};
    static constexpr IntField kReversePriority{28};
    static constexpr ViewingFields kInputViewing = ViewingFieldsAt(ViewingSide::Input, IntField{32}, 36);
    // Read by the link dialog: part of the file format.
    static constexpr TextField kSourceProfile{92, 1024};
    static constexpr TextField kTiffFile{1116, 1024};

    static constexpr int kAppearance = 4;

    tiffgamut(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
};

static_assert(tiffgamut::kInputViewing.flareColour.smallY.offset + 4 == tiffgamut::kSourceProfile.offset,
              "tiffgamut layout");
static_assert(FitsIn(tiffgamut::kTiffFile, tiffgamut::kRecordSize) &&
                  tiffgamut::kTiffFile.offset + 1024 == tiffgamut::kRecordSize,
              "tiffgamut layout");
