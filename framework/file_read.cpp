/*
 * Checks existence, opening and length in turn before allocating, so an oversized file costs no
 * memory.
 */
#include "framework/file_read.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

namespace {

bool Fail(wxString* reason, const wxString& text)
{
    if (reason)
        *reason = text;
    return false;
}

}  // namespace

bool ReadWholeFile(const wxString& path, std::size_t largest, std::vector<unsigned char>& bytes, wxString* reason)
{
    wxLogNull quiet;  // the caller reports, once
    if (!wxFileName::FileExists(path))
        return Fail(reason, "there is no such file");
    wxFile file;
    if (!file.Open(path))
        return Fail(reason, "the file cannot be opened");
    const wxFileOffset length = file.Length();
    // A failed length is negative; cast to unsigned below, it would pass for an enormous file.
    if (length < 0)
        return Fail(reason, "the file cannot be read");
    // A file of exactly `largest` bytes is accepted.
    if (static_cast<unsigned long long>(length) > largest)
        return Fail(reason, wxString::Format("the file is too large (%lld bytes)", static_cast<long long>(length)));
    bytes.resize(static_cast<std::size_t>(length));
    // An empty file skips the read and succeeds with no bytes; a short read counts as failure,
    // though the vector has been resized by then.
    if (length > 0 && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
        return Fail(reason, "the file cannot be read");
    return true;
}
