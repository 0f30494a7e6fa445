#pragma once

#include <cstddef>

#include "framework/settings_record.h"

// The Logo/X-Rite converter's record fields that the profile dialog reads;
// the dialog itself joins this class later.
class logo2cgats {
public:
    static constexpr std::size_t kRecordSize = 4116;
    static constexpr IntField kTotalInkLimit{16};
    static constexpr TextField kOutputFile{3092, 1024};
};

static_assert(FitsIn(logo2cgats::kOutputFile, logo2cgats::kRecordSize), "logo2cgats layout");
