#include "framework/file_write.h"

#include <cstring>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include "framework/file_write_steps.h"

wxString FileErrorReason(int code)
{
    return code != 0 ? wxString(std::strerror(code)) : wxString("the data could not be written whole");
}

bool FailBecause(wxString* reason, const wxString& text)
{
    if (reason)
        *reason = text;
    return false;
}

// (No flush to the disk: it would cost every run several milliseconds, and a
// replacing write's rename keeps the old file whole until the new one is
// written.)
bool WriteAndClose(wxFile& file, const void* data, std::size_t size, wxString* reason)
{
    // A write may stop short (at a full disk); the next one gives the reason.
    const char* next = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        const std::size_t written = file.Write(next, left);
        if (written == 0)
            break;
        next += written;
        left -= written;
    }
    if (left > 0) {
        const int code = file.GetLastError();
        file.Close();
        return FailBecause(reason, FileErrorReason(code));
    }
    if (!file.Close())
        return FailBecause(reason, FileErrorReason(file.GetLastError()));
    return true;
}

bool WriteWholeFile(const wxString& path, const void* data, std::size_t size, wxString* reason)
{
    wxLogNull quiet;
    wxFile file;
    if (!file.Create(path, true, wxS_DEFAULT))
        return FailBecause(reason, FileErrorReason(file.GetLastError()));
    if (!WriteAndClose(file, data, size, reason)) {
        wxRemoveFile(path);
        return false;
    }
    return true;
}
