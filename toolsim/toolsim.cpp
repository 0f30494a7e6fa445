// toolsim stands in for the colour-management toolset's command-line programs
// so the GUI can be tested and shown without them. One binary is installed
// under each program's name; the name picks the file it leaves behind, and
// TOOLSIM_* environment variables pick how the run goes (see README.md).
#include "toolsim_cgats.h"
#include "toolsim_display.h"
#include "toolsim_platform.h"
#include "toolsim_profile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool endsWithNoCase(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && upper(s.substr(s.size() - suffix.size())) == upper(suffix);
}

std::string programName(const char* argv0)
{
    std::string name = fs::path(argv0 ? argv0 : "").filename().string();
    if (endsWithNoCase(name, ".exe"))
        name.resize(name.size() - 4);
    return name;
}

std::string jsonString(const std::string& s)
{
    std::string out = "\"";
    for (const unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + '"';
}

std::string jsonArray(const std::vector<std::string>& items)
{
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + jsonString(items[i]);
    return out + "]";
}

// VAR_<PROGRAM> wins over VAR, so a test can single out one step of a chain.
std::optional<std::string> setting(const std::string& var, const std::string& program)
{
    for (const std::string& name : {var + "_" + upper(program), var}) {
        const char* v = std::getenv(name.c_str());
        if (v && *v)
            return std::string(v);
    }
    return std::nullopt;
}

bool flag(const std::string& var, const std::string& program)
{
    return setting(var, program) == std::string("1");
}

std::optional<long> number(const std::string& var, const std::string& program)
{
    const auto v = setting(var, program);
    if (!v)
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long n = std::strtol(v->c_str(), &end, 10);
    if (errno || *end) {
        std::fprintf(stderr, "toolsim: ignoring %s: '%s' is not a number\n", var.c_str(), v->c_str());
        return std::nullopt;
    }
    return n;
}

// The name a later step looks for: the last argument that is not an option.
std::optional<std::string> outputName(const std::vector<std::string>& args)
{
    for (size_t i = args.size(); i-- > 1;)
        if (!args[i].empty() && args[i][0] != '-')
            return args[i];
    return std::nullopt;
}

// Where each program leaves its result for the next step to pick up.
std::optional<std::string> outputPath(const std::string& program, const std::string& name)
{
    static const std::map<std::string, std::string> extension = {
        {"dispcal", ".cal"},  {"targen", ".ti1"},    {"printtarg", ".ti2"},   {"filmtarg", ".ti2"},
        {"dispread", ".ti3"}, {"printread", ".ti3"}, {"scanin", ".ti3"},      {"fakeread", ".ti3"},
        {"filmread", ".ti3"}, {"cb2cgats", ".ti3"},  {"kodak2cgats", ".ti3"}, {"logo2cgats", ".ti3"},
    };
    if (program == "collink")
        return name;
    if (program == "tiffgamut")
        return fs::path(name).replace_extension(".gam").string();
    std::string ext;
    if (program == "colprof") {
        const std::string kind = setting("TOOLSIM_PROFILE_EXT", program).value_or("icm");
        if (kind == "none")
            return std::nullopt;
        ext = kind == "icc" ? ".icc" : ".icm";
    } else {
        const auto it = extension.find(program);
        if (it == extension.end())
            return std::nullopt;
        ext = it->second;
    }
    return endsWithNoCase(name, ext) ? name : name + ext;
}

void say(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);  // the GUI reads progress as it comes
}

void log(const std::string& line)
{
    std::string error;
    if (!toolsim::appendWhole("toolsim.log", line + "\n", error))
        std::fprintf(stderr, "toolsim: cannot write toolsim.log: %s\n", error.c_str());
}

bool isReader(const std::string& program)
{
    static const char* const readers[] = {"dispread", "printread", "scanin",      "fakeread",
                                          "filmread", "cb2cgats",  "kodak2cgats", "logo2cgats"};
    return std::find(std::begin(readers), std::end(readers), program) != std::end(readers);
}

// The name without the extension, when it has this one (any letter case).
std::string withoutExtension(const std::string& name, const std::string& ext)
{
    return endsWithNoCase(name, ext) ? name.substr(0, name.size() - ext.size()) : name;
}

// What a reader measures: the target beside its output (printed .ti2 first,
// then .ti1), or targen's default target when there is none to read.
toolsim::PatchSet targetToMeasure(const std::string& outputPath)
{
    const std::string base = withoutExtension(outputPath, ".ti3");
    for (const char* ext : {".ti2", ".ti1"})
        if (auto set = toolsim::ReadPatchSet(base + ext))
            return *set;
    std::string ignored;
    return toolsim::MakeTarget({}, ignored);
}

// The measurements colprof builds from: NAME.ti3, NAME being its output
// name without a profile's or measurement file's extension.
std::optional<toolsim::PatchSet> measurementsFor(const std::string& name)
{
    std::string base = name;
    for (const char* ext : {".icm", ".icc", ".ti3"})
        base = withoutExtension(base, ext);
    return toolsim::ReadPatchSet(base + ".ti3");
}

// The file's content, or none with `error` set; `patches` is how many the
// file holds or was made from.
std::optional<std::string> outputContent(const std::string& program, const std::vector<std::string>& args,
                                         const std::string& name, const std::string& path, std::size_t& patches,
                                         std::string& error)
{
    std::string content = "TOOLSIM " + program + "\nargv " + jsonArray(args) + "\n";
    if (program == "colprof") {
        const auto measured = measurementsFor(name);
        const std::string shortName = fs::path(name).filename().string();
        content = measured ? toolsim::FittedProfile(*measured, args, shortName) : std::string();
        if (content.empty())
            content = toolsim::DisplayProfile(args, shortName);
        else
            patches = measured->patches.size();
        if (content.empty()) {
            error = "cannot make the profile";
            return std::nullopt;
        }
    } else if (program == "targen" || isReader(program)) {
        toolsim::PatchSet set = program == "targen" ? toolsim::MakeTarget(args, error) : targetToMeasure(path);
        if (!error.empty())
            return std::nullopt;
        if (program != "targen")
            toolsim::Measure(set);
        patches = set.patches.size();
        content = toolsim::PatchSetText(set, "toolsim " + program);
        if (content.empty()) {
            error = "cannot write the patches as CGATS";
            return std::nullopt;
        }
    }
    return content;
}

// With TOOLSIM_PATCH_MS, the run counts its patches out slowly, the way a
// reading program reports them, so that a progress display can follow.
void countPatches(const std::string& program, std::size_t patches)
{
    const auto ms = number("TOOLSIM_PATCH_MS", program);
    if (!ms || *ms < 0)
        return;
    const std::size_t total = patches ? patches : 10;
    for (std::size_t i = 1; i <= total; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(*ms));
        say((i > 1 ? "\r" : "") + std::string("Patch ") + std::to_string(i) + " of " + std::to_string(total));
    }
    say("\n");
}
}  // namespace

int main(int argc, char** argv)
{
    const std::string program = programName(argc > 0 ? argv[0] : nullptr);
    const std::vector<std::string> args(argv, argv + argc);
    const std::string programJson = "{\"program\":" + jsonString(program);
    std::error_code ec;
    log(programJson + ",\"argv\":" + jsonArray(args) + ",\"cwd\":" + jsonString(fs::current_path(ec).string()) + "}");
    say(program + " (toolsim stand-in)\n");

    if (flag("TOOLSIM_PROMPT", program)) {
        char key = 0;
        std::string error;
        if (!toolsim::promptKey("Hit any key to continue\n", key, error)) {
            std::fprintf(stderr, "%s: %s\n", program.c_str(), error.c_str());
            return 2;
        }
        say(std::string("Key: ") + key + "\n");
        log(programJson + ",\"key\":" + jsonString(std::string(1, key)) + "}");
    }

    if (const auto ms = number("TOOLSIM_SLEEP_MS", program)) {
        if (*ms == -1)
            for (;;)
                std::this_thread::sleep_for(std::chrono::hours(1));
        if (*ms > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(*ms));
    }

    const auto name = outputName(args);
    const auto path = name ? outputPath(program, *name) : std::nullopt;
    const bool writes = path && !flag("TOOLSIM_NO_OUTPUT", program);
    std::size_t patches = 0;
    std::string error;
    const auto content = writes ? outputContent(program, args, *name, *path, patches, error) : std::nullopt;
    countPatches(program, patches);
    say("Progress 0%");
    say("\rProgress 50%");
    if (writes && !content) {
        std::fprintf(stderr, "\n%s: %s\n", program.c_str(), error.c_str());
        return 1;
    }
    if (writes) {
        std::ofstream out(*path, std::ios::binary);
        out << *content;
        if (!out.flush()) {
            std::fprintf(stderr, "\n%s: cannot write %s\n", program.c_str(), path->c_str());
            return 1;
        }
    }
    say("\rProgress 100%\n");

    if (const auto sig = number("TOOLSIM_SIGNAL", program)) {
        std::signal(static_cast<int>(*sig), SIG_DFL);  // an inherited "ignore" must not save us
        std::raise(static_cast<int>(*sig));
    }
    return static_cast<int>(number("TOOLSIM_EXIT", program).value_or(0));
}
