#include "framework/file_move.h"

#include <wx/crt.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

bool Fail(wxString* error, const wxString& reason)
{
    if (error)
        *error = reason;
    return false;
}

}  // namespace

bool MoveFileReplacing(const wxString& from, const wxString& to, wxString* error)
{
    wxLogNull quiet;
    if (!wxFileName::FileExists(from))
        return Fail(error, wxString::Format("'%s' does not exist.", from));
    // Copying a file onto itself and deleting the "source" would lose it.
    if (wxFileName(from).SameAs(wxFileName(to)))
        return true;
    if (wxRename(from, to) == 0)
        return true;

    const wxString copy = wxFileName::CreateTempFileName(to);
    if (copy.empty())
        return Fail(error, wxString::Format("'%s' cannot be written: %s", to, wxSysErrorMsgStr()));
    if (!wxCopyFile(from, copy, true)) {
        const wxString reason = wxSysErrorMsgStr();
        wxRemoveFile(copy);
        return Fail(error, wxString::Format("'%s' could not be copied to '%s': %s", from, to, reason));
    }
    // Systems whose rename will not replace a file need the old one gone first.
    if (wxRename(copy, to) != 0 && !(wxFileName::FileExists(to) && wxRemoveFile(to) && wxRename(copy, to) == 0)) {
        const wxString reason = wxSysErrorMsgStr();
        wxRemoveFile(copy);
        return Fail(error, wxString::Format("'%s' could not be replaced: %s", to, reason));
    }
    // A source that cannot be deleted leaves a second copy behind; nothing is lost.
    wxRemoveFile(from);
    return true;
}
