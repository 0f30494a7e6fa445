// The dialogs of the Printers chain's first steps: printtarg, printread and
// the two converters cb2cgats and kodak2cgats.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/propgrid/propgridiface.h>
#include <wx/testing.h>

#include "app/single_tool.h"
#include "framework/executable_name.h"
#include "framework/settings_file.h"
#include "support/expect_dialog.h"
#include "support/gui_fixture.h"
#include "support/json_text.h"
#include "support/record_bytes.h"
#include "support/tool_rows.h"
#include "tools/cb2cgats.h"
#include "tools/kodak2cgats.h"
#include "tools/printread.h"
#include "tools/printtarg.h"
#include "tools/targen.h"
#include "workflows/chain.h"

namespace {

using Opener = std::function<std::unique_ptr<ToolDialog>()>;

// Feeds each test a folder of .cfg files, opens the real tool dialogs on it, and compares three
// things with tables of expected values: the rows of the grid, the bytes of the saved records, and
// the logs left by a run. A test seeds or deletes the .cfg files first, then opens a dialog
// through an Opener, edits rows by their labels, and either cancels or confirms. The cases of one
// test share the same folder, so files left by one case are still there for the next unless it
// removes or overwrites them.
struct PrintersToolsTest : GuiTest, ToolRows {
    // As the Printers chain builds them: "Next" and "Skip".
    template <class Tool>
    Opener InChain()
    {
        // Building is put off until the opener is called, because opening a dialog can already
        // create its .cfg file; the case tables can therefore be filled before anything touches
        // the folder. The lambda keeps a pointer to the fixture and must not outlive it. The last
        // two arguments are the "Ok" and "Skip" flags, here 0 and 1.
        return [this] { return std::unique_ptr<ToolDialog>(new Tool(nullptr, &workingFolder, &binFolder, 0, 1)); };
    }
    std::unique_ptr<ToolDialog> Printread() { return InChain<printread>()(); }

    void Save(const char* baseName, SettingsRecord record) { SaveRecordFile(folder.File(baseName), record); }
    void Remove(const char* fileName)
    {
        // The check first makes Remove usable at the start of a case whether or not an earlier one
        // left the file, without a failed removal.
        if (folder.Has(fileName))
            wxRemoveFile(folder.File(fileName));
    }

    // A targen.cfg whose size field and length both stop at `size` bytes.
    void WriteShortTargen(std::size_t size, const std::string& tail = "")
    {
        // The tail takes the last bytes, so the file is exactly `size` long: 3217 with "short"
        // gives 3212 zero bytes and then the five letters. `size` must be at least two bytes more
        // than the tail, or the unsigned subtraction wraps or the two writes below miss the
        // string.
        std::string bytes(size - tail.size(), '\0');
        // The size field is little-endian. 3217 is 0x0C91, so the bytes are 0x91 and 0x0C, and the
        // zeros already in place serve as the two upper bytes. This holds for sizes below 65536.
        bytes[0] = char(size & 0xff);
        bytes[1] = char(size >> 8);
        folder.WriteFile("targen.cfg", bytes + tail);
    }
};

// The argument list as the simulator logs it, in JSON.
std::string JsonArguments(const std::vector<std::string>& arguments)
{
    // The result is searched for as a substring of the log, so it has to match the log's spacing
    // exactly: two arguments a and b give "argv":["a","b"] with no blank after the comma.
    std::string json = "\"argv\":[";
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        json += (i ? ",\"" : "\"") + InJson(arguments[i]) + '"';
    }
    return json + "]";
}

// The labels of every row and category under the grid's root, in order.
std::vector<std::string> Labels(const ToolDialog& dialog)
{
    std::vector<std::string> labels;
    // wxPG_ITERATE_ALL is needed to reach categories and the rows inside a collapsed one;
    // printtarg's "Page Width" and "Page Height" sit in such a category.
    for (wxPropertyGridIterator it = dialog.Grid()->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
        labels.push_back((*it)->GetLabel().utf8_string());
    return labels;
}

// Labels come back in index order, and that order matters beyond display: Set picks a choice by
// its index, so 2L on printtarg's instrument row means "DTP 51" and leads to -i52.
std::vector<std::string> ChoiceLabels(const wxPGProperty& property)
{
    std::vector<std::string> labels;
    const wxPGChoices& choices = property.GetChoices();
    for (unsigned i = 0; i < choices.GetCount(); ++i)
        labels.push_back(choices.GetLabel(i).utf8_string());
    return labels;
}

}  // namespace

// --- First opening -----------------------------------------------------------

TEST_F(PrintersToolsTest, FirstOpeningWritesTheDefaultsEvenWhenCancelled)
{
    struct IntCheck {
        std::size_t offset;
        std::int32_t value;
    };
    struct TextCheck {
        std::size_t offset;
        // Bytes reserved for the text in the record, not the length of the expected text.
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
        const char* title;
        const char* file;
        // Checked twice: as the length of the file and as the value of the record's leading size
        // field.
        std::size_t size;
        // Looked for inside the name of the page opened in the documentation pane, so the folder
        // in front of it doesn't matter.
        const char* manual;
        std::vector<IntCheck> ints;
        std::vector<TextCheck> texts;
        std::vector<ShownCheck> shown;
    };
    // The sizes follow from the last text field: printtarg's name starts at 204 and is 1024 wide,
    // which ends the record at 1228; kodak2cgats has three such fields from byte 12, so 12 + 3 *
    // 1024 = 3084. Shown texts are compared exactly, including the blank that ends the white
    // encoding's "DeviceGray ".
    const Case cases[] = {
        {"printtarg",
         InChain<printtarg>(),
         "Create Print Targets",
         "printtarg.cfg",
         1228,
         "printtarg.html",
         {{4, 1}, {8, 0}, {12, 0}, {20, 0}, {36, 0}, {44, 0}, {48, 0}, {56, 0}, {188, 0}, {192, 0}, {200, 0}},
         {{204, 1024, "tintraprofile"}, {60, 64, ""}, {124, 64, ""}},
         {{"Verbose (-v)", "True"},
          {"Instrument Type (-i)", "DTP 20"},
          {"Spacer Type (-c,-b,-n)", "Force Color Spacers"},
          {"Additive Grayscale (White) Encoding (-w)", "DeviceGray "},
          {"Substractive Grayscale (Black) Encoding (-k)", "DeviceGray"},
          {"Page Size (-p)", "A4"},
          {"Page Width", "0"},
          {"Output File", "tintraprofile"}}},
        {"printread",
         InChain<printread>(),
         "Read Print Targets",
         "printread.cfg",
         1068,
         "printread.html",
         {{4, 1}, {8, 0}, {24, 0}, {32, 0}, {36, 0}, {40, 0}},
         {{44, 1024, "tintraprofile"}},
         {{"Measurement Mode (-x)", "Instrument"}, {"Output File", "tintraprofile"}}},
        {"cb2cgats",
         InChain<cb2cgats>(),
         "Cb2cgats",
         "cb2cgats.cfg",
         2060,
         "cb2cgats.html",
         {{4, 1}, {8, 0}},
         {{12, 1024, ""}, {1036, 1024, "tintraprofile"}},
         {{"ColorBlind Files", ""}, {"Input/Output Name", "tintraprofile"}}},
        {"kodak2cgats",
         InChain<kodak2cgats>(),
         "Kodak2cgats",
         "kodak2cgats.cfg",
         3084,
         "kodak2cgats.html",
         {{4, 1}, {8, 0}},
         {{12, 1024, ""}, {1036, 1024, ""}, {2060, 1024, "tintraprofile"}},
         {{"Alternate Patch refrence (-r)", ""}, {"Kodak Input File", ""}, {"Output Ti3 Name", "tintraprofile"}}},
    };
    for (const Case& c : cases) {
        {
            // The dialog lives only inside this block, so the bytes read afterwards are what
            // remains on disk once it has been cancelled and destroyed.
            auto dialog = c.open();
            EXPECT_EQ(dialog->GetTitle(), c.title) << c.what;
            EXPECT_EQ(dialog->GetId(), 1006) << c.what;
            EXPECT_EQ(dialog->NextButton()->GetLabelText(), "Next") << c.what;
            EXPECT_TRUE(dialog->SkipButton()->IsShown()) << c.what;
            EXPECT_TRUE(dialog->DocPane()->GetHtmlWindow()->GetOpenedPage().Contains(c.manual)) << c.what;
            for (const ShownCheck& s : c.shown)
                EXPECT_EQ(Shown(*dialog, s.label), s.shown) << c.what << ": " << s.label;
            EXPECT_EQ(dialog->Perform(kCancelCode), kCancelCode);
            // -1 is the status of a dialog that has run no tool; the tests that confirm expect 0
            // instead.
            EXPECT_EQ(dialog->ExitStatus(), -1) << c.what;
        }
        const std::string bytes = folder.ReadFile(c.file);
        // An ASSERT, because the checks below index into these bytes at fixed offsets. It leaves
        // the whole test, so the remaining tools are not looked at after a wrong size.
        ASSERT_EQ(bytes.size(), c.size) << c.what;
        EXPECT_EQ(IntAt(bytes, 0), int(c.size)) << c.what;
        for (const IntCheck& i : c.ints)
            EXPECT_EQ(IntAt(bytes, i.offset), i.value) << c.what << " at " << i.offset;
        for (const TextCheck& t : c.texts)
            EXPECT_EQ(TextAt(bytes, t.offset, t.width), t.text) << c.what << " at " << t.offset;
    }
    // The four dialogs shared this folder, so one look after the loop covers them together.
    EXPECT_FALSE(folder.Has("toolsim.log")) << "nothing ran";
    EXPECT_FALSE(folder.Has("targen.cfg")) << "printread reads targen's file, never creates it";
    EXPECT_TRUE(TakeLoggedMessages().empty()) << "a missing targen.cfg is no error";
}

TEST_F(PrintersToolsTest, GridsShowEveryRowInOrderWithItsChoicesAndFilters)
{
    struct ChoiceCheck {
        const char* label;
        std::vector<std::string> choices;
    };
    struct FilterCheck {
        const char* label;
        const char* wildcard;
    };
    struct Case {
        const char* what;
        Opener open;
        // Categories are listed along with the rows, in display order. The labels are also the
        // keys by which Row and Set find a row, so their spelling here has to be the grid's own,
        // letter for letter.
        std::vector<std::string> rows;
        std::vector<ChoiceCheck> choices;
        std::vector<FilterCheck> filters;
    };
    const Case cases[] = {
        {"printtarg",
         InChain<printtarg>(),
         {"PrintTarg Parameters",
          "Verbose (-v)",
          "Instrument Type (-i)",
          "Scale patches and Spacers (-a)",
          "Scale Spacers (-A)",
          "Use Hexgon patches for SpectroScan (-h)",
          "Don't Randomize patches (-r)",
          "Create Scan Chart file (-s)",
          "Create Scan Chart without Wide Strip (-S)",
          "Spacer Type (-c,-b,-n)",
          "Create DeviceN Fallback (-f)",
          "Additive Grayscale (White) Encoding (-w)",
          "Substractive Grayscale (Black) Encoding (-k)",
          "Create EPS File (-e)",
          "Random Number Start (-t)",
          "Change Pattern Strip Indexing (-x)",
          "Change Pattern Patch Indexing (-y)",
          "Set Page Margin (-m)",
          "Page Size (-p)",
          "Custom Page Size (-p)",
          "Page Width",
          "Page Height",
          "Output File"},
         {{"Instrument Type (-i)", {"DTP 20", "DTP 41", "DTP 51", "SpectroScan", "EyeOne"}},
          {"Spacer Type (-c,-b,-n)", {"Force Color Spacers", "Force B&W Spacers", "No Spacers"}},
          {"Additive Grayscale (White) Encoding (-w)", {"DeviceGray ", "DeviceRGB", "Separation", "DeviceN"}},
          {"Substractive Grayscale (Black) Encoding (-k)", {"DeviceGray", "DeviceCMYK", "Seperation", "DeviceN"}},
          {"Page Size (-p)", {"A4", "A4R", "A3", "A2", "Letter", "LetterR", "Legal", "11x17", "Custom"}}},
         {{"Output File", "All files (*.ti2)|*.ti2"}}},
        {"printread",
         InChain<printread>(),
         {"PrintRead Parameters", "Verbose (-v)", "Communication Port Number (-c)", "Use Transmissin Mode (-t)",
          "Use Emissive Mode (-e)", "Use Patch Mode rather than strip (-p)", "Measurement Mode (-x)",
          "Don't save spectral data (-n)", "Use high res spectrum mode (-h)", "Patch consistency tollerance ratio (-T)",
          "Debug Level (-D)", "Output File"},
         {{"Measurement Mode (-x)", {"Instrument", "Hand Entered Lab", "Hand Enterer XYZ"}}},
         {{"Output File", "All files (*.ti3)|*.ti3"}}},
        {"cb2cgats",
         InChain<cb2cgats>(),
         {"Cb2cgats Parameters", "Verbose (-v)", "Ink Limit (-l)", "ColorBlind Files", "Input/Output Name"},
         {},
         {{"ColorBlind Files", "ColorBlind files (*.cmy)|*.cmy"}, {"Input/Output Name", "All files (*.ti1)|*.ti1"}}},
        {"kodak2cgats",
         InChain<kodak2cgats>(),
         {"kodak2cgats Parameters", "Verbose (-v)", "Ink Limit (-l)", "Alternate Patch refrence (-r)",
          "Kodak Input File", "Output Ti3 Name"},
         {},
         {{"Alternate Patch refrence (-r)", "Patch Refrence (*.*)|*.*"},
          {"Kodak Input File", "Kodak files (*.pat)|*.pat"},
          {"Output Ti3 Name", "All files (*.ti1)|*.ti1"}}},
    };
    for (const Case& c : cases) {
        auto dialog = c.open();
        EXPECT_EQ(Labels(*dialog), c.rows) << c.what;
        for (const ChoiceCheck& choice : c.choices) {
            // A label that isn't found yields null; the guard lets the loop go on to the other
            // rows instead of dereferencing it.
            if (wxPGProperty* property = Row(*dialog, choice.label)) {
                EXPECT_EQ(ChoiceLabels(*property), choice.choices) << c.what << ": " << choice.label;
            }
        }
        for (const FilterCheck& filter : c.filters) {
            if (wxPGProperty* property = Row(*dialog, filter.label)) {
                EXPECT_EQ(property->GetAttribute(wxPG_FILE_WILDCARD).GetString(), filter.wildcard)
                    << c.what << ": " << filter.label;
            }
        }
        // Every flag is a check box.
        for (wxPropertyGridIterator it = dialog->Grid()->GetIterator(); !it.AtEnd(); ++it) {
            // Flags are found by their type rather than by a list of labels, so a new flag row is
            // covered without touching the table. The default iterator is enough here, since
            // categories hold no flag value.
            if ((*it)->IsKindOf(wxCLASSINFO(wxBoolProperty))) {
                EXPECT_TRUE((*it)->GetAttribute(wxPG_BOOL_USE_CHECKBOX).GetBool())
                    << c.what << ": " << (*it)->GetLabel();
            }
        }
    }
}

TEST_F(PrintersToolsTest, PrinttargKeepsTheCustomPageSizeInACollapsedSubCategory)
{
    auto dialog = InChain<printtarg>()();
    wxPGProperty* main = Row(*dialog, "PrintTarg Parameters");
    wxPGProperty* custom = Row(*dialog, "Custom Page Size (-p)");
    // Both pointers are dereferenced below, so the test stops here if either row is missing.
    ASSERT_TRUE(main && custom);
    EXPECT_TRUE(custom->IsCategory());
    EXPECT_FALSE(custom->IsExpanded());
    EXPECT_EQ(custom->GetParent(), main);
    for (const char* label : {"Page Width", "Page Height"})
        EXPECT_EQ(Row(*dialog, label)->GetParent(), custom) << label;
    // "Output File" comes after the page width and height in the grid, so its place in the order
    // alone would not show whether it had landed in the sub-category. Its parent does.
    for (const char* label : {"Page Size (-p)", "Output File"})
        EXPECT_EQ(Row(*dialog, label)->GetParent(), main) << label;
}

// --- printread's name from targen -----------------------------------------------

TEST_F(PrintersToolsTest, PrintreadTakesTargensPrinterTargetNameAtEveryOpening)
{
    struct Case {
        const char* what;
        // Writes the targen.cfg that the case needs, or does nothing when the file is to be
        // missing.
        std::function<void()> makeTargen;
        std::string shown;
    };
    // Longer than the 1024-byte field, so that a slice of it can fill the field completely and
    // leave no room for an ending zero.
    const std::string longName(1100, 'n');
    // The printer target name starts at byte 3212 of targen's record and is 1024 bytes wide. A
    // record of 1200 bytes therefore ends well before it, and one of 3217 bytes ends five bytes
    // into it.
    const Case cases[] = {
        {"the printer-side name, not the display side or the current output",
         [this] {
             SettingsRecord record = targen::Defaults(targen::kPrinters);
             record.Set(targen::kPrinterTargetName, "printchart");
             record.Set(targen::kDisplayTargetName, "displaychart");
             record.Set(targen::kOutputFile, "current");
             Save("targen.cfg", record);
         },
         "printchart"},
        {"targen's defaults", [this] { Save("targen.cfg", targen::Defaults(targen::kMenu)); }, "tintraprofile"},
        {"an empty name is taken too",
         [this] {
             SettingsRecord record = targen::Defaults(targen::kPrinters);
             record.Set(targen::kPrinterTargetName, "");
             Save("targen.cfg", record);
         },
         ""},
        {"a missing targen.cfg changes nothing", [] {}, "stored"},
        {"a record that ends before the name gives an empty name", [this] { WriteShortTargen(1200); }, ""},
        {"a record that ends inside the name gives what it holds", [this] { WriteShortTargen(3212 + 5, "short"); },
         "short"},
        {"a size field of -1 reads the whole record",
         [this] {
             SettingsRecord record = targen::Defaults(targen::kPrinters);
             record.Set(targen::kPrinterTargetName, "whole");
             std::string bytes(reinterpret_cast<const char*>(record.Data()), record.Size());
             // Four 0xff bytes read as a 32-bit -1. The bytes go to disk through WriteFile, so the
             // altered size field arrives there as set.
             bytes[0] = bytes[1] = bytes[2] = bytes[3] = char(0xff);
             folder.WriteFile("targen.cfg", bytes);
         },
         "whole"},
        {"a name with no end inside its field is taken as its first 1023 bytes",
         [this, &longName] {
             SettingsRecord record = targen::Defaults(targen::kPrinters);
             // The size field is given the true length, so the unterminated name is the one
             // unusual thing about this record.
             record.Set(SettingsRecord::kSizeField, std::int32_t(record.Size()));
             std::string bytes(reinterpret_cast<const char*>(record.Data()), record.Size());
             // Fills bytes 3212 to 4235 with no zero among them. The expected name is one byte
             // shorter than the field, 1023, because the last byte is given up for the terminator.
             bytes.replace(3212, 1024, longName.substr(0, 1024));
             folder.WriteFile("targen.cfg", bytes);
         },
         longName.substr(0, 1023)},
    };
    for (const Case& c : cases) {
        // The case with a missing targen.cfg writes nothing itself and relies on this removal;
        // without it the file of the case before would be read.
        Remove("targen.cfg");
        SettingsRecord stored = printread::Defaults();
        // A name that differs from the default, so that "tintraprofile" taken from targen can be
        // told apart from printread's own value being kept.
        stored.Set(printread::kOutputFile, "stored");
        Save("printread.cfg", stored);
        c.makeTargen();
        // A snapshot of both files, taken after they are seeded and before a dialog opens. A
        // missing targen.cfg counts as empty text.
        const std::string before = folder.ReadFile("printread.cfg") + "|" +
            (folder.Has("targen.cfg") ? folder.ReadFile("targen.cfg") : std::string());

        // The flags are 0 and 1 as in the chain, then 1 and 0 as from the menu. The second opening
        // also shows that the name is taken again, not just the first time.
        for (int okFlag : {0, 1}) {
            // The chain's and the menu's flags alike.
            auto dialog = std::make_unique<printread>(nullptr, &workingFolder, &binFolder, okFlag, 1 - okFlag);
            EXPECT_EQ(Shown(*dialog, "Output File"), c.shown) << c.what;
            dialog->Perform(kCancelCode);
        }
        const std::string after = folder.ReadFile("printread.cfg") + "|" +
            (folder.Has("targen.cfg") ? folder.ReadFile("targen.cfg") : std::string());
        EXPECT_EQ(after, before) << c.what << ": nothing is written before the user confirms";
        EXPECT_TRUE(TakeLoggedMessages().empty()) << c.what;
    }
}

TEST_F(PrintersToolsTest, PrintreadStoresAndRunsWithTheTakenName)
{
    struct Case {
        const char* what;
        std::function<void()> makeTargen;
        // The name expected both in printread.cfg and at the end of the command once the user
        // confirms.
        const char* stored;
    };
    const Case cases[] = {
        {"a name from targen",
         [this] {
             SettingsRecord record = targen::Defaults(targen::kPrinters);
             record.Set(targen::kPrinterTargetName, "printchart");
             Save("targen.cfg", record);
         },
         "printchart"},
        {"an empty name runs with the default", [this] { WriteShortTargen(1200); }, "tintraprofile"},
    };
    for (const Case& c : cases) {
        // targen.cfg needs no removal here, because both cases overwrite it. printread.cfg must
        // go, or the first case's stored name would spoil the check for plain defaults below.
        Remove("printread.cfg");
        c.makeTargen();
        auto dialog = Printread();
        // Read before confirming: the opening has created the file, but targen's name is so far
        // only in the grid. 44 is where the name starts in printread's record.
        EXPECT_EQ(TextAt(folder.ReadFile("printread.cfg"), 44, 1024), "tintraprofile")
            << c.what << ": created with the defaults alone";
        Confirm(*dialog);
        EXPECT_EQ(dialog->ExitStatus(), 0) << c.what;
        EXPECT_EQ(TextAt(folder.ReadFile("printread.cfg"), 44, 1024), c.stored) << c.what;
        const std::string log = folder.ReadFile("printread.txt");
        const std::string tail = std::string(" -v \"") + c.stored + "\"";
        // Guards the unsigned subtraction in the next line; a log shorter than the tail would wrap
        // it, and substr would throw.
        ASSERT_GE(log.size(), tail.size()) << c.what;
        // Just the end is compared, since the line begins with the program's path. For the first
        // case the end is -v "printchart".
        EXPECT_EQ(log.substr(log.size() - tail.size()), tail) << c.what;
    }
}

// --- Reading the grid back ------------------------------------------------------

TEST_F(PrintersToolsTest, EmptiedTextsKeepTheStoredValueOrRestoreTheDefault)
{
    struct Case {
        const char* what;
        Opener open;
        const char* file;
        // Holds the command line of the tool's latest run as text.
        const char* runLog;
        const char* label;
        // Carries the offset and width at which the stored text is read back.
        TextField field;
        const char* typed;
        // Equal to `typed` where an emptied row keeps the stored value, and the default name where
        // it is an output row.
        const char* afterEmptying;
    };
    // The output names, which the commands need, fall back to "tintraprofile"; the other texts
    // stay as stored when emptied. The two indexing texts include their own option and leading
    // blank, as they go into the command unchanged.
    const Case cases[] = {
        {"printtarg strip indexing keeps", InChain<printtarg>(), "printtarg.cfg", "printtarg.txt",
         "Change Pattern Strip Indexing (-x)", printtarg::kStripIndexing, " -x A", " -x A"},
        {"printtarg patch indexing keeps", InChain<printtarg>(), "printtarg.cfg", "printtarg.txt",
         "Change Pattern Patch Indexing (-y)", printtarg::kPatchIndexing, " -y 1", " -y 1"},
        {"printtarg output restores its default", InChain<printtarg>(), "printtarg.cfg", "printtarg.txt", "Output File",
         printtarg::kOutputFile, "mychart", "tintraprofile"},
        {"printread output restores its default", InChain<printread>(), "printread.cfg", "printread.txt", "Output File",
         printread::kOutputFile, "mychart", "tintraprofile"},
        {"cb2cgats input keeps", InChain<cb2cgats>(), "cb2cgats.cfg", "cb2cgats.txt", "ColorBlind Files",
         cb2cgats::kInputFile, "chart.cmy", "chart.cmy"},
        {"cb2cgats output restores its default", InChain<cb2cgats>(), "cb2cgats.cfg", "cb2cgats.txt",
         "Input/Output Name", cb2cgats::kOutputName, "mychart", "tintraprofile"},
        {"kodak2cgats reference keeps", InChain<kodak2cgats>(), "kodak2cgats.cfg", "kodak2cgats.txt",
         "Alternate Patch refrence (-r)", kodak2cgats::kPatchReference, "ref.txt", "ref.txt"},
        {"kodak2cgats input keeps", InChain<kodak2cgats>(), "kodak2cgats.cfg", "kodak2cgats.txt", "Kodak Input File",
         kodak2cgats::kInputFile, "scan.pat", "scan.pat"},
        {"kodak2cgats output restores its default", InChain<kodak2cgats>(), "kodak2cgats.cfg", "kodak2cgats.txt",
         "Output Ti3 Name", kodak2cgats::kOutputName, "mychart", "tintraprofile"},
    };
    // The same dialog is confirmed twice: the first time stores the typed text, so that the
    // second, with the row empty, has a stored value to keep or replace.
    for (const Case& c : cases) {
        auto dialog = c.open();
        Set(*dialog, c.label, c.typed);
        Confirm(*dialog);
        Set(*dialog, c.label, "");
        Confirm(*dialog);
        EXPECT_EQ(TextAt(folder.ReadFile(c.file), c.field.offset, c.field.width), c.afterEmptying) << c.what;
        const std::string log = folder.ReadFile(c.runLog);
        EXPECT_NE(log.find(c.afterEmptying), std::string::npos) << c.what << ": " << log;
        // Where the default returns, the typed text must be gone from the log, which also relies
        // on the second run replacing the first one's line. Where the text is kept, this check
        // would contradict the one above.
        if (std::string(c.typed) != c.afterEmptying) {
            EXPECT_EQ(log.find(c.typed), std::string::npos) << c.what << ": " << log;
        }
    }
}

TEST_F(PrintersToolsTest, TextsLongerThanTheirFieldAreStoredCut)
{
    struct Case {
        const char* what;
        Opener open;
        const char* file;
        const char* label;
        TextField field;
    };
    const Case cases[] = {
        {"printtarg strip indexing", InChain<printtarg>(), "printtarg.cfg", "Change Pattern Strip Indexing (-x)",
         printtarg::kStripIndexing},
        {"printtarg patch indexing", InChain<printtarg>(), "printtarg.cfg", "Change Pattern Patch Indexing (-y)",
         printtarg::kPatchIndexing},
        {"printtarg output", InChain<printtarg>(), "printtarg.cfg", "Output File", printtarg::kOutputFile},
        {"printread output", InChain<printread>(), "printread.cfg", "Output File", printread::kOutputFile},
        {"cb2cgats input", InChain<cb2cgats>(), "cb2cgats.cfg", "ColorBlind Files", cb2cgats::kInputFile},
        {"kodak2cgats reference", InChain<kodak2cgats>(), "kodak2cgats.cfg", "Alternate Patch refrence (-r)",
         kodak2cgats::kPatchReference},
    };
    // The temporary pointer lives until the end of the full expression, so the dialog outlasts the
    // helper's whole call.
    for (const Case& c : cases)
        ExpectLongTextCutToItsField(*c.open(), folder, c.file, c.label, c.field, c.what);
}

TEST_F(PrintersToolsTest, AnOlderShorterPrinttargFileKeepsTheLaterDefaults)
{
    // A record that stops after the random number start.
    SettingsRecord older = printtarg::Defaults();
    // 3 and 9 differ from the defaults of 0, so finding them later proves that they came from the
    // short file. Index 3 of the instrument list is "SpectroScan".
    older.Set(printtarg::kInstrument, 3);
    older.Set(printtarg::kRandomStart, 9);
    // The random number start is a 4-byte integer at offset 56, so the record is cut at 56 + 4 =
    // 60.
    std::string bytes(reinterpret_cast<const char*>(older.Data()), 60);
    // 60 fits into the lowest byte of the size field, and the other three are cleared of the full
    // record's size.
    bytes[0] = 60;
    bytes[1] = bytes[2] = bytes[3] = 0;
    folder.WriteFile("printtarg.cfg", bytes);

    auto dialog = InChain<printtarg>()();
    EXPECT_EQ(Shown(*dialog, "Instrument Type (-i)"), "SpectroScan");
    // The output name lies at byte 204, past the end of the 60-byte file, so what is shown can
    // only be the default.
    EXPECT_EQ(Shown(*dialog, "Output File"), "tintraprofile");
    Confirm(*dialog);
    const std::string saved = folder.ReadFile("printtarg.cfg");
    // Confirming writes the record at its full length again, with the older values kept and the
    // later fields filled in.
    ASSERT_EQ(saved.size(), printtarg::kRecordSize);
    EXPECT_EQ(IntAt(saved, 0), 1228);
    EXPECT_EQ(IntAt(saved, 56), 9);
    EXPECT_EQ(TextAt(saved, 204, 1024), "tintraprofile");
}

// --- Running ---------------------------------------------------------------------

TEST_F(PrintersToolsTest, EachToolRunsItsCommandInTheWorkingFolder)
{
    struct Case {
        const char* what;
        Opener open;
        std::function<void(ToolDialog&)> edit;
        const char* program;
        const char* runLog;
        // What follows the program's path in the text log, compared in full with its quotes and
        // blanks.
        std::string pieces;
        // The same command as the process received it, split and without the enclosing quotes; the
        // program's path is put in front later.
        std::vector<std::string> arguments;
        std::string written;
    };
#ifdef __WINDOWS__
    const std::string odd = "my 'odd' reading";  // Windows names no file with a double quote
#else
    // The text log shows this name with its inner quotes unescaped, while the process must still
    // receive it as one unbroken argument. Splitting the logged line at its quotes would not give
    // that result.
    const std::string odd = "my \"odd\" reading";
#endif
    const Case cases[] = {
        {"printtarg",
         InChain<printtarg>(),
         [](ToolDialog& d) {
             Set(d, "Instrument Type (-i)", 2L);
             Set(d, "Change Pattern Strip Indexing (-x)", " -x \"A Z\"");
             // Index 8 is "Custom", the choice with which the width and height entered below reach
             // the command, with two decimals each: -p210.00x297.00.
             Set(d, "Page Size (-p)", 8L);
             Set(d, "Page Width", 210.0);
             Set(d, "Page Height", 297.0);
             Set(d, "Output File", "my chart");
         },
         "printtarg",
         "printtarg.txt",
         R"( -v -i52 -c -x "A Z" -p210.00x297.00 "my chart")",
         {"-v", "-i52", "-c", "-x", "A Z", "-p210.00x297.00", "my chart"},
         "my chart.ti2"},
        {"printread",
         InChain<printread>(),
         [odd](ToolDialog& d) {
             Set(d, "Use high res spectrum mode (-h)", true);
             // Index 1, "Hand Entered Lab", becomes -xl. It comes before -H in the command
             // although it is set after it here: the order of the options doesn't follow the order
             // of the edits.
             Set(d, "Measurement Mode (-x)", 1L);
             Set(d, "Output File", odd);
         },
         "printread",
         "printread.txt",
         " -v -xl -H \"" + odd + "\"",
         {"-v", "-xl", "-H", odd},
         odd + ".ti3"},
        {"cb2cgats",
         InChain<cb2cgats>(),
         [](ToolDialog& d) {
             // Number and option form one argument, -l250. The output name is left alone, so the
             // default names the file that the run leaves.
             Set(d, "Ink Limit (-l)", 250L);
             Set(d, "ColorBlind Files", "blind chart.cmy");
         },
         "cb2cgats",
         "cb2cgats.txt",
         R"( -v -l250 "blind chart.cmy" "tintraprofile")",
         {"-v", "-l250", "blind chart.cmy", "tintraprofile"},
         "tintraprofile.ti3"},
        {"kodak2cgats",
         InChain<kodak2cgats>(),
         [](ToolDialog& d) {
             // Only the file name is quoted, directly after the option, so the process gets -rmy
             // ref.txt as a single argument.
             Set(d, "Alternate Patch refrence (-r)", "my ref.txt");
             Set(d, "Kodak Input File", "scan.pat");
             Set(d, "Output Ti3 Name", "converted");
         },
         "kodak2cgats",
         "kodak2cgats.txt",
         R"( -v -r"my ref.txt" "scan.pat" "converted")",
         {"-v", "-rmy ref.txt", "scan.pat", "converted"},
         "converted.ti3"},
    };
    for (const Case& c : cases) {
        // The simulator's log is shared by the tools, and the count of lines below is meant for
        // this case's run alone.
        Remove("toolsim.log");
        auto dialog = c.open();
        c.edit(*dialog);
        Confirm(*dialog);
        EXPECT_EQ(dialog->ExitStatus(), 0) << c.what;

        // ExecutablePath supplies the name as the platform needs it, so the same table serves on
        // each of them.
        const std::string program = ExecutablePath(binFolder, c.program).GetFullPath().utf8_string();
        EXPECT_EQ(folder.ReadFile(c.runLog), program + c.pieces) << c.what;
        std::vector<std::string> arguments = {program};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const std::string log = folder.ReadFile("toolsim.log");
        // The simulator writes one line per run, so a single newline means that confirming started
        // the tool exactly once.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << c.what << ": one run";
        EXPECT_NE(log.find(JsonArguments(arguments)), std::string::npos) << c.what << ": " << log;
        EXPECT_TRUE(folder.Has(c.written)) << c.what;
    }
}

// --- The menu ---------------------------------------------------------------------

TEST_F(PrintersToolsTest, MenuOpensEachToolAloneWithOk)
{
    struct Case {
        int menuId;
        const char* title;
        // The expectation below accepts any ToolDialog, so the cast is what tells the four tools
        // apart.
        std::function<bool(ToolDialog&)> isTheTool;
        const char* file;
    };
    const Case cases[] = {
        {10015, "Create Print Targets", [](ToolDialog& d) { return dynamic_cast<printtarg*>(&d) != nullptr; },
         "printtarg.cfg"},
        {10016, "Read Print Targets", [](ToolDialog& d) { return dynamic_cast<printread*>(&d) != nullptr; },
         "printread.cfg"},
        {10022, "Cb2cgats", [](ToolDialog& d) { return dynamic_cast<cb2cgats*>(&d) != nullptr; }, "cb2cgats.cfg"},
        {10023, "Kodak2cgats", [](ToolDialog& d) { return dynamic_cast<kodak2cgats*>(&d) != nullptr; },
         "kodak2cgats.cfg"},
    };
    for (const Case& c : cases) {
        bool shown = false;
        {
            // The hook answers the modal dialog in place of a user, so the call returns without
            // waiting. `shown` comes back true even though the answer is Cancel: it tells that the
            // id opened a tool, not that the user accepted it.
            wxTEST_DIALOG(shown = ShowSingleTool(c.menuId, nullptr, workingFolder, binFolder),
                          ExpectDialog<ToolDialog>([&c](ToolDialog& d) {
                              EXPECT_TRUE(c.isTheTool(d)) << c.menuId;
                              EXPECT_EQ(d.GetTitle(), c.title);
                              EXPECT_EQ(d.NextButton()->GetLabelText(), "Ok");
                              EXPECT_FALSE(d.SkipButton()->IsShown());
                              return wxID_CANCEL;
                          }));
        }
        EXPECT_TRUE(shown) << c.menuId;
        // Opening from the menu and cancelling leaves the settings file behind, just as in the
        // chain.
        EXPECT_TRUE(folder.Has(c.file)) << c.menuId;
    }
    EXPECT_FALSE(folder.Has("toolsim.log"));
}
