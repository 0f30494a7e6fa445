#pragma once

#include "framework/command.h"

// Shared by dispcal and dispread: the two programs take the same -d option.
// Display 0 means the default display and adds nothing; a second display
// number is passed only when it is not 0.
inline void AppendDisplayNumber(Command& command, int display, int secondDisplay)
{
    if (display == 0)
        return;
    if (secondDisplay != 0)
        command.Option(Format("-d%d,%d", display, secondDisplay));
    else
        command.Option(Format("-d%d", display));
}

// Shared by dispcal and dispread: the two programs take the same -p option,
// always passed, even at 0.
inline void AppendScreenWindow(Command& command, float horizontal, float vertical, float scale)
{
    command.Option(Format("-p%.2f,%.2f,%.2f", double(horizontal), double(vertical), double(scale)));
}
