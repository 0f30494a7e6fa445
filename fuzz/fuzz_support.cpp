#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

ScratchFile::ScratchFile(const wxString& name)
    : m_path(ScratchFolder() + wxFILE_SEP_PATH + name), m_systemPath(m_path.fn_str())
{
}

void ScratchFile::Write(const std::uint8_t* data, std::size_t size)
{
    // Straight to the system: a C stream would ask for the file's status and
    // allocate its buffer on every input, for bytes already in memory.
    const int file = ::open(m_systemPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    Require(file >= 0, "the scratch file opens");
    m_exists = true;
    std::size_t done = 0;
    while (done < size) {
        const ssize_t written = ::write(file, data + done, size - done);
        Require(written > 0, "the scratch file takes every byte");
        done += static_cast<std::size_t>(written);
    }
    Require(::close(file) == 0, "the scratch file is written whole");
}

void ScratchFile::Remove()
{
    if (m_exists)
        Require(std::remove(m_systemPath.c_str()) == 0, "the scratch file is removed");
    m_exists = false;
}

std::intmax_t ScratchFile::Size() const
{
    struct stat status {};
    return ::stat(m_systemPath.c_str(), &status) == 0 ? static_cast<std::intmax_t>(status.st_size) : -1;
}

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}
