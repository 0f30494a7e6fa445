/*
 * Checks the command line that scanin::CommandFor builds from a settings record. Most cases sit in
 * tables: each starts from scanin::Defaults(), lets a lambda change some fields and gives the text
 * that must follow the program path, so the expected strings fix the order of the pieces as well
 * as their content. One table varies the mode and with it the files, the other varies the
 * remaining options, and the last test looks at the split argument list instead.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command_cases.h"
#include "tools/scanin.h"

namespace {

const std::string kProgram = "/tintra/bin/scanin";

// Every file named, so that a case shows which ones its mode passes.
void NameAllFiles(SettingsRecord& r)
{
    // Five distinct names, so a file passed for the wrong mode or in the wrong order changes the
    // text. The diagnostic file is left alone, as it depends on the diagnostic flags and not on
    // the mode.
    r.Set(scanin::kScanFile, "scan.tif");
    r.Set(scanin::kChartFile, "chart.cht");
    r.Set(scanin::kCieFile, "chart.cie");
    r.Set(scanin::kTi3File, "target.ti2");
    r.Set(scanin::kScannerProfile, "scanner.icc");
}

// Switches on one flag per letter; the position of the letter in kDiagnosticLetters selects the
// field. Each letter must occur in that list, since find otherwise returns npos, which is no
// position. The order of the letters given here leaves no trace: "pni" is expected as -dinp.
void SetDiagnostics(SettingsRecord& r, const std::string& letters)
{
    for (char letter : letters)
        r.Set(scanin::DiagnosticFlag(std::string(scanin::kDiagnosticLetters).find(letter)), 1);
}

// Takes three points as x, y pairs. The x of the first two decides whether -F appears: the cases
// with one of them at 0 or below expect no -F, whereas a y or a third point at 0 is still written.
void SetMarks(SettingsRecord& r, int x1, int y1, int x2, int y2, int x3, int y3)
{
    r.Set(scanin::kMark1X, x1);
    r.Set(scanin::kMark1Y, y1);
    r.Set(scanin::kMark2X, x2);
    r.Set(scanin::kMark2Y, y2);
    r.Set(scanin::kMark3X, x3);
    r.Set(scanin::kMark3Y, y3);
}

}  // namespace

TEST(ScaninCommand, EachModePassesItsFlagAndItsFiles)
{
    const CommandCase cases[] = {
        {"normal: scan, chart, cie", [](SettingsRecord& r) { NameAllFiles(r); },
         R"( -v1 "scan.tif" "chart.cht" "chart.cie")"},
        {"create chart: scan, chart",
         [](SettingsRecord& r) {
             NameAllFiles(r);
             r.Set(scanin::kMode, 1);
         },
         R"( -v1 -g "scan.tif" "chart.cht")"},
        {"output patch values: the scan alone",
         [](SettingsRecord& r) {
             NameAllFiles(r);
             r.Set(scanin::kMode, 2);
         },
         R"( -v1 -o "scan.tif")"},
        {"colorimeter: the profile before the ti2",
         [](SettingsRecord& r) {
             NameAllFiles(r);
             r.Set(scanin::kMode, 3);
         },
         R"( -v1 -c "scan.tif" "chart.cht" "scanner.icc" "target.ti2")"},
        {"accumulating colorimeter: the profile before the ti2",
         [](SettingsRecord& r) {
             NameAllFiles(r);
             r.Set(scanin::kMode, 4);
         },
         R"( -v1 -ca "scan.tif" "chart.cht" "scanner.icc" "target.ti2")"},
        {"replace device values: scan, chart",
         [](SettingsRecord& r) {
             NameAllFiles(r);
             r.Set(scanin::kMode, 5);
         },
         R"( -v1 -r "scan.tif" "chart.cht")"},
        {"a mode outside the table: no flag and no files",
         [](SettingsRecord& r) {
             NameAllFiles(r);
             // The names are set but dropped, and not even empty quotes remain. A known mode with
             // empty names differs: it passes "" for each file it takes.
             r.Set(scanin::kMode, 6);
         },
         " -v1"},
        {"a negative mode: no flag and no files",
         [](SettingsRecord& r) {
             NameAllFiles(r);
             r.Set(scanin::kMode, -1);
         },
         " -v1"},
    };
    ExpectPieces(cases, scanin::Defaults(), scanin::CommandFor, kProgram);
}

TEST(ScaninCommand, PiecesFollowTheRecord)
{
    const CommandCase cases[] = {
        {"defaults: verbosity 1 and three empty names", [](SettingsRecord&) {}, R"( -v1 "" "" "")"},
        {"verbosity 0 passes nothing", [](SettingsRecord& r) { r.Set(scanin::kVerbose, 0); }, R"( "" "" "")"},
        {"a negative verbosity is passed", [](SettingsRecord& r) { r.Set(scanin::kVerbose, -2); }, R"( -v-2 "" "" "")"},
        {"second mark at 0: no -F", [](SettingsRecord& r) { SetMarks(r, 100, 5, 0, 6, 7, 8); }, R"( -v1 "" "" "")"},
        {"first mark at 0: no -F", [](SettingsRecord& r) { SetMarks(r, 0, 5, 200, 6, 7, 8); }, R"( -v1 "" "" "")"},
        {"negative first mark: no -F", [](SettingsRecord& r) { SetMarks(r, -100, 5, 200, 6, 7, 8); },
         R"( -v1 "" "" "")"},
        {"both marks placed: all six values, zeros included",
         [](SettingsRecord& r) { SetMarks(r, 100, 0, 200, 0, 0, 0); }, R"( -v1 -F 100 0 200 0 0 0 "" "" "")"},
        {"negative third mark is passed as it is", [](SettingsRecord& r) { SetMarks(r, 1, 2, 3, 4, -5, -6); },
         R"( -v1 -F 1 2 3 4 -5 -6 "" "" "")"},
        {"orientation and true mean",
         [](SettingsRecord& r) {
             r.Set(scanin::kNormalOrientationOnly, 1);
             r.Set(scanin::kTrueMean, 1);
         },
         R"( -v1 -a -m "" "" "")"},
        {"gamma right after the mode",
         [](SettingsRecord& r) {
             // Mode 1 takes two names, hence two pairs of empty quotes in the expected text and
             // not three. The gamma is written with two decimals, so 2.2f becomes -G2.20.
             r.Set(scanin::kMode, 1);
             r.Set(scanin::kGamma, 2.2f);
             SetMarks(r, 1, 1, 2, 2, 3, 3);
         },
         R"( -v1 -g -G2.20 -F 1 1 2 2 3 3 "" "")"},
        {"gamma 0 passes nothing", [](SettingsRecord& r) { r.Set(scanin::kGamma, 0.0f); }, R"( -v1 "" "" "")"},
        {"a negative gamma passes nothing", [](SettingsRecord& r) { r.Set(scanin::kGamma, -1.0f); },
         R"( -v1 "" "" "")"},
        {"three diagnostics: their letters, and the diagnostic file after the names",
         [](SettingsRecord& r) {
             // The diagnostic file is not named here, so diag.tif has to come from the defaults.
             // It goes last, behind the files of the mode.
             NameAllFiles(r);
             SetDiagnostics(r, "pni");
         },
         R"( -v1 -dinp "scan.tif" "chart.cht" "chart.cie" "diag.tif")"},
        {"every diagnostic letter in its fixed order", [](SettingsRecord& r) { SetDiagnostics(r, "palnoLsrgvhi"); },
         R"( -v1 -dihvglLrsonap "" "" "" "diag.tif")"},
        {"diagnostics without a diagnostic file name",
         [](SettingsRecord& r) {
             SetDiagnostics(r, "L");
             // The default name has to be cleared, or it would be passed. Unlike an empty scan,
             // chart or cie name, an empty diagnostic name leaves no quotes behind.
             r.Set(scanin::kDiagnosticFile, "");
         },
         R"( -v1 -dL "" "" "")"},
        {"a diagnostic file name without diagnostics passes nothing",
         [](SettingsRecord& r) { r.Set(scanin::kDiagnosticFile, "mine.tif"); }, R"( -v1 "" "" "")"},
        {"diagnostics with a mode that passes no files",
         [](SettingsRecord& r) {
             // Mode 9 drops the mode flag and the files of the mode, yet -da and the diagnostic
             // file remain, because they hang on the flags alone.
             r.Set(scanin::kMode, 9);
             SetDiagnostics(r, "a");
         },
         R"( -v1 -da "diag.tif")"},
        {"everything, in order",
         [](SettingsRecord& r) {
             NameAllFiles(r);
             r.Set(scanin::kVerbose, 3);
             r.Set(scanin::kMode, 4);
             r.Set(scanin::kGamma, 1.0f);
             SetMarks(r, 10, 11, 20, 21, 30, 31);
             r.Set(scanin::kNormalOrientationOnly, 1);
             r.Set(scanin::kTrueMean, 1);
             SetDiagnostics(r, "gs");
             r.Set(scanin::kDiagnosticFile, "d.tif");
         },
         R"( -v3 -ca -G1.00 -F 10 11 20 21 30 31 -a -m -dgs "scan.tif" "chart.cht" "scanner.icc" "target.ti2" "d.tif")"},
    };
    ExpectPieces(cases, scanin::Defaults(), scanin::CommandFor, kProgram);
}

// Looks at Arguments(), where the quotes added for display are gone: a name with a blank stays one
// string, and quotes that belong to a name are kept. -F and its six numbers make seven arguments,
// while -do is a single one.
TEST(ScaninCommand, FileNamesAndMarksArriveAsArgumentsOfTheirOwn)
{
    SettingsRecord record = scanin::Defaults();
    record.Set(scanin::kMode, 1);
    record.Set(scanin::kScanFile, "/scans/my scan.tif");
    record.Set(scanin::kChartFile, "/opt/toolset/ref/it8 \"odd\".cht");
    SetMarks(record, 1, 2, 3, 4, 5, 6);
    SetDiagnostics(record, "o");
    record.Set(scanin::kDiagnosticFile, "my diag.tif");
    EXPECT_EQ(scanin::CommandFor(record, kProgram).Arguments(),
              (std::vector<std::string>{kProgram, "-v1", "-g", "-F", "1", "2", "3", "4", "5", "6", "-do",
                                        "/scans/my scan.tif", "/opt/toolset/ref/it8 \"odd\".cht", "my diag.tif"}));
}
