/*
 * Checks the filmread command line against a table of small changes to the default record, which
 * by itself gives -v and the name tintrafilm. The port appears when it is above 0, and the last
 * case fixes the order of the pieces.
 */
#include <string>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/filmread.h"

namespace {

const std::string kProgram = "/tintra/bin/filmread";

}  // namespace

TEST(FilmreadCommand, PiecesFollowTheRecord)
{
    const CommandCase cases[] = {
        {"defaults", [](SettingsRecord&) {}, R"( -v "tintrafilm")"},
        {"spectral", [](SettingsRecord& r) { r.Set(filmread::kSpectral, 1); }, R"( -v -s "tintrafilm")"},
        {"port 3", [](SettingsRecord& r) { r.Set(filmread::kComPort, 3); }, R"( -v -c3 "tintrafilm")"},
        {"port 0 adds nothing", [](SettingsRecord& r) { r.Set(filmread::kComPort, 0); }, R"( -v "tintrafilm")"},
        {"negative port adds nothing", [](SettingsRecord& r) { r.Set(filmread::kComPort, -2); }, R"( -v "tintrafilm")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             // Verbose is on by default, so 0 is the change that shows. The two-digit port checks
             // that the whole number is written, as -c12.
             r.Set(filmread::kVerbose, 0);
             r.Set(filmread::kSpectral, 1);
             r.Set(filmread::kComPort, 12);
             r.Set(filmread::kInputOutputName, "my film");
         },
         R"( -s -c12 "my film")"},
    };
    ExpectPieces(cases, filmread::Defaults(), filmread::CommandFor, kProgram);
}
