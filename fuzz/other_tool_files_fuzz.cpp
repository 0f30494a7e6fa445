// The dialogs that take names from other tools' settings files: dispread
// (from targen and dispcal), profile (from dispread, printread, targen and
// logo2cgats, by mode), printread (from targen) and icclink (from
// tiffgamut). The input's first byte picks the reading; after it, each
// owner's file is present with bytes of the input's choosing, or missing.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz_support.h"
#include "fuzzed_tools.h"

namespace {

const char* const kOwners[] = {"targen", "dispcal", "dispread", "printread", "logo2cgats", "tiffgamut"};

// A tool's rows do not depend on the input: made once, outside the executions.
template <GridLayout (*rows)()>
const GridLayout& RowsOf()
{
    static const GridLayout made = rows();
    return made;
}

void CheckTexts(const GridLayout& rows, const SettingsRecord& record)
{
    for (const GridItem& row : rows)
        if (row.kind == ItemKind::Text || row.kind == ItemKind::File)
            Require(record.Get(TextField{row.offset, row.width}).size() < row.width,
                    "a text taken from another file fits its field");
}

void ReadForDispread()
{
    SettingsRecord reading = dispread::Defaults();
    dispread::TakeNamesFromChain(ScratchFolder(), reading);
    CheckTexts(RowsOf<&dispread::Rows>(), reading);
    const std::string calibration = reading.Get(dispread::kCalibrationFile);
    // (unless the path had to be cut to fit the field)
    Require(calibration.empty() || calibration.size() > 1019 ||
                (calibration.size() >= 4 && calibration.compare(calibration.size() - 4, 4, ".cal") == 0),
            "a calibration file taken from dispcal names a .cal file");
    dispread::CommandFor(reading, "dispread");
}

template <int mode>
void ReadForProfile()
{
    SettingsRecord record = profile::Defaults(mode);
    profile::TakeNamesFromChain(mode, ScratchFolder(), record);
    CheckTexts(RowsOf<&profile::Rows>(), record);
    profile::CommandFor(record, "colprof");
}

void ReadForPrintread()
{
    SettingsRecord printing = printread::Defaults();
    printread::TakeTargetFromTargen(ScratchFolder(), printing);
    CheckTexts(RowsOf<&printread::Rows>(), printing);
    printread::CommandFor(printing, "chartread");
}

void ReadForIcclink()
{
    SettingsRecord link = icclink::Defaults();
    icclink::ImportGamutSettings(ScratchFolder(), link);
    CheckTexts(RowsOf<&icclink::Rows>(), link);
    const std::string gamut = link.Get(icclink::kGamutFile);
    Require(gamut.empty() || (gamut.size() >= 4 && gamut.compare(gamut.size() - 4, 4, ".gam") == 0),
            "a gamut file taken from tiffgamut names a .gam file");
    icclink::CommandFor(link, "collink");
}

// Every reading of other tools' files, one an execution: short executions,
// and the fuzzer learns what each reading takes apart.
void (*const kReadings[])() = {
    &ReadForDispread,
    &ReadForProfile<profile::kAfterColorBlind>,
    &ReadForProfile<profile::kAfterKodak>,
    &ReadForProfile<profile::kAfterLogo>,
    &ReadForProfile<profile::kAfterPrintread>,
    &ReadForProfile<profile::kDisplays>,
    &ReadForProfile<profile::kMenu>,
    &ReadForProfile<profile::kScanners>,
    &ReadForPrintread,
    &ReadForIcclink,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const auto reading = kReadings[data[0] % std::size(kReadings)];
    static std::vector<ScratchFile> files = [] {
        std::vector<ScratchFile> made;
        for (const char* owner : kOwners)
            made.emplace_back(wxString(owner) + ".cfg");
        return made;
    }();
    FuzzedDataProvider input(data + 1, size - 1);
    for (ScratchFile& file : files) {
        if (input.ConsumeBool()) {
            const std::string bytes = input.ConsumeRandomLengthString(8192);
            file.Write(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        } else {
            file.Remove();
        }
    }
    reading();
    return 0;
}
