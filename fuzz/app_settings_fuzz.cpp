// The program's own settings file, "tintracms.cfg": read at start-up, its
// bin folder shown and kept, written back when the folder is confirmed.
#include <cstddef>
#include <cstdint>

#include <wx/file.h>

#include "app/app_settings.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    WriteScratchFile("tintracms.cfg", data, size);
    AppSettings settings(ScratchFolder());
    Require(settings.FileExists() && settings.Load(), "an existing file loads");
    const wxString binFolder = settings.BinFolder();

    // What can be kept is written whole and read back the same.
    if (settings.SetBinFolder(binFolder)) {
        Require(settings.Save(), "the settings save");
        Require(wxFile(settings.FilePath()).Length() == wxFileOffset(AppSettings::kRecordSize),
                "the saved file holds exactly the record");
        AppSettings again(ScratchFolder());
        Require(again.Load() && again.BinFolder() == binFolder, "the saved bin folder reads back the same");
    }
    return 0;
}
