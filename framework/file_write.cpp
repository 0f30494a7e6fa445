#include "framework/file_write.h"

#include <string>

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {

wxString SystemReason(int code)
{
    return code != 0 ? wxSysErrorMsgStr(code) : wxString("the data could not be written whole");
}

bool Fail(wxString* reason, const wxString& text)
{
    if (reason)
        *reason = text;
    return false;
}

// Writes and closes; a full disk shows at either. (No flush to the disk: it
// would cost every run several milliseconds, and the rename keeps the old
// file whole until the new one is written.)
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
        return Fail(reason, SystemReason(code));
    }
    if (!file.Close())
        return Fail(reason, SystemReason(file.GetLastError()));
    return true;
}

// Appends the number's decimal digits.
void AppendNumber(wxString& text, unsigned long number)
{
    for (const char digit : std::to_string(number))
        text += digit;
}

// "<path>.<process>-<attempt>.tmp", beside the file it replaces. (Appended
// rather than formatted: formatting took a sixth of a save's time.)
wxString TemporaryName(const wxString& path, int attempt)
{
    wxString name(path);
    name += '.';
    AppendNumber(name, wxGetProcessId());
    name += '-';
    AppendNumber(name, static_cast<unsigned long>(attempt));
    name += L".tmp";
    return name;
}

// Gives the new file the old one's permission bits. A file that will not
// take them is still saved: the settings matter more than their bits.
void SetPermissions(const wxString& path, int permissions)
{
#ifdef __WINDOWS__
    // Windows keeps only a read-only flag; the toolkit maps the bits to it.
    wxFileName(path).SetPermissions(permissions);
#else
    // Straight to the system: going through a file name object cost more
    // than the change itself.
    wxChmod(path, static_cast<mode_t>(permissions));
#endif
}

// The permission bits an existing file has, or -1.
int ExistingPermissions(const wxString& path)
{
    wxStructStat status;
    if (wxStat(path, &status) != 0 || !(status.st_mode & S_IFREG))
        return -1;
    return status.st_mode & 0777;
}

}  // namespace

bool WriteFileReplacing(const wxString& path, const void* data, std::size_t size, wxString* reason)
{
    wxLogNull quiet;
    const int permissions = ExistingPermissions(path);

    wxFile file;
    wxString temporary;
    for (int attempt = 0;; ++attempt) {
        temporary = TemporaryName(path, attempt);
        if (file.Create(temporary, false, wxS_DEFAULT))
            break;
        const int code = file.GetLastError();
        // Another name only if this one is taken by a leftover.
        if (!wxFileName::Exists(temporary) || attempt == 99)
            return Fail(reason, SystemReason(code));
    }

    if (!WriteAndClose(file, data, size, reason)) {
        wxRemoveFile(temporary);
        return false;
    }
    if (permissions >= 0)
        SetPermissions(temporary, permissions);

#ifdef __WINDOWS__
    // Windows' rename will not replace a file; the toolkit's fallback does.
    const bool replaced = wxRenameFile(temporary, path, true);
    const int code = replaced ? 0 : int(wxSysErrorCode());
#else
    const bool replaced = wxRename(temporary, path) == 0;
    const int code = replaced ? 0 : int(wxSysErrorCode());
#endif
    if (!replaced) {
        wxRemoveFile(temporary);
        return Fail(reason, SystemReason(code));
    }
    return true;
}

bool WriteWholeFile(const wxString& path, const void* data, std::size_t size, wxString* reason)
{
    wxLogNull quiet;
    wxFile file;
    if (!file.Create(path, true, wxS_DEFAULT))
        return Fail(reason, SystemReason(file.GetLastError()));
    if (!WriteAndClose(file, data, size, reason)) {
        wxRemoveFile(path);
        return false;
    }
    return true;
}
