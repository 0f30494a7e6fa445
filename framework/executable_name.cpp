/*
 * Turns a program's plain name into its file name, path and command line text, all through
 * ExecutableFileName, so the suffix is decided once.
 */
#include "framework/executable_name.h"

#include "framework/record_text.h"

wxString ExecutableFileName(const wxString& program)
{
#ifdef __WINDOWS__
    return program + ".exe";
#else
    return program;
#endif
}

wxFileName ExecutablePath(const wxString& binFolder, const wxString& program)
{
    return wxFileName(binFolder, ExecutableFileName(program));
}

std::string CommandProgramPath(const wxString& binFolder, const wxString& program)
{
    // Record text, because the Windows runner decodes the first argument with FromRecordText.
    return ToRecordText(ExecutablePath(binFolder, program).GetFullPath());
}

wxString MissingExecutableMessage(const wxString& program)
{
    return "There is a problem finding Tintra bin folder or " + ExecutableFileName(program);
}
