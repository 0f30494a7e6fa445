#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

TempFolder::TempFolder()
{
    // The name is free when made, but another test running beside this one
    // may take it before the folder is: then another name is tried.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const wxString base = wxFileName::CreateTempFileName("tintratest");
        wxRemoveFile(base);
        wxLogNull quiet;
        if (!base.empty() && wxFileName::Mkdir(base, wxS_DIR_DEFAULT)) {
            m_path = base;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder()
{
    // Not the toolkit's removal of a tree: on Windows it asks the shell, and
    // Wine's shell, given paths past the old 260-character limit, emptied the
    // current folder (the build's) instead. Whatever cannot go stays.
#ifdef _WIN32
    const std::filesystem::path path(m_path.ToStdWstring());
#else
    const std::filesystem::path path(static_cast<const char*>(m_path.fn_str()));
#endif
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

wxString TempFolder::File(const wxString& name) const
{
    return wxFileName(m_path, name).GetFullPath();
}

std::string ReadWholeFile(const wxString& path)
{
    std::ifstream in(path.fn_str(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TempFolder::ReadFile(const wxString& name) const
{
    return ReadWholeFile(File(name));
}

void TempFolder::WriteFile(const wxString& name, const std::string& bytes) const
{
    std::ofstream out(File(name).fn_str(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool TempFolder::Has(const wxString& name) const
{
    return wxFileName::FileExists(File(name));
}
