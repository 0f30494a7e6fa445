// The three dialogs of the Displays chain: dispcal, targen and dispread, with
// the settings they keep and the names they hand on to each other.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/html/htmlwin.h>
#include <wx/testing.h>

#include "app/single_tool.h"
#include "framework/settings_file.h"
#include "support/expect_dialog.h"
#include "support/gui_fixture.h"
#include "support/record_bytes.h"
#include "support/tool_rows.h"
#include "tools/dispcal.h"
#include "tools/dispread.h"
#include "tools/targen.h"
#include "workflows/chain.h"

namespace {

using Opener = std::function<std::unique_ptr<ToolDialog>()>;

// The builders pass the fixture's own folders, so the settings files, run logs and results of a
// test stay together and can be read back.
struct DisplayToolsTest : GuiTest, ToolRows {
    // Chain steps get "Next" and "Skip", the menu "Ok" alone.
    std::unique_ptr<ToolDialog> Dispcal()
    {
        return std::make_unique<dispcal>(nullptr, &workingFolder, &binFolder, 0, 1);
    }
    std::unique_ptr<ToolDialog> Targen(int mode)
    {
        // Modes 0 and 1 are the Printers and Displays chains; mode 2 is the menu and gets "Ok"
        // alone.
        return std::make_unique<targen>(mode, nullptr, &workingFolder, &binFolder, mode == 2, mode != 2);
    }
    std::unique_ptr<ToolDialog> Dispread(int mode)
    {
        // Numbered differently from targen: 0 is the menu and 1 the chain.
        return std::make_unique<dispread>(mode, nullptr, &workingFolder, &binFolder, mode == 0, mode != 0);
    }
    Opener DispcalOpener()
    {
        // Delays building the dialog until the test calls it. A table of cases can thus be set up
        // first, and the settings files prepared before each opening.
        return [this] { return Dispcal(); };
    }
    Opener TargenOpener(int mode)
    {
        return [this, mode] { return Targen(mode); };
    }
    Opener DispreadOpener(int mode)
    {
        return [this, mode] { return Dispread(mode); };
    }

    void Save(const char* baseName, SettingsRecord record) { SaveRecordFile(folder.File(baseName), record); }
    void Remove(const char* fileName)
    {
        // wxRemoveFile logs an error for a file that does not exist.
        if (folder.Has(fileName))
            wxRemoveFile(folder.File(fileName));
    }
};

}  // namespace

// --- First opening -----------------------------------------------------------

TEST_F(DisplayToolsTest, FirstOpeningWritesTheDefaultsEvenWhenCancelled)
{
    // The checks use plain byte offsets and not the tools' field constants, so a field that moves
    // within the file is noticed.
    struct IntCheck {
        std::size_t offset;
        std::int32_t value;
    };
    struct RealCheck {
        std::size_t offset;
        float value;
    };
    struct TextCheck {
        std::size_t offset;
        std::size_t width;
        const char* text;
    };
    struct ShownCheck {
        const char* label;
        const char* shown;
    };
    struct Case {
        const char* what;
        Opener open;
        const char* file;
        std::size_t size;
        std::vector<IntCheck> ints;
        std::vector<RealCheck> reals;
        std::vector<TextCheck> texts;
        std::vector<ShownCheck> shown;
    };
    // targen's file holds its names three times: the current one at 1164, the display side at 2188
    // and the printer side at 3212. The colorants are at 8, 12 and 16 in the same order. Both
    // sides get the same defaults whichever mode creates the file; only the current values follow
    // the mode.
    const std::vector<TextCheck> targenSides = {{2188, 1024, "tintradisplay"}, {3212, 1024, "tintraprofile"}};
    const Case cases[] = {
        {"dispcal",
         DispcalOpener(),
         "dispcal.cfg",
         2360,
         {{4, 1}, {72, 0}, {1116, 1}, {1120, 0}, {1272, 0}, {1304, 1}, {1308, 0}, {2352, 0}},
         {{1288, 0.5f}, {1292, 0.5f}, {1296, 1.0f}, {1256, 0.0f}},
         {{1320, 1024, "tintracal"}, {92, 1024, ""}, {1124, 64, ""}},
         {{"Quality -q", "Medium"},
          {"Display Type -y", "CRT"},
          {"Output File", "tintracal"},
          {"H Screen Position 0 - 1 (-p)", "0.5"},
          {"Scale Screen Window 0 -1 (-p)", "1"}}},
        {"targen, Printers chain",
         TargenOpener(0),
         "targen.cfg",
         4236,
         {{4, 1}, {8, 4}, {12, 3}, {16, 4}, {104, 0}, {116, 0}},
         {},
         {{1164, 1024, "tintraprofile"}, targenSides[0], targenSides[1], {20, 64, ""}},
         {{"Target Colorant Type (-d)", "CMYK"}, {"Output File", "tintraprofile"}}},
        {"targen, Displays chain",
         TargenOpener(1),
         "targen.cfg",
         4236,
         {{4, 1}, {8, 3}, {12, 3}, {16, 4}},
         {},
         {{1164, 1024, "tintradisplay"}, targenSides[0], targenSides[1]},
         {{"Target Colorant Type (-d)", "Video RGB"}, {"Output File", "tintradisplay"}}},
        // The menu's defaults are the display side's, but it shows the printer side.
        {"targen, menu",
         TargenOpener(2),
         "targen.cfg",
         4236,
         {{4, 1}, {8, 3}, {12, 3}, {16, 4}},
         {},
         {{1164, 1024, "tintradisplay"}, targenSides[0], targenSides[1]},
         {{"Target Colorant Type (-d)", "CMYK"}, {"Output File", "tintraprofile"}}},
        {"dispread",
         DispreadOpener(0),
         "dispread.cfg",
         2176,
         {{4, 1}, {72, 0}, {84, 0}, {1112, 0}, {1132, 1}, {1136, 0}, {2172, 0}},
         {{1116, 0.5f}, {1120, 0.5f}, {1124, 1.0f}},
         {{1148, 1024, "tintradisplay"}, {88, 1024, ""}},
         {{"Display Type -y", "CRT"}, {"Output File", "tintradisplay"}, {"Apply Calibration (-k)", ""}}},
    };
    for (const Case& c : cases) {
        // Three cases share targen.cfg. Without the removal, the second would read the file left
        // by the first instead of creating its own.
        Remove(c.file);
        {
            auto dialog = c.open();
            EXPECT_EQ(dialog->Perform(kCancelCode), kCancelCode);
            for (const ShownCheck& s : c.shown)
                EXPECT_EQ(Shown(*dialog, s.label), s.shown) << c.what << ": " << s.label;
        }
        const std::string bytes = folder.ReadFile(c.file);
        ASSERT_EQ(bytes.size(), c.size) << c.what;
        // A record starts with its own size in bytes.
        EXPECT_EQ(IntAt(bytes, 0), int(c.size)) << c.what;
        for (const IntCheck& i : c.ints)
            EXPECT_EQ(IntAt(bytes, i.offset), i.value) << c.what << " at " << i.offset;
        for (const RealCheck& r : c.reals)
            EXPECT_EQ(RealAt(bytes, r.offset), r.value) << c.what << " at " << r.offset;
        for (const TextCheck& t : c.texts)
            EXPECT_EQ(TextAt(bytes, t.offset, t.width), t.text) << c.what << " at " << t.offset;
        EXPECT_FALSE(folder.Has("toolsim.log")) << c.what << ": nothing ran";
    }
}

TEST_F(DisplayToolsTest, TargenGridKeepsTheFilterInACollapsedSubCategory)
{
    auto dialog = Targen(1);
    wxPGProperty* main = Row(*dialog, "Targen Parameters");
    wxPGProperty* filter = Row(*dialog, "Filter Outside Lab (-F L,a,b,rad)");
    // Both rows are dereferenced below, so a missing label has to stop the test here.
    ASSERT_TRUE(main && filter);
    EXPECT_TRUE(filter->IsCategory());
    EXPECT_FALSE(filter->IsExpanded());
    EXPECT_EQ(filter->GetParent(), main);
    for (const char* label : {"Filter Lab - L", "Filter Lab - a", "Filter Lab - b", "Filter Lab - Rad"})
        EXPECT_EQ(Row(*dialog, label)->GetParent(), filter) << label;
    // These rows stay directly in the main category, outside the collapsed one.
    for (const char* label : {"Pre-conditioning profile (-c)", "Create diagnostic outfile.wrl (-w)", "Output File"})
        EXPECT_EQ(Row(*dialog, label)->GetParent(), main) << label;
    EXPECT_EQ(Row(*dialog, "Target Colorant Type (-d)")->GetChoices().GetCount(), 12u);
    EXPECT_EQ(Row(*dialog, "Patch generation algorithm")->GetChoices().GetCount(), 7u);
    EXPECT_EQ(Row(*dialog, "Output File")->GetAttribute(wxPG_FILE_WILDCARD).GetString(), "All files (*.ti1)|*.ti1");
    EXPECT_TRUE(dialog->DocPane()->GetHtmlWindow()->GetOpenedPage().Contains("targen.html"));
}

// --- targen's two memories ----------------------------------------------------

TEST_F(DisplayToolsTest, TargenKeepsADisplaySideAndAPrinterSide)
{
    // Opens the dialog, checks what it shows and hands it back, so that the same dialog can be
    // changed and confirmed. Called on its own, it only checks and the dialog is destroyed.
    const auto shows = [this](int mode, const char* colorant, const char* name) {
        auto dialog = Targen(mode);
        EXPECT_EQ(Shown(*dialog, "Target Colorant Type (-d)"), colorant) << "mode " << mode;
        EXPECT_EQ(Shown(*dialog, "Output File"), name) << "mode " << mode;
        return dialog;
    };
    const auto choose = [this](ToolDialog& dialog, long colorant, const char* name) {
        Set(dialog, "Target Colorant Type (-d)", colorant);
        Set(dialog, "Output File", name);
        Confirm(dialog);
        EXPECT_EQ(dialog.ExitStatus(), 0);
    };

    // The temporary dialog lives until the end of the full expression, so it is still there when
    // choose confirms it.
    choose(*shows(1, "Video RGB", "tintradisplay"), 5, "mychart");
    EXPECT_NE(folder.ReadFile("targen.txt").find(" -v -d5 \"mychart\""), std::string::npos);
    EXPECT_TRUE(folder.Has("mychart.ti1"));

    // Confirming on the display side has left the printer side at its defaults, while the display
    // side now shows colorant 5, "CMYK + Light CM".
    shows(0, "CMYK", "tintraprofile");
    shows(1, "CMYK + Light CM", "mychart");
    // In the chain dispread takes its name from the display side.
    EXPECT_EQ(Shown(*Dispread(1), "Output File"), "mychart");

    // The menu shows the printer side but stores what it shows into the display side.
    choose(*shows(2, "CMYK", "tintraprofile"), 2, "menuchart");
    std::string bytes = folder.ReadFile("targen.cfg");
    // Offsets 12 and 2188 belong to the display side and have changed; 16 and 3212 belong to the
    // printer side and have not.
    EXPECT_EQ(IntAt(bytes, 12), 2);
    EXPECT_EQ(TextAt(bytes, 2188, 1024), "menuchart");
    EXPECT_EQ(IntAt(bytes, 16), 4);
    EXPECT_EQ(TextAt(bytes, 3212, 1024), "tintraprofile");

    choose(*shows(0, "CMYK", "tintraprofile"), 1, "printchart");
    bytes = folder.ReadFile("targen.cfg");
    // The reverse direction: the Printers chain stores into 16 and 3212 and leaves the menu's
    // choice on the display side.
    EXPECT_EQ(IntAt(bytes, 16), 1);
    EXPECT_EQ(TextAt(bytes, 3212, 1024), "printchart");
    EXPECT_EQ(IntAt(bytes, 12), 2);
    EXPECT_EQ(TextAt(bytes, 2188, 1024), "menuchart");

    shows(1, "Print CMY", "menuchart");
    // The menu now shows "printchart" and not its own earlier "menuchart", because it shows the
    // printer side.
    shows(2, "Print Gray", "printchart");
}

// --- dispread's names from the chain ------------------------------------------

TEST_F(DisplayToolsTest, DispreadTakesItsNamesFromTargenAndDispcalInTheChainOnly)
{
    struct Case {
        const char* what;
        int mode;
        const char* targenName;       // nullptr: no targen.cfg; "short": one that ends before the name
        const char* calibrationName;  // nullptr: no dispcal.cfg
        const char* output;
        const char* calibration;
        bool spectral;
    };
    // The two names follow different rules. The target name is taken even when empty, while a
    // calibration name needs at least two characters. The spectral flag follows the calibration
    // name alone: it stays off in the case where just an empty target name is taken.
    const Case cases[] = {
        {"both names taken", 1, "mychart", "mycal", "mychart", "mycal.cal", true},
        {"another extension is replaced", 1, "mychart", "mycal.icm", "mychart", "mycal.cal", true},
        {"the cal extension stays", 1, "mychart", "mycal.cal", "mychart", "mycal.cal", true},
        {"an empty target name is taken too", 1, "", nullptr, "", "stored.cal", false},
        {"a short targen record gives an empty name", 1, "short", nullptr, "", "stored.cal", false},
        {"a one-character calibration name is ignored", 1, nullptr, "x", "stored", "stored.cal", false},
        {"an empty calibration name is ignored", 1, nullptr, "", "stored", "stored.cal", false},
        {"missing files change nothing", 1, nullptr, nullptr, "stored", "stored.cal", false},
        {"the menu reads nothing", 0, "mychart", "mycal", "stored", "stored.cal", false},
    };
    for (const Case& c : cases) {
        // Each case decides which files exist, so those of the case before have to go.
        Remove("targen.cfg");
        Remove("dispcal.cfg");
        SettingsRecord stored = dispread::Defaults();
        // The stored names differ from the defaults, which shows whether a value came from
        // dispread's own file or was filled in.
        stored.Set(dispread::kCalibrationFile, "stored.cal");
        stored.Set(dispread::kOutputFile, "stored");
        Save("dispread.cfg", stored);
        if (c.targenName && std::string(c.targenName) == "short") {
            // An earlier, shorter record: its size field and length stop before offset 2188.
            std::string bytes(1200, '\0');
            // The size is written with its low byte first: 1200 is 0x04B0, so the bytes are B0 and
            // 04.
            bytes[0] = char(1200 & 0xff);
            bytes[1] = char(1200 >> 8);
            folder.WriteFile("targen.cfg", bytes);
        } else if (c.targenName) {
            SettingsRecord record = targen::Defaults(1);
            record.Set(targen::kDisplayTargetName, c.targenName);
            // Set to another name than the display side, so that taking the wrong one of the two
            // shows up as "current".
            record.Set(targen::kOutputFile, "current");
            Save("targen.cfg", record);
        }
        if (c.calibrationName) {
            SettingsRecord record = dispcal::Defaults();
            record.Set(dispcal::kCalibrationName, c.calibrationName);
            Save("dispcal.cfg", record);
        }
        // Taken before the dialog opens, so that writes made during opening are caught as well.
        // The separators keep the end of one file from being mistaken for the start of the next.
        const std::string before = folder.ReadFile("dispread.cfg") + "|" + folder.ReadFile("targen.cfg") + "|" +
            folder.ReadFile("dispcal.cfg");

        auto dialog = Dispread(c.mode);
        EXPECT_EQ(Shown(*dialog, "Output File"), c.output) << c.what;
        EXPECT_EQ(Shown(*dialog, "Apply Calibration (-k)"), c.calibration) << c.what;
        EXPECT_EQ(Ticked(*dialog, "Save Spectral information (-s)"), c.spectral) << c.what;
        dialog->Perform(kCancelCode);
        const std::string after = folder.ReadFile("dispread.cfg") + "|" + folder.ReadFile("targen.cfg") + "|" +
            folder.ReadFile("dispcal.cfg");
        EXPECT_EQ(after, before) << c.what << ": nothing is written before the user confirms";
    }
}

TEST_F(DisplayToolsTest, DispreadStoresTheTakenNamesWhenConfirmed)
{
    SettingsRecord target = targen::Defaults(1);
    target.Set(targen::kDisplayTargetName, "mychart");
    Save("targen.cfg", target);
    SettingsRecord calibration = dispcal::Defaults();
    calibration.Set(dispcal::kCalibrationName, "mycal");
    Save("dispcal.cfg", calibration);

    auto dialog = Dispread(1);
    // There was no dispread.cfg before, so opening has created it. The names taken from the other
    // two tools are so far in the dialog and not in the file.
    std::string bytes = folder.ReadFile("dispread.cfg");
    ASSERT_EQ(bytes.size(), dispread::kRecordSize);
    EXPECT_EQ(TextAt(bytes, 1148, 1024), "tintradisplay") << "created with the defaults alone";
    EXPECT_EQ(TextAt(bytes, 88, 1024), "");
    // Offset 1112 holds the spectral flag, which the taken calibration name switches on when the
    // user confirms.
    EXPECT_EQ(IntAt(bytes, 1112), 0);

    Confirm(*dialog);
    bytes = folder.ReadFile("dispread.cfg");
    EXPECT_EQ(TextAt(bytes, 1148, 1024), "mychart");
    EXPECT_EQ(TextAt(bytes, 88, 1024), "mycal.cal");
    EXPECT_EQ(IntAt(bytes, 1112), 1);
    const std::string log = folder.ReadFile("dispread.txt");
    // The stored "mycal" has gained its extension in -k, the flag gives -s, and the target name
    // comes last.
    EXPECT_NE(log.find(" -v -yc -k\"mycal.cal\" -s -p0.50,0.50,1.00 -K \"mychart\""), std::string::npos) << log;
}

TEST_F(DisplayToolsTest, DispreadWithAShortTargenRecordRunsWithItsDefaultName)
{
    std::string bytes(1200, '\0');
    bytes[0] = char(1200 & 0xff);
    bytes[1] = char(1200 >> 8);
    folder.WriteFile("targen.cfg", bytes);
    auto dialog = Dispread(1);
    // The record ends before the display side's name, so the name taken is empty and replaces the
    // default in the grid.
    EXPECT_EQ(Shown(*dialog, "Output File"), "");
    Confirm(*dialog);
    // Confirming with an empty output row brings the default back, both in the file and in the
    // command.
    EXPECT_EQ(TextAt(folder.ReadFile("dispread.cfg"), 1148, 1024), "tintradisplay");
    const std::string log = folder.ReadFile("dispread.txt");
    // The expected ending is 16 characters long: a space, two quotes and the 13 letters of the
    // name.
    EXPECT_EQ(log.substr(log.size() - 16), " \"tintradisplay\"") << log;
}

// --- Reading the grid back ------------------------------------------------------

TEST_F(DisplayToolsTest, EmptiedTextsKeepClearOrRestoreByRow)
{
    struct Case {
        const char* what;
        Opener open;
        const char* file;
        const char* runLog;
        const char* label;
        // Used for reading both the file and the dialog's record, so the two are checked at the
        // same place.
        TextField field;
        const char* typed;
        const char* afterEmptying;
    };
    // There are three outcomes for an emptied row: it is stored empty, it gets its default back,
    // or it keeps the last confirmed value. From the menu, targen restores the display side's name
    // although it first shows the printer side's.
    const Case cases[] = {
        {"dispcal daylight temperature clears", DispcalOpener(), "dispcal.cfg", "dispcal.txt",
         "White Daylight locus target in temp K (-t)", dispcal::kDaylightTemperature, "6500", ""},
        {"dispcal black body temperature clears", DispcalOpener(), "dispcal.cfg", "dispcal.txt",
         "White Black Body locus target in temp K (-t)", dispcal::kBlackBodyTemperature, "5000", ""},
        {"dispcal previous calibration clears", DispcalOpener(), "dispcal.cfg", "dispcal.txt",
         "Update Previous Calibration (-u)", dispcal::kPreviousCalibration, "old.icm", ""},
        {"dispcal output restores its default", DispcalOpener(), "dispcal.cfg", "dispcal.txt", "Output File",
         dispcal::kCalibrationName, "mycal", "tintracal"},
        {"targen add/subtract keeps", TargenOpener(1), "targen.cfg", "targen.txt", "Add/Subtract Colorants (-D)",
         targen::kAddSubtractColorants, " -D5", " -D5"},
        {"targen pre-conditioning keeps", TargenOpener(1), "targen.cfg", "targen.txt", "Pre-conditioning profile (-c)",
         targen::kPreconditioningProfile, "pre.icm", "pre.icm"},
        {"targen output in the Displays chain", TargenOpener(1), "targen.cfg", "targen.txt", "Output File",
         targen::kOutputFile, "mychart", "tintradisplay"},
        {"targen output in the Printers chain", TargenOpener(0), "targen.cfg", "targen.txt", "Output File",
         targen::kOutputFile, "mychart", "tintraprofile"},
        {"targen output from the menu", TargenOpener(2), "targen.cfg", "targen.txt", "Output File", targen::kOutputFile,
         "mychart", "tintradisplay"},
        {"dispread calibration clears", DispreadOpener(0), "dispread.cfg", "dispread.txt", "Apply Calibration (-k)",
         dispread::kCalibrationFile, "my.cal", ""},
        {"dispread output restores its default", DispreadOpener(0), "dispread.cfg", "dispread.txt", "Output File",
         dispread::kOutputFile, "mychart", "tintradisplay"},
    };
    for (const Case& c : cases) {
        auto dialog = c.open();
        Set(*dialog, c.label, c.typed);
        // The first confirmation puts the typed value into the file. Without it, keeping the old
        // value could not be told from never having had one.
        Confirm(*dialog);
        Set(*dialog, c.label, "");
        Confirm(*dialog);
        const std::string bytes = folder.ReadFile(c.file);
        EXPECT_EQ(TextAt(bytes, c.field.offset, c.field.width), c.afterEmptying) << c.what;
        // The record in memory has to agree with the file, or the next confirmation from the same
        // dialog would start from something else.
        EXPECT_EQ(dialog->Record().Get(c.field), c.afterEmptying) << c.what;
        const std::string log = folder.ReadFile(c.runLog);
        // After clearing, the typed text must be gone from the log as well, which also means that
        // the second run's log replaces the first.
        if (std::string(c.afterEmptying).empty())
            EXPECT_EQ(log.find(c.typed), std::string::npos) << c.what << ": " << log;
        else
            EXPECT_NE(log.find(c.afterEmptying), std::string::npos) << c.what << ": " << log;
    }
}

TEST_F(DisplayToolsTest, TextsLongerThanTheirFieldAreStoredCut)
{
    struct Case {
        const char* what;
        Opener open;
        const char* file;
        const char* label;
        TextField field;
    };
    const Case cases[] = {
        {"dispcal temperature", DispcalOpener(), "dispcal.cfg", "White Daylight locus target in temp K (-t)",
         dispcal::kDaylightTemperature},
        {"dispcal previous calibration", DispcalOpener(), "dispcal.cfg", "Update Previous Calibration (-u)",
         dispcal::kPreviousCalibration},
        {"targen add/subtract", TargenOpener(1), "targen.cfg", "Add/Subtract Colorants (-D)",
         targen::kAddSubtractColorants},
        {"targen pre-conditioning", TargenOpener(1), "targen.cfg", "Pre-conditioning profile (-c)",
         targen::kPreconditioningProfile},
        {"dispread calibration", DispreadOpener(0), "dispread.cfg", "Apply Calibration (-k)",
         dispread::kCalibrationFile},
    };
    // Each dialog is a temporary that lives for the length of the call, so a case starts from a
    // newly opened one.
    for (const Case& c : cases)
        ExpectLongTextCutToItsField(*c.open(), folder, c.file, c.label, c.field, c.what);
}

TEST_F(DisplayToolsTest, DispcalBlackBrightnessIsStoredAsAWholeNumber)
{
    struct Case {
        double entered;
        std::int32_t stored;
        const char* piece;  // nullptr: no -B
    };
    // One dialog serves all three values, so each has to replace the one confirmed before it.
    auto dialog = Dispcal();
    // Fractions are cut towards zero: 2.5 is stored as 2, 0.8 as 0 and -2.7 as -2. The command
    // gets -B for the 2, written as 2.00, and leaves it out for 0 and for the negative value.
    for (const Case& c : {Case{2.5, 2, " -B2.00 "}, Case{0.8, 0, nullptr}, Case{-2.7, -2, nullptr}}) {
        Set(*dialog, "Set Black Brightness cd/m^2 (-B)", c.entered);
        Confirm(*dialog);
        EXPECT_EQ(IntAt(folder.ReadFile("dispcal.cfg"), 2352), c.stored) << c.entered;
        const std::string log = folder.ReadFile("dispcal.txt");
        if (c.piece)
            EXPECT_NE(log.find(c.piece), std::string::npos) << log;
        else
            EXPECT_EQ(log.find("-B"), std::string::npos) << log;
    }
}

TEST_F(DisplayToolsTest, SecondDisplayNumberFromTheFileReachesTheCommand)
{
    struct Case {
        const char* what;
        const char* file;
        std::size_t size;
        Opener open;
        const char* runLog;
    };
    const Case cases[] = {
        {"dispcal", "dispcal.cfg", dispcal::kRecordSize, DispcalOpener(), "dispcal.txt"},
        {"dispread", "dispread.cfg", dispread::kRecordSize, DispreadOpener(0), "dispread.txt"},
    };
    for (const Case& c : cases) {
        // Both records hold the second display number at offset 76, which no grid row shows.
        std::string bytes(c.size, '\0');
        // The size goes into the first two bytes, low byte first: 2360 is 0x0938, giving 38 and
        // 09. The rest of the record stays zero apart from the second display number.
        bytes[0] = char(c.size & 0xff);
        bytes[1] = char(c.size >> 8);
        bytes[76] = 1;
        folder.WriteFile(c.file, bytes);
        auto dialog = c.open();
        // The first number comes from the grid and the second from the file, which together give
        // -d2,1.
        Set(*dialog, "Display -d", 2L);
        Confirm(*dialog);
        EXPECT_NE(folder.ReadFile(c.runLog).find(" -d2,1 "), std::string::npos) << c.what;
        // Confirming has to write the second number back unchanged, although the user has no row
        // for it.
        EXPECT_EQ(IntAt(folder.ReadFile(c.file), 76), 1) << c.what;
    }
}

// --- The menu ---------------------------------------------------------------------

TEST_F(DisplayToolsTest, MenuOpensTargenFromTheMenuSide)
{
    bool shown = false;
    {
        // ShowSingleTool waits for a modal dialog to end. The expectation acts in the user's
        // place, and what it returns becomes the result of the dialog.
        wxTEST_DIALOG(shown = ShowSingleTool(10013, nullptr, workingFolder, binFolder),
                      ExpectDialog<targen>([](targen& d) {
                          EXPECT_EQ(d.GetTitle(), "Target Generation");
                          EXPECT_EQ(d.NextButton()->GetLabelText(), "Ok");
                          EXPECT_FALSE(d.SkipButton()->IsShown());
                          EXPECT_EQ(Shown(d, "Target Colorant Type (-d)"), "CMYK");
                          EXPECT_TRUE(d.DocPane()->GetHtmlWindow()->GetOpenedPage().Contains("targen.html"));
                          Set(d, "Output File", "menuchart");
                          // The tool runs and stores its settings here, before the modal call
                          // returns.
                          return d.Perform(kNextCode);
                      }));
    }
    EXPECT_TRUE(shown);
    const std::string bytes = folder.ReadFile("targen.cfg");
    EXPECT_EQ(TextAt(bytes, 2188, 1024), "menuchart") << "the menu stores into the display side";
    EXPECT_EQ(TextAt(bytes, 3212, 1024), "tintraprofile");
}

TEST_F(DisplayToolsTest, MenuOpensDispreadOnItsOwn)
{
    SettingsRecord target = targen::Defaults(1);
    // A target name is available on purpose, so that the default shown below proves the menu has
    // ignored it.
    target.Set(targen::kDisplayTargetName, "mychart");
    Save("targen.cfg", target);
    bool shown = false;
    {
        wxTEST_DIALOG(shown = ShowSingleTool(10017, nullptr, workingFolder, binFolder),
                      ExpectDialog<dispread>([](dispread& d) {
                          EXPECT_EQ(d.GetTitle(), "Display Read");
                          EXPECT_EQ(d.NextButton()->GetLabelText(), "Ok");
                          EXPECT_FALSE(d.SkipButton()->IsShown());
                          EXPECT_EQ(Shown(d, "Output File"), "tintradisplay") << "nothing taken from targen";
                          EXPECT_TRUE(d.DocPane()->GetHtmlWindow()->GetOpenedPage().Contains("dispread.html"));
                          // Cancels without performing anything in the dialog, so the file checked
                          // below comes from opening alone.
                          return wxID_CANCEL;
                      }));
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(folder.ReadFile("dispread.cfg").size(), dispread::kRecordSize);
}
