#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <wx/string.h>

// A folder of its own for one fuzzing process, made on first use and removed
// at a normal exit (a crash leaves it for a look): the readers under test
// take their bytes from files, as the program does.
const wxString& ScratchFolder();

// "<scratch>/<name>", written and removed by its owner only: knowing whether
// it exists, it never asks the disk, and its path is converted for the C
// library once, not on every execution.
class ScratchFile {
public:
    explicit ScratchFile(const wxString& name);

    const wxString& Path() const { return m_path; }

    // Replaces the file with exactly these bytes.
    void Write(const std::uint8_t* data, std::size_t size);
    // Leaves no file.
    void Remove();
    // The size of the file as it is now on disk (written by anyone), or -1.
    std::intmax_t Size() const;

private:
    wxString m_path;
    std::string m_systemPath;
    bool m_exists = false;  // the folder starts empty
};

// A property every input must keep; a broken one stops the run as a crash,
// with the input saved by the fuzzer.
void Require(bool holds, const char* what);
