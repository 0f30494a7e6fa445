#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace {

// Every input writes and reads files: a folder in memory spares each
// execution the disk's cost (a rename over a file on ext4 even forces its
// data out). The readers see ordinary files either way.
wxString MemoryBackedTempFolder()
{
    const wxString shared = "/dev/shm";
    return wxDirExists(shared) && wxIsWritable(shared) ? shared : wxString();
}

wxString MakeScratchFolder()
{
    // (A bare prefix names the system's temporary folder.)
    const wxString path =
        wxFileName::CreateTempFileName(wxFileName(MemoryBackedTempFolder(), "tintrafuzz").GetFullPath());
    wxRemoveFile(path);
    wxFileName::Mkdir(path);
    return path;
}

void RemoveScratchFolder()
{
    wxFileName::Rmdir(ScratchFolder(), wxPATH_RMDIR_RECURSIVE);
}

}  // namespace

// The address checker keeps freed blocks unusable for the next 256 MB of
// frees by default; cycling that much memory made every allocation a cache
// miss and, until it filled, a page fault. One execution frees well under
// 1 MB, so 16 MB still catches every use after free within an execution and
// across dozens of them. (ASAN_OPTIONS still overrides this.)
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=16";
}

const wxString& ScratchFolder()
{
    static const wxString folder = MakeScratchFolder();
    // Registered once the folder's name exists, so it runs before the name is destroyed.
    static const bool removedAtExit = std::atexit(RemoveScratchFolder) == 0;
    (void)removedAtExit;
    return folder;
}

namespace {

wxString ScratchPath(const wxString& name)
{
    return ScratchFolder() + wxFILE_SEP_PATH + name;
}

}  // namespace

wxString WriteScratchFile(const wxString& name, const std::uint8_t* data, std::size_t size)
{
    const wxString path = ScratchPath(name);
    wxFile file(path, wxFile::write);
    Require(file.IsOpened(), "the scratch file opens");
    Require(size == 0 || file.Write(data, size) == size, "the scratch file takes every byte");
    return path;
}

void RemoveScratchFile(const wxString& name)
{
    const wxString path = ScratchPath(name);
    if (wxFileExists(path))
        wxRemoveFile(path);
}

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}
