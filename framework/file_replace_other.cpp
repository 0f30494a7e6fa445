// The replacing write through the toolkit's calls, for systems without the
// POSIX file calls (Windows).
#include "framework/file_write.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "framework/file_write_steps.h"

namespace {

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
        temporary = wxString::Format("%s.%lu-%d.tmp", path, wxGetProcessId(), attempt);
        if (file.Create(temporary, false, wxS_DEFAULT))
            break;
        const int code = file.GetLastError();
        // Another name only if this one is taken by a leftover.
        if (!wxFileName::Exists(temporary) || attempt == 99)
            return FailBecause(reason, FileErrorReason(code));
    }

    if (!WriteAndClose(file, data, size, reason)) {
        wxRemoveFile(temporary);
        return false;
    }
    if (permissions >= 0)
        wxFileName(temporary).SetPermissions(permissions);

#ifdef __WINDOWS__
    // Windows' rename will not replace a file; the toolkit's fallback does.
    const bool replaced = wxRenameFile(temporary, path, true);
#else
    const bool replaced = wxRename(temporary, path) == 0;
#endif
    if (!replaced) {
        // The rename's error is the system's own code, not the C library's.
        const unsigned long code = wxSysErrorCode();
        wxRemoveFile(temporary);
        return FailBecause(reason, wxSysErrorMsgStr(code));
    }
    return true;
}
