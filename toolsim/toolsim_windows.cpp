// Windows part of the simulator: the log append and the key prompt on the
// console. The tests exercise only the POSIX part.
#include "toolsim_platform.h"

#include <conio.h>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

bool toolsim::appendWhole(const std::string& path, const std::string& data, std::string& error)
{
    int fd = -1;
    if (_sopen_s(&fd, path.c_str(), _O_WRONLY | _O_APPEND | _O_CREAT | _O_BINARY, _SH_DENYNO, _S_IREAD | _S_IWRITE) !=
        0) {
        error = "cannot open";
        return false;
    }
    const bool ok = _write(fd, data.data(), static_cast<unsigned>(data.size())) == static_cast<int>(data.size());
    if (!ok)
        error = "cannot write";
    _close(fd);
    return ok;
}

bool toolsim::promptKey(const std::string& prompt, char& key, std::string&)
{
    std::fputs(prompt.c_str(), stdout);
    std::fflush(stdout);
    key = static_cast<char>(_getch());  // console key, no echo, no Enter needed
    return true;
}
