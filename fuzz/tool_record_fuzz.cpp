// Each tool's settings file as the dialog reads it: the size rule overlays
// the stored bytes on the defaults, the grid takes every row's value (texts
// decoded from the record's code page), the grid's values go back into the
// record, and the command line is built from it. The input's first byte picks
// the tool, the bytes after it are the file: one tool an execution keeps
// executions short and lets the fuzzer learn each record's layout apart.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/record_text.h"
#include "framework/settings_file.h"
#include "fuzz_support.h"
#include "fuzzed_tools.h"

namespace {

const char* const kProgram = "/toolset/bin/program";

// How many leading bytes of the file the size rule takes for a record of this size.
std::size_t BytesTaken(const std::uint8_t* data, std::size_t size, std::size_t recordSize)
{
    if (size < 4)
        return 0;
    const std::uint32_t stored = std::uint32_t(data[0]) | std::uint32_t(data[1]) << 8 | std::uint32_t(data[2]) << 16 |
        std::uint32_t(data[3]) << 24;
    return std::min({static_cast<std::size_t>(stored), recordSize, size});
}

void CheckCommand(const Command& command)
{
    Require(!command.Arguments().empty() && command.Arguments().front() == kProgram,
            "the command starts with the program");
    Require(command.DisplayText().rfind(kProgram, 0) == 0, "the display text starts with the program");
    for (const std::string& argument : command.Arguments())
        Require(argument.find('\0') == std::string::npos, "no argument holds a zero byte");
}

// What the grid does with the record: shows each row, then stores it back.
void ThroughTheGrid(const GridLayout& rows, SettingsRecord& record)
{
    for (const GridItem& row : rows) {
        switch (row.kind) {
        case ItemKind::Category:
            break;
        case ItemKind::Flag:
        case ItemKind::Integer:
        case ItemKind::WholeNumber:
        case ItemKind::Choice:
            record.Set(IntField{row.offset}, record.Get(IntField{row.offset}));
            break;
        case ItemKind::Real:
            record.Set(RealField{row.offset}, record.Get(RealField{row.offset}));
            break;
        case ItemKind::Text:
        case ItemKind::File: {
            const TextField field{row.offset, row.width};
            const std::string stored = record.Get(field);
            Require(stored.size() < field.width && stored.find('\0') == std::string::npos,
                    "a text read from the record stays inside its field");
            const std::string back = ToRecordText(FromRecordText(stored), field.width - 1);
            Require(back.size() < field.width, "a text stored from the grid fits its field");
            record.Set(field, back);
            break;
        }
        }
    }
}

// Each tool's defaults and rows do not depend on the input: made once, they
// leave every execution to the reading itself.
struct PreparedTool {
    const FuzzedTool* tool;
    SettingsRecord defaults;
    GridLayout rows;
};

const std::vector<PreparedTool>& PreparedTools()
{
    static const std::vector<PreparedTool> prepared = [] {
        std::vector<PreparedTool> tools;
        for (const FuzzedTool& tool : kFuzzedTools)
            tools.push_back({&tool, tool.defaults(), tool.rows()});
        return tools;
    }();
    return prepared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<PreparedTool>& tools = PreparedTools();
    const PreparedTool& tool = tools[data[0] % tools.size()];
    const std::uint8_t* file = data + 1;
    const std::size_t fileSize = size - 1;
    static ScratchFile scratch("tool.cfg");
    scratch.Write(file, fileSize);

    const SettingsRecord& defaults = tool.defaults;
    SettingsRecord record = defaults;
    Require(LoadRecordFile(scratch.Path(), record), "an existing file opens");
    Require(record.Size() == defaults.Size(), "loading keeps the record's size");

    const std::size_t taken = BytesTaken(file, fileSize, record.Size());
    Require(std::memcmp(record.Data(), file, taken) == 0, "the bytes taken are the file's");
    Require(std::memcmp(record.Data() + taken, defaults.Data() + taken, record.Size() - taken) == 0,
            "the bytes not taken keep their defaults");

    CheckCommand(tool.tool->commandFor(record, kProgram));
    ThroughTheGrid(tool.rows, record);
    CheckCommand(tool.tool->commandFor(record, kProgram));
    return 0;
}
