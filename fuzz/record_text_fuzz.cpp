// Texts read from settings records: decoded from the system's 8-bit code
// page for the grid, encoded back and cut to a field's width.
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "framework/record_text.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::size_t width = input.ConsumeIntegralInRange<std::size_t>(0, 1100);
    std::string stored = input.ConsumeRemainingBytesAsString();
    // A record's text ends at its first zero byte.
    stored = stored.substr(0, stored.find('\0'));

    const wxString shown = FromRecordText(stored);
    Require(stored.empty() == shown.empty(), "a stored text never shows as nothing");

    const std::string whole = ToRecordText(shown);
    const std::string cut = ToRecordText(shown, width);
    Require(cut.size() <= width, "a cut text fits its width");
    Require(whole.compare(0, cut.size(), cut) == 0, "a cut text begins the whole one");
    Require(cut.size() == whole.size() || FromRecordText(cut) == shown.Left(FromRecordText(cut).length()),
            "a cut text ends on a character boundary");
    if (whole == stored)
        Require(cut == stored.substr(0, cut.size()), "a text valid in the code page is cut, never changed");
    return 0;
}
