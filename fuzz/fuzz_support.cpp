#include "fuzz_support.h"

#include <cstdio>
#include <cstdlib>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

const wxString& ScratchFolder()
{
    static const wxString folder = [] {
        wxString path = wxFileName::CreateTempFileName("tintrafuzz");
        wxRemoveFile(path);
        wxFileName::Mkdir(path);
        return path;
    }();
    return folder;
}

wxString WriteScratchFile(const wxString& name, const std::uint8_t* data, std::size_t size)
{
    const wxString path = wxFileName(ScratchFolder(), name).GetFullPath();
    wxFile file(path, wxFile::write);
    Require(file.IsOpened(), "the scratch file opens");
    Require(size == 0 || file.Write(data, size) == size, "the scratch file takes every byte");
    return path;
}

void RemoveScratchFile(const wxString& name)
{
    const wxString path = wxFileName(ScratchFolder(), name).GetFullPath();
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
