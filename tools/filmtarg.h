#pragma once

#include "framework/declared_tool.h"

// "Film Targ": the options of filmtarg, which makes film target images of a
// patch set in a chosen frame format.
class filmtarg : public DeclaredTool<filmtarg> {
public:
    static constexpr std::size_t kRecordSize = 1044;

    static constexpr IntField kVerbose{4};
    static constexpr IntField kDontRandomise{8};
    static constexpr RealField kGamma{12};
    static constexpr IntField kFormat{16};
    static constexpr TextField kInputOutputName{20, 1024};

    static constexpr const char* kDefaultName = "tintrafilm";

    filmtarg(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag);

    static SettingsRecord Defaults();
    static GridLayout Rows();
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
};

static_assert(FitsIn(filmtarg::kInputOutputName, filmtarg::kRecordSize), "filmtarg layout");
