/*
 * Checks how settings records are kept in files: a four-byte size first, then 32-bit little-endian
 * fields. Loading lays the stored bytes over a record that already holds defaults, so what the
 * file lacks keeps its default. Saving goes through a temporary file beside the target, and a
 * failed save must leave the old content and no extra file. LittleEndian spells out file contents
 * independently of the code under test, and the POSIX tests provoke real failures of the file
 * system.
 */
#include <gtest/gtest.h>

// Full disks (a file-size limit) and permission bits are made with POSIX
// calls: the tests that need them are not built for Windows.
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

#include <csignal>
#include <functional>
#include <optional>
#include <vector>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "framework/settings_file.h"
#include "support/temp_folder.h"

namespace {

// The size field takes bytes 0 to 3 and the three fields fill the rest up to 16, so each byte of a
// file belongs to a known field.
constexpr std::size_t kSize = 16;
constexpr IntField kA{4}, kB{8}, kC{12};

// Shifting gives the same bytes whatever the machine's own order: 400 becomes 90 01 00 00 in hex.
// The unsigned cast makes negative values work as well, -1 giving four FF bytes.
std::string LittleEndian(std::int32_t v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
    return s;
}

// The defaults differ from each other and from zero, so a test can tell a field left alone from
// one loaded or cleared.
SettingsRecord Defaults()
{
    SettingsRecord record(kSize);
    record.Set(kA, 1);
    record.Set(kB, 2);
    record.Set(kC, 3);
    return record;
}

// The name becomes part of the test's name, where only letters, digits and underscores may stand.
// a, b and c are the values expected in kA, kB and kC after loading.
struct LoadCase {
    const char* name;
    std::string bytes;
    std::int32_t a, b, c;
};

class LoadRecordFileTest : public testing::TestWithParam<LoadCase> {};

}  // namespace

// Bytes are taken up to the smallest of the stored size, the file's length and the record's size.
// Loading succeeds for any existing file here, even an empty one.
TEST_P(LoadRecordFileTest, OverlaysWhatTheSizeRuleAllows)
{
    wxLogNull quiet;
    TempFolder folder;
    folder.WriteFile("t.cfg", GetParam().bytes);
    SettingsRecord record = Defaults();
    ASSERT_TRUE(LoadRecordFile(folder.File("t.cfg"), record));
    EXPECT_EQ(record.Get(kA), GetParam().a);
    EXPECT_EQ(record.Get(kB), GetParam().b);
    EXPECT_EQ(record.Get(kC), GetParam().c);
}

// A stored size of 8 covers only the size field and kA, so the result is 7, 2, 3. A negative size
// does not limit anything, and a size of 3 ends inside the size field and brings in no values. In
// the file shorter than its size, "\x05\0" adds one byte, as the text ends at the zero; that byte
// replaces the low byte of kB's default 2 and makes it 5.
INSTANTIATE_TEST_SUITE_P(
    SizeRule, LoadRecordFileTest,
    testing::Values(
        LoadCase{"empty", "", 1, 2, 3}, LoadCase{"shorter_than_four_bytes", "\x10\0", 1, 2, 3},
        LoadCase{"whole", LittleEndian(16) + LittleEndian(7) + LittleEndian(8) + LittleEndian(9), 7, 8, 9},
        LoadCase{"stored_size_smaller", LittleEndian(8) + LittleEndian(7) + LittleEndian(8) + LittleEndian(9), 7, 2, 3},
        LoadCase{"stored_size_larger", LittleEndian(400) + LittleEndian(7) + LittleEndian(8) + LittleEndian(9), 7, 8,
                 9},
        LoadCase{"stored_size_negative", LittleEndian(-1) + LittleEndian(7) + LittleEndian(8) + LittleEndian(9), 7, 8,
                 9},
        LoadCase{"longer_file",
                 LittleEndian(16) + LittleEndian(7) + LittleEndian(8) + LittleEndian(9) + std::string(100, 'z'), 7, 8,
                 9},
        LoadCase{"file_shorter_than_its_size", LittleEndian(16) + LittleEndian(7) + "\x05\0", 7, 5, 3},
        LoadCase{"stored_size_inside_the_size_field", LittleEndian(3) + LittleEndian(7) + LittleEndian(8), 1, 2, 3}),
    [](const testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

// The false result is what sets a missing file apart from an empty one, which loads as true with
// the same defaults.
TEST(LoadRecordFile, MissingFileLeavesTheRecordAndSaysSo)
{
    wxLogNull quiet;
    TempFolder folder;
    SettingsRecord record = Defaults();
    EXPECT_FALSE(LoadRecordFile(folder.File("none.cfg"), record));
    EXPECT_EQ(record.Get(kA), 1);
}

TEST(SaveRecordFile, WritesExactlyTheRecordWithItsSizeFirst)
{
    TempFolder folder;
    SettingsRecord record = Defaults();
    ASSERT_TRUE(SaveRecordFile(folder.File("t.cfg"), record));
    EXPECT_EQ(folder.ReadFile("t.cfg"), LittleEndian(16) + LittleEndian(1) + LittleEndian(2) + LittleEndian(3));

    record.Set(kB, 42);
    ASSERT_TRUE(SaveRecordFile(folder.File("t.cfg"), record));
    // The second save replaces the first: appending would give 32 bytes.
    EXPECT_EQ(folder.ReadFile("t.cfg").size(), kSize);
    EXPECT_EQ(folder.ReadFile("t.cfg").substr(8, 4), LittleEndian(42));
}

TEST(SaveRecordFile, GrowsAFileWrittenWithAShorterRecord)
{
    TempFolder folder;
    folder.WriteFile("t.cfg", LittleEndian(8) + LittleEndian(7));
    SettingsRecord record = Defaults();
    ASSERT_TRUE(LoadRecordFile(folder.File("t.cfg"), record));
    ASSERT_TRUE(SaveRecordFile(folder.File("t.cfg"), record));
    // kA comes from the short file, kB and kC from the defaults. The size must be the record's own
    // 16, not the 8 that was read.
    EXPECT_EQ(folder.ReadFile("t.cfg"), LittleEndian(16) + LittleEndian(7) + LittleEndian(2) + LittleEndian(3));
}

#ifndef _WIN32
TEST(SaveRecordFile, FailingHalfWayLeavesTheOldFileWhole)
{
    wxLogNull quiet;
    TempFolder folder;
    SettingsRecord big(4096);
    big.Set(IntField{4}, 11);
    ASSERT_TRUE(SaveRecordFile(folder.File("t.cfg"), big));
    const std::string before = folder.ReadFile("t.cfg");

    // Let the writer get part of the way and then fail, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered, since a process may raise that again up to the hard limit
    // without special rights. At 1000 bytes the 4096-byte record cannot be written whole.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    big.Set(IntField{4}, 22);
    const bool saved_ok = SaveRecordFile(folder.File("t.cfg"), big);
    // The limit holds for the whole process, so it is lifted before the checks, whose output may
    // itself go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_FALSE(saved_ok);
    EXPECT_EQ(folder.ReadFile("t.cfg"), before);
    wxArrayString left;
    wxDir::GetAllFiles(folder.Path(), &left);
    EXPECT_EQ(left.size(), 1u) << "no temporary file is left behind";
}

#endif

TEST(LoadOrCreateRecordFile, CreatesAMissingFileWithTheDefaultsAndNeverRewritesAnExistingOne)
{
    TempFolder folder;
    SettingsRecord created = Defaults();
    LoadOrCreateRecordFile(folder.File("t.cfg"), created);
    EXPECT_EQ(folder.ReadFile("t.cfg"), LittleEndian(16) + LittleEndian(1) + LittleEndian(2) + LittleEndian(3));

    struct Case {
        const char* what;
        std::string bytes;
        std::int32_t b;
    };
    // The short file's size of 12 covers kA and kB, so kB is 8 and kC keeps its default 3. An
    // empty file counts as existing: it gives the defaults but is not filled with them.
    for (const Case& c :
         {Case{"short file", LittleEndian(12) + LittleEndian(7) + LittleEndian(8), 8}, Case{"empty file", "", 2}}) {
        folder.WriteFile("t.cfg", c.bytes);
        SettingsRecord record = Defaults();
        LoadOrCreateRecordFile(folder.File("t.cfg"), record);
        EXPECT_EQ(record.Get(kB), c.b) << c.what;
        EXPECT_EQ(record.Get(kC), 3) << c.what;
        EXPECT_EQ(folder.ReadFile("t.cfg"), c.bytes) << c.what << ": opening writes nothing";
    }
}

#ifndef _WIN32
namespace {

// The messages logged while it lives, oldest first.
class LoggedMessages : public wxLog {
public:
    // SetActiveTarget returns the target it replaces. The destructor puts that one back, so
    // objects of this class must end in the reverse order of their creation.
    LoggedMessages() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~LoggedMessages() override { wxLog::SetActiveTarget(m_previous); }

    std::vector<wxString> messages;

protected:
    // Taking over the whole record means a message is only collected here and does not reach the
    // usual output.
    void DoLogRecord(wxLogLevel, const wxString& message, const wxLogRecordInfo&) override
    {
        messages.push_back(message);
    }

private:
    wxLog* m_previous;
};

// Folders and hidden files are listed too, and the result is sorted because a directory has no
// fixed order; lists taken before and after a save can then be compared directly.
wxArrayString AllFiles(const TempFolder& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
    files.Sort();
    return files;
}

// Lets the writer get part of the way and then fail, as a full disk would.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default this signal ends the process. Ignored, it lets the write fail with an error
        // that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit small = m_saved;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

private:
    rlimit m_saved{};
};

}  // namespace

TEST(SaveRecordFile, AFailedSaveIsReportedOnceAndLeavesNothingBehind)
{
    // Each case brings about one failure in a fresh folder, either through prepare or through the
    // file-size limit. The reason is looked for as a part of the logged message.
    struct Case {
        const char* what;
        const char* name;  // the settings file, relative to the folder
        std::function<void(TempFolder&)> prepare;
        bool limitFileSize;
        const char* reason;  // the system's words for it
    };
    const Case cases[] = {
        {"the settings file is a folder", "t.cfg", [](TempFolder& f) { wxFileName::Mkdir(f.File("t.cfg")); }, false,
         "Is a directory"},
        {"the folder cannot take a new file", "plain/t.cfg", [](TempFolder& f) { f.WriteFile("plain", "x"); }, false,
         "Not a directory"},
        {"the disk fills up while writing", "t.cfg", [](TempFolder&) {}, true, "File too large"},
        {"every temporary name is taken by a leftover", "t.cfg",
         [](TempFolder& f) {
             // A temporary name is made of the file name, the process number and the attempt.
             // Leftovers for attempts 0 to 99 make the save run out of names and report the last
             // error.
             for (int attempt = 0; attempt < 100; ++attempt)
                 f.WriteFile(wxString::Format("t.cfg.%lu-%d.tmp", wxGetProcessId(), attempt), "left");
         },
         false, "File exists"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        c.prepare(folder);
        const wxString path = folder.Path() + wxFILE_SEP_PATH + c.name;
        // Taken after the preparation, so that the obstacles themselves do not count as files left
        // behind.
        const wxArrayString before = AllFiles(folder);
        SettingsRecord record(4096);
        LoggedMessages log;
        bool saved;
        {
            // The optional lets a case run without a limit, and the block ends the limit before
            // the checks. The log is declared outside because its messages are read afterwards.
            std::optional<FileSizeLimit> limit;
            if (c.limitFileSize)
                limit.emplace(1000);
            saved = SaveRecordFile(path, record);
        }
        EXPECT_FALSE(saved) << c.what;
        // Exactly one message is asked for, and the test stops otherwise, because front() on an
        // empty vector is undefined.
        ASSERT_EQ(log.messages.size(), 1u) << c.what;
        const wxString& message = log.messages.front();
        EXPECT_TRUE(message.Contains(path)) << c.what << ": names the file: " << message;
        EXPECT_TRUE(message.Contains(c.reason)) << c.what << ": gives the reason: " << message;
        EXPECT_TRUE(message.Contains("previous settings are kept")) << c.what << ": " << message;
        EXPECT_EQ(AllFiles(folder), before) << c.what << ": no temporary file is left behind";
    }
}

TEST(SaveRecordFile, StepsAroundALeftoverTemporaryFileAndLeavesItAlone)
{
    TempFolder folder;
    // Attempt 0 is the first name a save tries, so this file forces it on to another.
    const wxString leftover = wxString::Format("t.cfg.%lu-0.tmp", wxGetProcessId());
    folder.WriteFile(leftover, "left");
    SettingsRecord record = Defaults();
    ASSERT_TRUE(SaveRecordFile(folder.File("t.cfg"), record));
    EXPECT_EQ(folder.ReadFile("t.cfg").size(), kSize);
    EXPECT_EQ(folder.ReadFile(leftover), "left");
    EXPECT_EQ(AllFiles(folder).size(), 2u) << "no temporary file of this save is left behind";
}

TEST(SaveRecordFile, ANewFileIsReadableAndWritableForEverybodyLessTheUmaskAndAnOldOneKeepsItsBits)
{
    TempFolder folder;
    SettingsRecord record(16);
    // umask returns the former mask, which is put back right after the save because it applies to
    // the whole process. A new file gets 0666 less 022, which is 0644.
    const mode_t mask = umask(022);
    ASSERT_TRUE(SaveRecordFile(folder.File("new.cfg"), record));
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat(folder.File("new.cfg").fn_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);

    // Bits the umask would take away stay too, and read-only bits do not
    // stop the new content.
    for (const mode_t bits : {mode_t(0600), mode_t(0666), mode_t(0444)}) {
        ASSERT_EQ(chmod(folder.File("new.cfg").fn_str(), bits), 0);
        // Storing the bits as the value gives each round different content, so the last check
        // proves that this save reached the file and not just an earlier one.
        record.Set(IntField{4}, static_cast<std::int32_t>(bits));
        const mode_t saved = umask(022);
        ASSERT_TRUE(SaveRecordFile(folder.File("new.cfg"), record)) << std::oct << bits;
        umask(saved);
        ASSERT_EQ(stat(folder.File("new.cfg").fn_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, bits) << std::oct << bits;
        EXPECT_EQ(folder.ReadFile("new.cfg").substr(4, 4), LittleEndian(static_cast<std::int32_t>(bits)))
            << std::oct << bits;
    }
}

#endif

// The result starts from zeros, not from defaults, and is cut at the size stored in the file: with
// 12 stored, kA and kB are read while the 9 in the last four bytes is ignored.
TEST(ReadOtherToolRecord, ReadsByTheOwnersSizeWithoutChangingTheFile)
{
    TempFolder folder;
    const std::string bytes = LittleEndian(12) + LittleEndian(7) + LittleEndian(8) + LittleEndian(9);
    folder.WriteFile("owner.cfg", bytes);
    const auto record = ReadOtherToolRecord(folder.Path(), "owner", kSize);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Get(kA), 7);
    EXPECT_EQ(record->Get(kB), 8);
    EXPECT_EQ(record->Get(kC), 0) << "beyond the stored size the owner's record is zero";
    EXPECT_EQ(folder.ReadFile("owner.cfg"), bytes);
    // A missing file gives no record at all, so a caller can tell it from one full of zeros.
    EXPECT_FALSE(ReadOtherToolRecord(folder.Path(), "missing", kSize));
}
