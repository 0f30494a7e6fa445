#include "support/temp_folder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

TempFolder::TempFolder()
{
    const wxString base = wxFileName::CreateTempFileName("tintratest");
    wxRemoveFile(base);
    if (!wxFileName::Mkdir(base, wxS_DIR_DEFAULT))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = base;
}

TempFolder::~TempFolder()
{
    wxFileName::Rmdir(m_path, wxPATH_RMDIR_RECURSIVE);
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
