#pragma once

#include <cstddef>

#include "framework/settings_record.h"

// The print reading dialog's record fields that the profile dialog reads; the
// dialog itself joins this class later.
class printread {
public:
    static constexpr std::size_t kRecordSize = 1068;
    static constexpr TextField kOutputFile{44, 1024};
};

static_assert(FitsIn(printread::kOutputFile, printread::kRecordSize), "printread layout");
