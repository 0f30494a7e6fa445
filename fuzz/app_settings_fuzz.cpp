// The program's own settings file, "tintracms.cfg": read at start-up, its
// bin folder shown and kept, written back when the folder is confirmed.
#include <cstddef>
#include <cstdint>

#include "app/app_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static ScratchFile scratch("tintracms.cfg");
    scratch.Write(data, size);
    // Made once and copied: the settings' path does not depend on the input,
    // and a copy starts from the same defaults as a new object.
    static const AppSettings fresh(ScratchFolder());
    AppSettings settings = fresh;
    Require(settings.FilePath() == scratch.Path(), "the settings are read from the file written");
    Require(settings.FileExists() && settings.Load(), "an existing file loads");
    const wxString binFolder = settings.BinFolder();

    // What can be kept is written whole and read back the same.
    if (settings.SetBinFolder(binFolder)) {
        Require(settings.Save(), "the settings save");
        Require(scratch.Size() == std::intmax_t(AppSettings::kRecordSize), "the saved file holds exactly the record");
        AppSettings again = fresh;
        Require(again.Load() && again.BinFolder() == binFolder, "the saved bin folder reads back the same");
    }
    return 0;
}
