// The replacing write with the POSIX file calls. The path is converted for
// the system once: each of the toolkit's file calls converts it again, and
// with five of them (a status, the new file, its bits, the rename's two
// names) the conversions cost more than the writing.
#include "framework/file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include <wx/file.h>
#include <wx/log.h>

#include "framework/file_write_steps.h"

namespace {

// The permission bits an existing file has, or -1.
int ExistingPermissions(const char* path)
{
    struct stat status {};
    if (::stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    return static_cast<int>(status.st_mode & 0777);
}

// "<path>.<process>-<attempt>.tmp", beside the file it replaces.
std::string TemporaryName(const char* path, int attempt)
{
    return std::string(path) + '.' + std::to_string(::getpid()) + '-' + std::to_string(attempt) + ".tmp";
}

}  // namespace

bool WriteFileReplacing(const wxString& path, const void* data, std::size_t size, wxString* reason)
{
    wxLogNull quiet;
    const wxScopedCharBuffer target = path.fn_str();
    if (target.data() == nullptr)  // a name the system's encoding cannot hold
        return FailBecause(reason, FileErrorReason(EILSEQ));
    const int permissions = ExistingPermissions(target.data());

    // Read-write for everybody less the umask, as the toolkit makes files;
    // never passed on to the programs this one starts.
    std::string temporary;
    int descriptor = -1;
    for (int attempt = 0;; ++attempt) {
        temporary = TemporaryName(target.data(), attempt);
        descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0)
            break;
        const int code = errno;
        // Another name only if this one is taken by a leftover.
        if (code != EEXIST || attempt == 99)
            return FailBecause(reason, FileErrorReason(code));
    }

    // Set on the open file before writing: it was opened for writing, so
    // even bits that allow no writing do not stop it.
    if (permissions >= 0)
        ::fchmod(descriptor, static_cast<mode_t>(permissions));
    wxFile file(descriptor);
    if (!WriteAndClose(file, data, size, reason)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.data()) != 0) {
        const int code = errno;
        ::unlink(temporary.c_str());
        return FailBecause(reason, FileErrorReason(code));
    }
    return true;
}
