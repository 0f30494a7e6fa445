// Drives the installed stand-in programs the way the GUI will: as separate
// processes in a scratch folder, through files or a pseudo-terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#if defined(__APPLE__)
#include <util.h>
#else
#include <pty.h>
#endif

#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// Checks the simulator purely from outside: by exit status, printed text, log lines and the files
// a run leaves behind. Cases work in folders from newWork(), and argv and envp are built before
// the fork. run() is start() followed by finish(), with stdout and stderr caught in files;
// startOnTerminal() instead gives the child a pseudo-terminal whose master side the test reads and
// writes. Tests that must look at or signal a child while it runs call the starting and waiting
// halves themselves, and then have to reap the child. The scratch root and the case counter are
// the state the fixture's helpers share.
extern char** environ;

namespace fs = std::filesystem;
using Args = std::vector<std::string>;
using Env = std::map<std::string, std::string>;
using Clock = std::chrono::steady_clock;

namespace {

// Set by the build. childArgs() looks up program names without a slash here, and the expected
// argv[0] in the log checks is built from it too.
const fs::path binDir = TOOLSIM_TEST_BIN_DIR;

// argv/envp arrays made before fork, so the child has only exec left to do.
class CStrings {
public:
    // The strings are moved into the member before any pointer is taken. A short string may keep
    // its characters inside the string object itself, so pointers taken from the parameter would
    // dangle after the move.
    explicit CStrings(std::vector<std::string> items) : items_(std::move(items))
    {
        for (std::string& s : items_)
            ptrs_.push_back(s.data());
        // execve finds the end of argv and envp by this null pointer, not by a count.
        ptrs_.push_back(nullptr);
    }
    // A copy's ptrs_ would still point into the other object's strings. Deleting the copy also
    // leaves the class without a move, so childArgs() and childEnv() must return a freshly made
    // object, which C++17 constructs directly in the caller's variable.
    CStrings(const CStrings&) = delete;
    CStrings& operator=(const CStrings&) = delete;
    // Valid only while this object lives, so callers keep it in a named local until after the
    // fork.
    char* const* get() const { return ptrs_.data(); }

private:
    std::vector<std::string> items_;
    std::vector<char*> ptrs_;
};

// `program` is an installed name, or a path to a copy.
CStrings childArgs(const std::string& program, const Args& args)
{
    // The first element serves twice: as the path execve runs and as the argv[0] from which the
    // simulator derives its program name.
    Args all{program.find('/') == std::string::npos ? (binDir / program).string() : program};
    all.insert(all.end(), args.begin(), args.end());
    return CStrings(all);
}

// TOOLSIM_* settings of whoever runs the tests must not leak into a case.
CStrings childEnv(const Env& extra)
{
    std::vector<std::string> env;
    // The 8 is the length of "TOOLSIM_". The case's own settings are added after this filter, so
    // they get through although they carry the same prefix.
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "TOOLSIM_", 8) != 0)
            env.push_back(*e);
    for (const auto& [name, value] : extra)
        env.push_back(name + "=" + value);
    return CStrings(env);
}

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// content check and not as an error here.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A final newline adds no empty last line: "a\nb\n" gives two entries. That lets the tests take
// the number of lines in the log as the number of records.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// Lets the content checks treat "out.TI1" like "out.ti1".
std::string lowerExtension(const std::string& name)
{
    std::string ext = fs::path(name).extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// A CGATS file's keyword value and its data rows, split at blanks.
std::string keyword(const std::string& cgats, const std::string& name)
{
    // The blank required after the name keeps a longer keyword with the same beginning from
    // matching. The first match wins and quotes stay in the value, so a COLOR_REP line yields
    // "RGB_XYZ" with its quotation marks. Empty when the keyword is absent.
    for (const std::string& line : lines(cgats))
        if (line.rfind(name, 0) == 0 && line.size() > name.size() &&
            std::isspace(static_cast<unsigned char>(line[name.size()])))
            return line.substr(line.find_first_not_of(" \t", name.size()));
    return {};
}

std::vector<std::vector<std::string>> dataRows(const std::string& cgats)
{
    std::vector<std::vector<std::string>> rows;
    bool inside = false;
    for (const std::string& line : lines(cgats)) {
        if (line == "END_DATA")
            break;
        if (inside) {
            std::istringstream fields(line);
            rows.emplace_back(std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>());
        }
        // Set only after the row has been handled, so the BEGIN_DATA line itself does not become a
        // row. The whole line must match, which keeps BEGIN_DATA_FORMAT from opening the data.
        inside = inside || line == "BEGIN_DATA";
    }
    return rows;
}

// For example, 1 s and 500000 us give 1500 ms.
double ms(const timeval& t)
{
    return t.tv_sec * 1000.0 + t.tv_usec / 1000.0;
}

// status is the raw wait status, to be read through describe(). cpuMs is user plus system time,
// which tells a sleeping run from a spinning one when set against wallMs.
struct Result {
    int status = 0;
    std::string out, err;
    double wallMs = 0, cpuMs = 0;
};

// Keeps a normal exit apart from a death by signal, so "exit 15" and "signal 15" cannot be
// confused, and gives failed comparisons a readable text.
std::string describe(int status)
{
    if (WIFEXITED(status))
        return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

// Reads the terminal until `want` shows up, or (with `want` empty) until the
// program's side closes. False on timeout.
bool readUntil(int master, std::string& seen, const std::string& want)
{
    // One deadline covers the whole call. The time left is worked out anew on each pass, so a
    // program that keeps trickling output cannot extend it.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // The search covers all text gathered so far, because a prompt may arrive split over several
    // reads. Text already in `seen` counts as well, so a caller waiting for something new must
    // clear it first.
    while (want.empty() || seen.find(want) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{master, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready == 0)
            return false;
        if (ready < 0)
            continue;  // interrupted
        char buf[256];
        // A closed terminal ends the wait either as end of file or as an error, depending on the
        // platform. Both mean success only when the caller was waiting for the close; an
        // interrupted read just goes round again.
        const ssize_t n = read(master, buf, sizeof buf);
        if (n > 0)
            seen.append(buf, static_cast<size_t>(n));
        else if (n == 0 || errno != EINTR)
            return want.empty();  // EIO once the program is gone
    }
    return true;
}

// Kills a child a failed check left running, so the suite cannot hang on it.
struct KillOnExit {
    pid_t pid;
    ~KillOnExit()
    {
        // With WNOHANG, 0 means the child is still running. A child that has ended is reaped by
        // this call, and one the test has already reaped gives -1, so neither is sent a signal.
        if (waitpid(pid, nullptr, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
};

// Asks for both flags because the prompt turns off both echo and line mode. The tests call it on
// the master side, which stays open after the program has gone and so still shows the mode it
// left.
bool terminalEchoes(int fd)
{
    termios mode{};
    return tcgetattr(fd, &mode) == 0 && (mode.c_lflag & ECHO) && (mode.c_lflag & ICANON);
}

// Applied in the child between fork and exec. The defaults change nothing.
struct ChildSetup {
    bool detach = false;    // no controlling terminal
    int ignoredSignal = 0;  // inherited as ignored, as from some parents
};

// GoogleTest makes a new fixture object for each test, so the case numbers start again at 1 and
// each test has a scratch root of its own.
class Toolsim : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, since mkdtemp puts the generated name in place of the X's.
        char name[] = "/tmp/toolsim_test_XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        // /tmp can be a symbolic link, as on macOS, while the simulator logs its working folder as
        // the system resolves it. Without this, the expected "cwd" texts would not match.
        root = fs::canonical(name);
    }
    void TearDown() override { fs::remove_all(root); }

    // A fresh working folder per case, so one case's files cannot pass for
    // another's. It has an empty "sub" folder for names with a folder part.
    fs::path newWork()
    {
        // Yields case1, case2 and so on. A run's captured output goes to case1.out and case1.err
        // next to the folder, not into it, so files() does not count them.
        const fs::path work = root / ("case" + std::to_string(++cases));
        fs::create_directories(work / "sub");
        return work;
    }

    // Starts a program with stdout/stderr going to files beside `work`.
    pid_t start(const fs::path& work, const std::string& program, const Args& args, const Env& env = {},
                ChildSetup setup = {})
    {
        const CStrings argv = childArgs(program, args);
        const CStrings envp = childEnv(env);
        // O_TRUNC makes a second run in the same folder replace the first one's captured text.
        // O_CLOEXEC closes these descriptors at exec, while the copies dup2 makes as 0, 1 and 2
        // stay open in the program.
        const int out = open((work.string() + ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int err = open((work.string() + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
        const pid_t pid = fork();
        if (pid == 0) {
            if (setup.detach)
                setsid();
            // An ignored signal stays ignored across execve, which is how the program comes to
            // inherit it.
            if (setup.ignoredSignal)
                signal(setup.ignoredSignal, SIG_IGN);
            dup2(in, 0);
            dup2(out, 1);
            dup2(err, 2);
            if (chdir(work.c_str()) == 0)
                execve(argv.get()[0], argv.get(), envp.get());
            // Reached only if chdir or execve failed; the test then sees "exit 127". _exit skips
            // the exit handlers and stdio buffers copied from the test process, which would
            // otherwise run or be flushed twice.
            _exit(127);
        }
        close(in);
        close(out);
        close(err);
        return pid;
    }

    Result finish(pid_t pid, const fs::path& work, Clock::time_point started)
    {
        Result r;
        rusage usage{};
        // wait4 reports the resource use of this one child, where getrusage would add up all
        // children waited for. The captured files are read only afterwards, when the program has
        // finished writing them.
        wait4(pid, &r.status, 0, &usage);
        r.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        r.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
        r.out = readFile(work.string() + ".out");
        r.err = readFile(work.string() + ".err");
        return r;
    }

    Result run(const fs::path& work, const std::string& program, const Args& args, const Env& env = {},
               ChildSetup setup = {})
    {
        // Taken before the fork, so wallMs includes starting the process.
        const auto started = Clock::now();
        return finish(start(work, program, args, env, setup), work, started);
    }

    pid_t startOnTerminal(const fs::path& work, const std::string& program, const Args& args, const Env& env,
                          int& master)
    {
        const CStrings argv = childArgs(program, args);
        const CStrings envp = childEnv(env);
        // The child gets a new session with the pseudo-terminal as its controlling terminal, so
        // the simulator's /dev/tty is the one the test holds. Its stdout and stderr both arrive at
        // `master`, and no .out or .err file is made. The caller closes `master` and reaps the
        // child.
        const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
        if (pid == 0) {
            if (chdir(work.c_str()) == 0)
                execve(argv.get()[0], argv.get(), envp.get());
            _exit(127);
        }
        return pid;
    }

    // Regular files under `work`, as relative paths.
    static std::set<std::string> files(const fs::path& work)
    {
        // Folders are left out, so the empty "sub" does not disturb comparisons with an exact set
        // of names.
        std::set<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(work))
            if (entry.is_regular_file())
                found.insert(fs::relative(entry.path(), work).string());
        return found;
    }

    static std::vector<std::string> logOf(const fs::path& work) { return lines(readFile(work / "toolsim.log")); }

    fs::path root;
    int cases = 0;
};

TEST_F(Toolsim, LogsEachRunAsOneEscapedJsonLine)
{
    const fs::path work = newWork();
    const std::string tricky = "my \"cal\" \\x";
    const Result r = run(work, "dispcal", {"-v", "tab\there\x01", "-q", tricky});
    ASSERT_EQ(describe(r.status), "exit 0") << r.err;

    const std::string bin = (binDir / "dispcal").string();
    EXPECT_EQ(readFile(work / "toolsim.log"),
              "{\"program\":\"dispcal\",\"argv\":[\"" + bin +
                  "\",\"-v\",\"tab\\u0009here\\u0001\",\"-q\",\"my \\\"cal\\\" \\\\x\"],"
                  "\"cwd\":\"" +
                  work.string() + "\"}\n");
    // The argument with blanks and quotes arrived whole: it named the output.
    EXPECT_EQ(files(work), (std::set<std::string>{"toolsim.log", tricky + ".cal"}));
    // rfind with position 0 can only match at the very start, which makes it a test for a prefix;
    // the other tests use it the same way.
    EXPECT_EQ(readFile(work / (tricky + ".cal")).rfind("TOOLSIM dispcal\n", 0), 0u);
    EXPECT_NE(r.out.find("\rProgress 50%"), std::string::npos);
    EXPECT_NE(r.out.find("\rProgress 100%\n"), std::string::npos);

    // Without arguments there is no output name, yet the run is logged, and the second line shows
    // that the log is appended to and not replaced.
    run(work, "targen", {});
    const auto log = logOf(work);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].rfind("{\"program\":\"targen\",", 0), 0u);
}

TEST_F(Toolsim, ProgramNameComesFromArgv0WithoutExe)
{
    const fs::path work = newWork();
    const fs::path copy = root / "targen.exe";
    // The file is a copy of dispcal, so only its name can make it behave as targen.
    fs::copy_file(binDir / "dispcal", copy);
    ASSERT_EQ(describe(run(work, copy.string(), {"out"}).status), "exit 0");
    EXPECT_EQ(logOf(work).at(0).rfind("{\"program\":\"targen\",", 0), 0u);
    EXPECT_EQ(files(work), (std::set<std::string>{"toolsim.log", "out.ti1"}));
}

TEST_F(Toolsim, ConcurrentRunsNeverInterleaveLogLines)
{
    const fs::path work = newWork();
    std::set<std::string> expected;
    std::vector<pid_t> pids;
    // Eight programs, 'a' to 'h', are all started before the first is waited for, so that their
    // appends can overlap. The long arguments make each log line over 30000 bytes, giving a split
    // write room to show. They share one .out and one .err file, so their output is not checked.
    for (char c = 'a'; c < 'i'; ++c) {
        const std::string option = "-" + std::string(30000, c);  // an option: no output file
        expected.insert("{\"program\":\"fakeread\",\"argv\":[\"" + (binDir / "fakeread").string() + "\",\"" + option +
                        "\"],\"cwd\":\"" + work.string() + "\"}");
        pids.push_back(start(work, "fakeread", {option}));
    }
    for (pid_t pid : pids) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_EQ(describe(status), "exit 0");
    }
    const auto log = logOf(work);
    EXPECT_EQ(log.size(), expected.size());
    // The order in which they finish is open, so the lines are compared as a set. The size check
    // before it catches a repeated line, which a set would hide.
    EXPECT_EQ(std::set<std::string>(log.begin(), log.end()), expected);
}

TEST_F(Toolsim, WritesTheFileTheNextStepExpects)
{
    struct Case {
        std::string program;
        Args args;
        Env env;
        std::set<std::string> written;
    };
    const Env icc{{"TOOLSIM_PROFILE_EXT", "icc"}};
    const std::vector<Case> table = {
        {"dispcal", {"-v", "out"}, {}, {"out.cal"}},
        {"targen", {"-d3", "out"}, {}, {"out.ti1"}},
        {"printtarg", {"out"}, {}, {"out.ti2"}},
        {"filmtarg", {"out"}, {}, {"out.ti2"}},
        {"dispread", {"out"}, {}, {"out.ti3"}},
        {"printread", {"out"}, {}, {"out.ti3"}},
        {"scanin", {"out"}, {}, {"out.ti3"}},
        {"fakeread", {"out"}, {}, {"out.ti3"}},
        {"filmread", {"out"}, {}, {"out.ti3"}},
        {"cb2cgats", {"out"}, {}, {"out.ti3"}},
        {"kodak2cgats", {"out"}, {}, {"out.ti3"}},
        {"logo2cgats", {"out"}, {}, {"out.ti3"}},
        {"colprof", {"-qm", "out"}, {}, {"out.icm"}},
        {"tiffgamut", {"out.tif"}, {}, {"out.gam"}},
        {"collink", {"-v", "in.icm", "out.icm", "link.icm"}, {}, {"link.icm"}},
        // The name already has the extension, in any case: not added again.
        {"dispcal", {"out.cal"}, {}, {"out.cal"}},
        {"targen", {"out.TI1"}, {}, {"out.TI1"}},
        {"colprof", {"out.icm"}, {}, {"out.icm"}},
        {"colprof", {"out"}, icc, {"out.icc"}},
        {"colprof", {"out.icc"}, icc, {"out.icc"}},
        {"colprof", {"out"}, {{"TOOLSIM_PROFILE_EXT", "none"}}, {}},
        // tiffgamut replaces the image's extension, in the image's folder.
        {"tiffgamut", {"-v", "sub/photo.tiff"}, {}, {"sub/photo.gam"}},
        {"tiffgamut", {"photo"}, {}, {"photo.gam"}},
        {"tiffgamut", {"photo.gam"}, {}, {"photo.gam"}},
        // The last argument that is not an option names the output.
        {"targen", {"first", "-v", "second", "-q"}, {}, {"second.ti1"}},
        {"targen", {"-v", "-d3"}, {}, {}},
        {"dispread", {"sub/out"}, {}, {"sub/out.ti3"}},
        {"dispcal", {"out"}, {{"TOOLSIM_NO_OUTPUT", "1"}}, {}},
        {"dispcal", {"out"}, {{"TOOLSIM_NO_OUTPUT_DISPCAL", "1"}}, {}},
        {"dispcal", {"out"}, {{"TOOLSIM_NO_OUTPUT_TARGEN", "1"}}, {"out.cal"}},
    };
    for (const Case& c : table) {
        const fs::path work = newWork();
        SCOPED_TRACE(c.program + " " + ::testing::PrintToString(c.args) + " " + ::testing::PrintToString(c.env));
        const Result r = run(work, c.program, c.args, c.env);
        EXPECT_EQ(describe(r.status), "exit 0") << r.err;
        std::set<std::string> expected = c.written;
        expected.insert("toolsim.log");
        // Compares the exact set, so a file too many fails as surely as a missing one.
        EXPECT_EQ(files(work), expected);
        for (const std::string& name : c.written) {
            const std::string content = readFile(work / name);
            if (c.program == "colprof") {
                // A real ICC profile: its signature, and its header's size is the file's.
                ASSERT_GE(content.size(), 132u) << name;
                EXPECT_EQ(content.substr(36, 4), "acsp") << name;
                // The step through unsigned char matters: a byte of 0x80 or more could otherwise
                // turn negative and fill the upper bits when widened.
                const auto byte = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(content[i])); };
                // An ICC header starts with the profile size as four bytes, highest first: 0, 0,
                // 2, 48 would mean 2 * 256 + 48 = 560 bytes.
                EXPECT_EQ(byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3), content.size()) << name;
            } else if (lowerExtension(name) == ".ti1") {
                EXPECT_EQ(content.rfind("CTI1\n", 0), 0u) << name << ": a CGATS target";
            } else if (lowerExtension(name) == ".ti3") {
                EXPECT_EQ(content.rfind("CTI3\n", 0), 0u) << name << ": CGATS measurements";
            } else {
                EXPECT_EQ(content.rfind("TOOLSIM " + c.program + "\n", 0), 0u) << name;
            }
        }
    }
}

TEST_F(Toolsim, AbsoluteNameIsWrittenWhereItPoints)
{
    const fs::path work = newWork();
    const fs::path elsewhere = newWork();
    ASSERT_EQ(describe(run(work, "scanin", {(elsewhere / "chart").string()}).status), "exit 0");
    EXPECT_EQ(files(work), (std::set<std::string>{"toolsim.log"}));
    EXPECT_EQ(files(elsewhere), (std::set<std::string>{"chart.ti3"}));
}

TEST_F(Toolsim, UnwritableOutputFails)
{
    const fs::path work = newWork();
    // No folder "missing" exists, so opening the output fails and the run ends with 1. The message
    // names the path with its added extension.
    const Result r = run(work, "dispcal", {"missing/out"});
    EXPECT_EQ(describe(r.status), "exit 1");
    EXPECT_NE(r.err.find("missing/out.cal"), std::string::npos) << r.err;
}

TEST_F(Toolsim, TargenWritesThePatchesItsArgumentsAskFor)
{
    struct Case {
        Args args;
        std::size_t patches;
        std::string fields;              // the data format line
        std::vector<std::string> first;  // the first row
    };
    // The counts of the options add up. -s5 -g5 gives 3 channels * 5 steps + 5 greys = 20, -e4
    // -f10 gives 14, and -d4 -e1 -m3 gives 1 white + 3^4 grid points = 82. Without any count, the
    // 4-step grid has 4^3 = 64.
    const std::vector<Case> table = {
        {{"out"}, 64, "SAMPLE_ID\tRGB_R\tRGB_G\tRGB_B", {"1", "0.00000", "0.00000", "0.00000"}},  // a 4-step grid
        {{"-v", "-d3", "-f10", "out"}, 10, "SAMPLE_ID\tRGB_R\tRGB_G\tRGB_B", {"1", "50.00000", "33.33333", "20.00000"}},
        {{"-d3", "-e4", "-f10", "out"},
         14,
         "SAMPLE_ID\tRGB_R\tRGB_G\tRGB_B",
         {"1", "100.00000", "100.00000", "100.00000"}},
        {{"-d3", "-s5", "-g5", "out"}, 20, "SAMPLE_ID\tRGB_R\tRGB_G\tRGB_B", {"1", "0.00000", "0.00000", "0.00000"}},
        {{"-d4", "-e1", "-m3", "out"},
         82,
         "SAMPLE_ID\tCMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K",
         {"1", "0.00000", "0.00000", "0.00000", "0.00000"}},  // white paper has no ink
        {{"-d0", "-g3", "out"}, 3, "SAMPLE_ID\tGRAY_G", {"1", "0.00000"}},
        {{"-d2", "-e1", "out"}, 1, "SAMPLE_ID\tCMY_C\tCMY_M\tCMY_Y", {"1", "0.00000", "0.00000", "0.00000"}},
    };
    for (const Case& c : table) {
        const fs::path work = newWork();
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Result r = run(work, "targen", c.args);
        ASSERT_EQ(describe(r.status), "exit 0") << r.err;
        const std::string ti1 = readFile(work / "out.ti1");
        EXPECT_EQ(keyword(ti1, "NUMBER_OF_SETS"), std::to_string(c.patches));
        const auto rows = dataRows(ti1);
        ASSERT_EQ(rows.size(), c.patches);
        EXPECT_NE(ti1.find("\n " + c.fields + "\n"), std::string::npos) << ti1.substr(0, 300);
        EXPECT_EQ(rows.front(), c.first);
        // Sample numbers run from 1, so the last row's number equals the patch count.
        EXPECT_EQ(rows.back().front(), std::to_string(c.patches));
    }
}

TEST_F(Toolsim, TargenRefusesCountsThatAreNoCounts)
{
    // A negative count, one that is not a number, and a grid that would need 100^3 = 1000000
    // patches. The error is found before the output file is opened, so only the log is left.
    for (const Args& args : {Args{"-f-5", "out"}, Args{"-ex", "out"}, Args{"-m100", "out"}}) {
        const fs::path work = newWork();
        SCOPED_TRACE(::testing::PrintToString(args));
        const Result r = run(work, "targen", args);
        EXPECT_EQ(describe(r.status), "exit 1");
        EXPECT_NE(r.err.find("targen: "), std::string::npos) << r.err;
        EXPECT_EQ(files(work), (std::set<std::string>{"toolsim.log"}));
    }
}

TEST_F(Toolsim, ReadersMeasureTheTargetBesideTheirOutputAlikeEveryTime)
{
    struct Case {
        std::string reader;
        Args targen;  // none: no target beside the output
        std::size_t patches;
        std::string device;  // the device fields' colour
    };
    const std::vector<Case> table = {
        {"dispread", {"-d3", "-e2", "-f20", "out"}, 22, "RGB"},
        {"printread", {"-d4", "-f12", "out"}, 12, "CMYK"},
        {"scanin", {}, 64, "RGB"},  // targen's default target
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.reader);
        std::vector<std::string> measured;
        // Each round has its own folder, so equal results cannot come from a file left by the
        // first.
        for (int round = 0; round < 2; ++round) {
            const fs::path work = newWork();
            if (!c.targen.empty()) {
                ASSERT_EQ(describe(run(work, "targen", c.targen).status), "exit 0");
            }
            const Result r = run(work, c.reader, {"-v", "out"});
            ASSERT_EQ(describe(r.status), "exit 0") << r.err;
            measured.push_back(readFile(work / "out.ti3"));
        }
        EXPECT_EQ(measured[0], measured[1]) << "the noise repeats";
        const std::string& ti3 = measured[0];
        EXPECT_EQ(keyword(ti3, "COLOR_REP"), "\"" + c.device + "_XYZ\"");
        EXPECT_EQ(keyword(ti3, "NUMBER_OF_SETS"), std::to_string(c.patches));
        const auto rows = dataRows(ti3);
        ASSERT_EQ(rows.size(), c.patches);
        // The device's white, where the target has one, measures Y = 100 give or take the noise.
        for (const auto& row : rows) {
            // Column 0 is the sample number and the device values follow it. The colour is tested
            // first, so CMYK rows are not taken for RGB ones.
            const bool rgbWhite =
                c.device == "RGB" && row[1] == "100.00000" && row[2] == "100.00000" && row[3] == "100.00000";
            if (rgbWhite) {
                // Rows end in X, Y, Z, so Y is the last but one: column 5 of the 7 in an RGB row.
                // The display's noise figure of 0.002 is 0.2 at Y = 100, well inside the 0.5
                // allowed.
                EXPECT_NEAR(std::stod(row[row.size() - 2]), 100, 0.5);
            }
        }
    }
}

TEST_F(Toolsim, ColprofFitsTheMeasurementsGivenAndOtherwiseFollowsItsArguments)
{
    const Args colprof{"-v", "-qm", "-iD50", "out"};
    // Returns the profile colprof makes after the given steps; an empty `targen` skips both, so
    // colprof finds no out.ti3. The checks inside are EXPECTs because an ASSERT returns without a
    // value, which a lambda with a result cannot do.
    const auto profileAfter = [&](const Args& targen, const std::string& reader) {
        const fs::path work = newWork();
        if (!targen.empty()) {
            EXPECT_EQ(describe(run(work, "targen", targen).status), "exit 0");
            EXPECT_EQ(describe(run(work, reader, {"out"}).status), "exit 0");
        }
        const Result r = run(work, "colprof", colprof);
        EXPECT_EQ(describe(r.status), "exit 0") << r.err;
        // The header's creation time (bytes 24 to 35) differs between runs.
        std::string profile = readFile(work / "out.icm");
        // Cuts the 12 bytes from 24 to 35. The size check keeps a missing or very short profile
        // from making erase throw.
        return profile.size() > 36 ? profile.erase(24, 12) : profile;
    };
    const std::string alone = profileAfter({}, "");
    const std::string fitted = profileAfter({"-d3", "out"}, "dispread");
    ASSERT_FALSE(alone.empty());
    ASSERT_FALSE(fitted.empty());
    EXPECT_NE(fitted, alone) << "fitted to the measurements, not made from -q and -i";
    EXPECT_EQ(fitted, profileAfter({"-d3", "out"}, "dispread")) << "the same measurements fit alike";
    // The fit yields nothing for CMYK, and colprof then falls back to the profile made from its
    // arguments, the same as with no measurements at all.
    EXPECT_EQ(profileAfter({"-d4", "out"}, "printread"), alone) << "CMYK measurements are not fitted";
}

TEST_F(Toolsim, PatchMsCountsThePatchesOutSlowly)
{
    struct Case {
        std::string program;
        Args args;
        std::string counted;  // the last count
    };
    const std::vector<Case> table = {
        {"targen", {"-f5", "out"}, "Patch 5 of 5\n"},
        {"dispcal", {"out"}, "Patch 10 of 10\n"},  // no patches: ten steps
    };
    for (const Case& c : table) {
        const fs::path work = newWork();
        SCOPED_TRACE(c.program);
        const Result r = run(work, c.program, c.args, {{"TOOLSIM_PATCH_MS", "40"}});
        ASSERT_EQ(describe(r.status), "exit 0") << r.err;
        EXPECT_NE(r.out.find(" stand-in)\nPatch 1 of "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\rPatch 2 of "), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\r" + c.counted + "Progress 0%"), std::string::npos) << r.out;
        // One sleep of 40 ms per patch: 5 * 40 = 200 ms, or 10 * 40 = 400 ms for the ten steps. A
        // sleep may last longer but not shorter, so the lower bound holds on a slow machine.
        EXPECT_GE(r.wallMs, c.counted == "Patch 5 of 5\n" ? 200 : 400);
        EXPECT_LT(r.cpuMs, 150);
    }
    const fs::path work = newWork();
    EXPECT_EQ(run(work, "targen", {"-f5", "out"}).out.find("Patch"), std::string::npos) << "not without it";
}

TEST_F(Toolsim, ExitCodePerProgramWinsOverGlobal)
{
    struct Case {
        std::string program;
        Env env;
        int code;
    };
    // A per-program "0" still overrides the global 3, because any non-empty text counts as set.
    // "x3" is not a number, so it is ignored with a message and the run ends with 0.
    const std::vector<Case> table = {
        {"dispcal", {}, 0},
        {"dispcal", {{"TOOLSIM_EXIT", "3"}}, 3},
        {"dispcal", {{"TOOLSIM_EXIT_DISPCAL", "4"}}, 4},
        {"dispcal", {{"TOOLSIM_EXIT", "3"}, {"TOOLSIM_EXIT_DISPCAL", "4"}}, 4},
        {"dispcal", {{"TOOLSIM_EXIT", "3"}, {"TOOLSIM_EXIT_DISPCAL", "0"}}, 0},
        {"dispcal", {{"TOOLSIM_EXIT", "3"}, {"TOOLSIM_EXIT_COLPROF", "4"}}, 3},
        {"colprof", {{"TOOLSIM_EXIT", "3"}, {"TOOLSIM_EXIT_COLPROF", "4"}}, 4},
        {"dispcal", {{"TOOLSIM_EXIT", "x3"}}, 0},
    };
    for (const Case& c : table) {
        const fs::path work = newWork();
        SCOPED_TRACE(c.program + " " + ::testing::PrintToString(c.env));
        const Result r = run(work, c.program, {"out"}, c.env);
        EXPECT_EQ(describe(r.status), "exit " + std::to_string(c.code)) << r.err;
        // A failing run is still logged and leaves its file.
        EXPECT_EQ(logOf(work).size(), 1u);
        // The log and the output file: the exit code takes effect only after the output is
        // written.
        EXPECT_EQ(files(work).size(), 2u);
    }
}

TEST_F(Toolsim, SignalEndsTheRunAfterItsOutput)
{
    struct Case {
        Env env;
        int signal;  // 0: ends normally
        int ignoredByParent = 0;
    };
    // The signal comes before the exit code is looked at, so TOOLSIM_EXIT has no effect beside it.
    // In the last row the parent passes SIGTERM on as ignored; the run ends by it only because the
    // simulator first restores the default action.
    const std::vector<Case> table = {
        {{{"TOOLSIM_SIGNAL", "15"}}, SIGTERM},
        {{{"TOOLSIM_SIGNAL", "9"}}, SIGKILL},
        {{{"TOOLSIM_SIGNAL_DISPCAL", "15"}}, SIGTERM},
        {{{"TOOLSIM_SIGNAL", "9"}, {"TOOLSIM_SIGNAL_DISPCAL", "15"}}, SIGTERM},
        {{{"TOOLSIM_SIGNAL_TARGEN", "15"}}, 0},
        {{{"TOOLSIM_SIGNAL", "15"}, {"TOOLSIM_EXIT", "3"}}, SIGTERM},
        {{{"TOOLSIM_SIGNAL", "15"}}, SIGTERM, SIGTERM},
    };
    for (const Case& c : table) {
        const fs::path work = newWork();
        SCOPED_TRACE(::testing::PrintToString(c.env) + " ignored " + std::to_string(c.ignoredByParent));
        const Result r = run(work, "dispcal", {"out"}, c.env, {false, c.ignoredByParent});
        EXPECT_EQ(describe(r.status), c.signal ? "signal " + std::to_string(c.signal) : "exit 0");
        EXPECT_EQ(files(work), (std::set<std::string>{"toolsim.log", "out.cal"}));
    }
}

TEST_F(Toolsim, SleepsWithoutSpinning)
{
    struct Case {
        Env env;
        double minMs;
    };
    const std::vector<Case> table = {
        {{{"TOOLSIM_SLEEP_MS", "300"}}, 300},
        {{{"TOOLSIM_SLEEP_MS_DISPCAL", "300"}}, 300},
        {{{"TOOLSIM_SLEEP_MS", "5000"}, {"TOOLSIM_SLEEP_MS_DISPCAL", "300"}}, 300},
    };
    for (const Case& c : table) {
        const fs::path work = newWork();
        SCOPED_TRACE(::testing::PrintToString(c.env));
        const Result r = run(work, "dispcal", {"out"}, c.env);
        EXPECT_EQ(describe(r.status), "exit 0");
        EXPECT_GE(r.wallMs, c.minMs);
        // Below the global 5000 ms of the last row, so this fails if the per-program 300 does not
        // win.
        EXPECT_LT(r.wallMs, 4000);
        EXPECT_LT(r.cpuMs, 150);
    }
}

TEST_F(Toolsim, SleepMinusOneRunsUntilStopped)
{
    const fs::path work = newWork();
    const auto started = Clock::now();
    const pid_t pid = start(work, "dispread", {"out"}, {{"TOOLSIM_SLEEP_MS", "-1"}});
    const KillOnExit guard{pid};
    // Time for the program to start, write its log line and reach the endless sleep, which comes
    // before any output.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "ended by itself: " << describe(status);
    EXPECT_EQ(logOf(work).size(), 1u);
    EXPECT_EQ(files(work), (std::set<std::string>{"toolsim.log"}));  // a stopped run leaves no result
    kill(pid, SIGTERM);
    // Reaps the child, so the guard's destructor finds nothing left to kill.
    const Result r = finish(pid, work, started);
    EXPECT_EQ(describe(r.status), "signal " + std::to_string(SIGTERM));
    EXPECT_LT(r.cpuMs, 150);
}

TEST_F(Toolsim, PromptReadsOneKeyFromTheTerminal)
{
    struct Case {
        std::string program;
        Env env;
        char key;  // 0: must not prompt
    };
    // The quote key also checks that the logged key is escaped for JSON. In the last row the
    // program's own "0" switches off the global prompt.
    const std::vector<Case> table = {
        {"dispcal", {{"TOOLSIM_PROMPT", "1"}}, 'k'},
        {"targen", {{"TOOLSIM_PROMPT_TARGEN", "1"}}, '"'},
        {"dispcal", {{"TOOLSIM_PROMPT_TARGEN", "1"}}, 0},
        {"dispcal", {{"TOOLSIM_PROMPT", "1"}, {"TOOLSIM_PROMPT_DISPCAL", "0"}}, 0},
    };
    const std::string prompt = "Hit any key to continue";
    for (const Case& c : table) {
        const fs::path work = newWork();
        SCOPED_TRACE(c.program + " " + ::testing::PrintToString(c.env));
        int master = -1;
        const pid_t pid = startOnTerminal(work, c.program, {"out"}, c.env, master);
        ASSERT_GT(pid, 0);
        const KillOnExit guard{pid};
        std::string seen;
        if (c.key) {
            ASSERT_TRUE(readUntil(master, seen, prompt)) << seen;
            // The prompt's word "key" contains a 'k'. Left in `seen`, it would be taken for an
            // echo of the typed key below.
            seen.clear();
            ASSERT_EQ(write(master, &c.key, 1), 1);
        }
        // Read to the end before waiting, both to collect the remaining output and so that the
        // program is not blocked writing to a full terminal.
        if (!readUntil(master, seen, ""))
            kill(pid, SIGKILL);  // stuck: fail below, not hang
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_EQ(describe(status), "exit 0");
        const auto log = logOf(work);
        if (c.key) {
            const size_t shown = seen.find(std::string("Key: ") + c.key);
            ASSERT_NE(shown, std::string::npos) << seen;
            // The key may appear first in the program's own "Key: " answer; any earlier one would
            // have come from the terminal's echo.
            EXPECT_EQ(seen.substr(0, shown).find(c.key), std::string::npos) << "key was echoed: " << seen;
            ASSERT_EQ(log.size(), 2u);
            EXPECT_EQ(log[1],
                      "{\"program\":\"" + c.program + "\",\"key\":\"" +
                          (c.key == '"' ? "\\\"" : std::string(1, c.key)) + "\"}");
            EXPECT_TRUE(terminalEchoes(master)) << "terminal mode not restored";
        } else {
            EXPECT_EQ(seen.find(prompt), std::string::npos) << seen;
            EXPECT_EQ(log.size(), 1u);
        }
        EXPECT_EQ(files(work).size(), 2u);
        close(master);
    }
}

TEST_F(Toolsim, PromptStoppedBySignalRestoresTheTerminal)
{
    const fs::path work = newWork();
    int master = -1;
    const pid_t pid = startOnTerminal(work, "dispcal", {"out"}, {{"TOOLSIM_PROMPT", "1"}}, master);
    ASSERT_GT(pid, 0);
    const KillOnExit guard{pid};
    std::string seen;
    ASSERT_TRUE(readUntil(master, seen, "Hit any key to continue")) << seen;
    // Can be checked at once, because the simulator changes the mode before it prints the prompt.
    EXPECT_FALSE(terminalEchoes(master)) << "prompt does not switch the terminal mode";
    kill(pid, SIGTERM);
    if (!readUntil(master, seen, ""))
        kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    // The simulator's handler restores the terminal and then raises the signal again with its
    // default action, so the parent still sees a death by signal and not an exit.
    EXPECT_EQ(describe(status), "signal " + std::to_string(SIGTERM));
    EXPECT_TRUE(terminalEchoes(master));
    EXPECT_EQ(files(work), (std::set<std::string>{"toolsim.log"}));
    close(master);
}

TEST_F(Toolsim, PromptWithoutTerminalFails)
{
    const fs::path work = newWork();
    // The {true} sets `detach`: in its new session the child has no controlling terminal, so
    // opening /dev/tty fails. The log line is written before the prompt and the output after it,
    // which is why only the log remains.
    const Result r = run(work, "dispcal", {"out"}, {{"TOOLSIM_PROMPT", "1"}}, {true});
    EXPECT_EQ(describe(r.status), "exit 2");
    EXPECT_NE(r.err.find("/dev/tty"), std::string::npos) << r.err;
    EXPECT_EQ(files(work), (std::set<std::string>{"toolsim.log"}));
}

}  // namespace
