#pragma once

#include <string>
#include <vector>

// Windows starts a program with one command line, which the program's C
// runtime splits back into arguments. This joins the arguments so that each
// arrives whole and unchanged: an argument with blanks, tabs or double
// quotes, or an empty one, is put in double quotes, with its quotes and the
// backslashes before them escaped by the runtime's rules. Plain code, the
// same on every system, so that the rules are tested everywhere.
std::wstring WindowsCommandLine(const std::vector<std::wstring>& arguments);
