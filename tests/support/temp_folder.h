#pragma once

#include <string>

#include <wx/string.h>

// A fresh empty folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const wxString& Path() const { return m_path; }
    wxString File(const wxString& name) const;

    std::string ReadFile(const wxString& name) const;
    void WriteFile(const wxString& name, const std::string& bytes) const;
    bool Has(const wxString& name) const;

private:
    wxString m_path;
};

std::string ReadWholeFile(const wxString& path);
