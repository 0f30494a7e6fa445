/*
 * Checks the filmtarg command line in two steps. A table of record changes covers the flags, the
 * gamma and the name; a second test walks through the format positions, since each has its own
 * fixed word. Both start from the default record, which gives -v and tintrafilm.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/filmtarg.h"

namespace {

const std::string kProgram = "/tintra/bin/filmtarg";

}  // namespace

TEST(FilmtargCommand, PiecesFollowTheRecord)
{
    const CommandCase cases[] = {
        {"defaults", [](SettingsRecord&) {}, R"( -v "tintrafilm")"},
        {"don't randomise", [](SettingsRecord& r) { r.Set(filmtarg::kDontRandomise, 1); }, R"( -v -r "tintrafilm")"},
        {"gamma 2.2", [](SettingsRecord& r) { r.Set(filmtarg::kGamma, 2.2f); }, R"( -v -g2.20 "tintrafilm")"},
        {"gamma 0 adds nothing", [](SettingsRecord& r) { r.Set(filmtarg::kGamma, 0.0f); }, R"( -v "tintrafilm")"},
        {"negative gamma adds nothing", [](SettingsRecord& r) { r.Set(filmtarg::kGamma, -1.0f); },
         R"( -v "tintrafilm")"},
        {"stored name", [](SettingsRecord& r) { r.Set(filmtarg::kInputOutputName, "my film"); }, R"( -v "my film")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             r.Set(filmtarg::kVerbose, 0);
             r.Set(filmtarg::kDontRandomise, 1);
             // Gamma is written with two decimals, so 1.8 becomes -g1.80; at 0 or below it is left
             // out.
             r.Set(filmtarg::kGamma, 1.8f);
             r.Set(filmtarg::kFormat, 5);
             r.Set(filmtarg::kInputOutputName, "film");
         },
         R"( -r -g1.80 -fFullAp_Full "film")"},
    };
    ExpectPieces(cases, filmtarg::Defaults(), filmtarg::CommandFor, kProgram);
}

TEST(FilmtargCommand, EachFormatPositionAddsItsArgument)
{
    // Pairs a stored position with the text it must add. The text carries its own leading blank,
    // so an empty one leaves no double blank in the line.
    struct FormatCase {
        int position;
        const char* piece;  // between " -v" and the name
    };
    // Position 0 is a valid choice that adds nothing. The words follow the order of the stored
    // numbers, so inserting a format in the middle would change what existing records mean.
    const FormatCase cases[] = {
        {0, ""},
        {1, " -fAcd_Full"},
        {2, " -fAcd_Half"},
        {3, " -fCscope_Full"},
        {4, " -fCscope_Half"},
        {5, " -fFullAp_Full"},
        {6, " -fFullAp_Half"},
        {7, " -fVista_Full"},
        {8, " -fVista_Half"},
        // A file from elsewhere may hold a position the table does not have.
        {9, ""},
        {-1, ""},
    };
    for (const FormatCase& c : cases) {
        // Starting again from the defaults keeps one position from carrying over into the next
        // check.
        SettingsRecord record = filmtarg::Defaults();
        record.Set(filmtarg::kFormat, c.position);
        EXPECT_EQ(filmtarg::CommandFor(record, kProgram).DisplayText(), kProgram + " -v" + c.piece + " \"tintrafilm\"")
            << "position " << c.position;
    }
}
