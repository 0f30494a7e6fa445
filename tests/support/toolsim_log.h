#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"

// The programs the simulator ran in a working folder, in order, each as its
// name followed by its arguments after the path as the log quotes them
// ("targen \"-v\",\"-d3\",\"tintradisplay\""). None when nothing ran.
inline std::vector<std::string> ToolsimRuns(const TempFolder& folder)
{
    std::vector<std::string> runs;
    if (!folder.Has("toolsim.log"))
        return runs;
    const std::string log = folder.ReadFile("toolsim.log");
    for (std::size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = log.substr(start, end - start);
        const std::size_t program = line.find("\"program\":\"") + 11;
        std::string run = line.substr(program, line.find('"', program) - program);
        const std::size_t argv = line.find("\"argv\":[");
        const std::size_t firstArgument = line.find("\",\"", argv);
        const std::size_t close = line.find(']', argv);
        if (firstArgument < close)
            run += " " + line.substr(firstArgument + 2, close - firstArgument - 2);
        runs.push_back(run);
    }
    return runs;
}
