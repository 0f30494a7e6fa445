#pragma once

#include <cstddef>
#include <cstdint>

#include <wx/string.h>

// A folder of its own for one fuzzing process, made on first use and removed
// at a normal exit (a crash leaves it for a look): the readers under test
// take their bytes from files, as the program does.
const wxString& ScratchFolder();

// Replaces "<scratch>/<name>" with exactly these bytes.
wxString WriteScratchFile(const wxString& name, const std::uint8_t* data, std::size_t size);

void RemoveScratchFile(const wxString& name);

// A property every input must keep; a broken one stops the run as a crash,
// with the input saved by the fuzzer.
void Require(bool holds, const char* what);
