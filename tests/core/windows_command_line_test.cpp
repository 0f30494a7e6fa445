/*
 * Checks that a list of arguments becomes one command line which the Windows runtime can split
 * back into the same arguments.
 */
#include <gtest/gtest.h>

#include "framework/windows_command_line.h"

TEST(WindowsCommandLine, QuotesWhatTheRuntimeWouldSplitOrLose)
{
    // Blanks, tabs, quotes and empty arguments call for quoting. Inside quotes, backslashes before
    // a quote are doubled: the one in a\"b becomes two, and a third escapes the quote itself.
    struct Case {
        std::vector<std::wstring> arguments;
        std::wstring line;
    };
    for (const Case& c : std::initializer_list<Case>{
             {{L"C:\\bin\\dispcal.exe", L"-v", L"out"}, L"C:\\bin\\dispcal.exe -v out"},
             {{L"C:\\Program Files\\bin\\colprof.exe", L"-iD50"}, L"\"C:\\Program Files\\bin\\colprof.exe\" -iD50"},
             {{L"p", L"-i C:\\my dir\\in.icm"}, L"p \"-i C:\\my dir\\in.icm\""},
             // backslashes stay plain unless a quote follows them
             {{L"p", L"C:\\dir\\"}, L"p C:\\dir\\"},
             {{L"p", L"C:\\my dir\\"}, L"p \"C:\\my dir\\\\\""},
             {{L"p", L"say \"hi\""}, L"p \"say \\\"hi\\\"\""},
             {{L"p", L"a\\\"b"}, L"p \"a\\\\\\\"b\""},
             {{L"p", L"", L"x"}, L"p \"\" x"},
             {{L"p", L"tab\there"}, L"p \"tab\there\""},
         }) {
        EXPECT_EQ(WindowsCommandLine(c.arguments), c.line);
    }
}
