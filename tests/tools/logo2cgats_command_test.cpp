/*
 * Checks how a logo2cgats settings record becomes a command line, how the typed ink limit becomes
 * a number, and when a record is ready to convert. The ink limit cases send their text through
 * InkLimitFromText into the record and then through CommandFor, so they cover reading and range
 * together. Reading only holds the number to 32 bits; leaving out limits outside 1 to 399 happens
 * later, when the pieces are built.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/logo2cgats.h"

namespace {

const std::string kProgram = "/tintra/bin/logo2cgats";

// The ink limit as the field's text gives it.
std::function<void(SettingsRecord&)> InkLimitTyped(const char* text)
{
    // The lambda keeps the pointer, not a copy of the text, so the text must outlive the case;
    // string literals do. The target file gives each ink limit case an input piece to stand behind
    // the switch.
    return [text](SettingsRecord& r) {
        r.Set(logo2cgats::kCmykTargetFile, "target.txt");
        r.Set(logo2cgats::kTotalInkLimit, logo2cgats::InkLimitFromText(text));
    };
}

}  // namespace

TEST(Logo2cgatsCommand, PiecesFollowTheRecord)
{
    // The limits 1 and 399 are the ends of the range that yields -l; 0 and 400 lie just outside
    // and add nothing.
    const CommandCase cases[] = {
        {"defaults: the output name alone", [](SettingsRecord&) {}, R"( -v "tintraprofile")"},
        {"a CMYK target file", [](SettingsRecord& r) { r.Set(logo2cgats::kCmykTargetFile, "target.txt"); },
         R"( -v "target.txt" "tintraprofile")"},
        {"only the spectral data file",
         [](SettingsRecord& r) {
             r.Set(logo2cgats::kSpectralFile, "spectral.txt");
             r.Set(logo2cgats::kOutputFile, "out");
         },
         R"( -v "spectral.txt" "out")"},
        {"inputs in record order, then the output",
         [](SettingsRecord& r) {
             // Set in reverse on purpose: the pieces must come out in record order, a, b, c,
             // whatever the order of the calls.
             r.Set(logo2cgats::kSpectralFile, "c.txt");
             r.Set(logo2cgats::kCieFile, "b.txt");
             r.Set(logo2cgats::kCmykTargetFile, "a.txt");
         },
         R"( -v "a.txt" "b.txt" "c.txt" "tintraprofile")"},
        {"flags",
         [](SettingsRecord& r) {
             r.Set(logo2cgats::kVerbose, 0);
             r.Set(logo2cgats::kDummyTi2, 1);
             r.Set(logo2cgats::kDisplayData, 1);
             r.Set(logo2cgats::kCmykTargetFile, "target.txt");
         },
         R"( -2 -d "target.txt" "tintraprofile")"},
        {"a path with blanks stays one quoted piece",
         [](SettingsRecord& r) { r.Set(logo2cgats::kCieFile, "/my data/cie file.txt"); },
         R"( -v "/my data/cie file.txt" "tintraprofile")"},
        {"ink limit 0", InkLimitTyped("0"), R"( -v "target.txt" "tintraprofile")"},
        {"ink limit 1", InkLimitTyped("1"), R"( -v -l1 "target.txt" "tintraprofile")"},
        {"ink limit 399", InkLimitTyped("399"), R"( -v -l399 "target.txt" "tintraprofile")"},
        {"ink limit 400", InkLimitTyped("400"), R"( -v "target.txt" "tintraprofile")"},
        {"ink limit above 400", InkLimitTyped("1000"), R"( -v "target.txt" "tintraprofile")"},
        {"negative ink limit", InkLimitTyped("-250"), R"( -v "target.txt" "tintraprofile")"},
        {"non-numeric ink limit", InkLimitTyped("abc"), R"( -v "target.txt" "tintraprofile")"},
        {"leading digits are taken", InkLimitTyped("250%"), R"( -v -l250 "target.txt" "tintraprofile")"},
        {"a number beyond 32 bits does not wrap into range", InkLimitTyped("4294967297"),
         R"( -v "target.txt" "tintraprofile")"},
    };
    ExpectPieces(cases, logo2cgats::Defaults(), logo2cgats::CommandFor, kProgram);
}

TEST(Logo2cgatsCommand, InkLimitTextIsReadAsALeadingDecimalNumberHeldTo32Bits)
{
    struct Case {
        const char* text;
        std::int32_t value;
    };
    // 4294967297 is 2^32 + 1 and would wrap to 1, a valid limit, so it must stop at 2147483647
    // instead. The lowest value is written as a subtraction because 2147483648 does not fit an
    // int. "0x20" gives 0, since reading is decimal and ends at the x.
    for (const Case& c : {Case{"300", 300}, Case{"+12", 12}, Case{"-7", -7}, Case{"  42", 42}, Case{"12.9", 12},
                          Case{"250%", 250}, Case{"0x20", 0}, Case{"abc", 0}, Case{"", 0},
                          Case{"4294967297", 2147483647}, Case{"-99999999999999999999", -2147483647 - 1}})
        EXPECT_EQ(logo2cgats::InkLimitFromText(c.text), c.value) << '"' << c.text << '"';
}

TEST(Logo2cgatsCommand, ConvertingNeedsAnInputAndAnOutput)
{
    struct Case {
        const char* what;
        std::function<void(SettingsRecord&)> change;
        bool converts;
    };
    // Any one of the three inputs is enough.
    const Case cases[] = {
        {"defaults: no input", [](SettingsRecord&) {}, false},
        {"a CMYK target", [](SettingsRecord& r) { r.Set(logo2cgats::kCmykTargetFile, "a.txt"); }, true},
        {"CIE data", [](SettingsRecord& r) { r.Set(logo2cgats::kCieFile, "b.txt"); }, true},
        {"spectral data", [](SettingsRecord& r) { r.Set(logo2cgats::kSpectralFile, "c.txt"); }, true},
        {"an input but no output",
         [](SettingsRecord& r) {
             r.Set(logo2cgats::kCmykTargetFile, "a.txt");
             // The default output name is not empty, so it has to be cleared to reach this case.
             r.Set(logo2cgats::kOutputFile, "");
         },
         false},
    };
    for (const Case& c : cases) {
        SettingsRecord record = logo2cgats::Defaults();
        c.change(record);
        EXPECT_EQ(logo2cgats::CanConvert(record), c.converts) << c.what;
    }
}
