// Record texts on Windows: the ANSI code page. scripts/windows-test runs the
// suite under Wine in the C.UTF-8 locale, to which Wine gives the ANSI code
// page 1252, the one most Western Windows machines have.
#include <gtest/gtest.h>

#include "app/app_settings.h"
#include "app/manual_folder.h"
#include "framework/record_text.h"
#include "support/temp_folder.h"

namespace {

struct AnsiCase {
    const wchar_t* text;
    std::string bytes;
};

}  // namespace

TEST(RecordTextAnsi, TextsAreStoredInTheCodePageAndComeBackUnchanged)
{
    ASSERT_EQ(CodePageName(), "code page 1252") << "the cases below are code page 1252's";
    for (const AnsiCase& c : {AnsiCase{L"C:\\Tintra\\bin", "C:\\Tintra\\bin"},
                              AnsiCase{L"Farbr\u00e4ume", "Farbr\xE4ume"},  // one byte, not UTF-8's two
                              AnsiCase{L"\u20ac 5 \u2013 Zo\u00eb", "\x80 5 \x96 Zo\xEB"}, AnsiCase{L"", ""}}) {
        EXPECT_EQ(ToRecordText(c.text), c.bytes);
        EXPECT_EQ(FromRecordText(c.bytes), wxString(c.text));
        EXPECT_TRUE(CharactersOutsideCodePage(c.text).empty()) << wxString(c.text);
    }
    EXPECT_EQ(ToRecordText(L"Farbr\u00e4ume", 6), "Farbr\xE4") << "every character takes one byte";

    // Every byte a stored file may hold turns into a character and back.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string stored(1, static_cast<char>(byte));
        EXPECT_EQ(ToRecordText(FromRecordText(stored)), stored) << "byte " << byte;
    }
}

TEST(RecordTextAnsi, ATextTheCodePageCannotHoldIsNamedAndRefusedNeverMangled)
{
    struct Case {
        const wchar_t* text;
        const wchar_t* outside;  // each character once, in order
    };
    for (const Case& c :
         {Case{L"C:\\\u03a9mega", L"\u03a9"},
          // a look-alike exists ("a"), but would name another file
          Case{L"C:\\M\u0101ori", L"\u0101"}, Case{L"\u65e5\u672c \u03a9 \u65e5", L"\u65e5\u672c\u03a9"},
          Case{L"x\U0001F600", L"\U0001F600"}}) {
        EXPECT_EQ(CharactersOutsideCodePage(c.text), wxString(c.outside)) << wxString(c.text);
        const wxString why = CodePageRefusal(c.text);
        EXPECT_NE(why.find("code page 1252"), wxString::npos) << why;
        EXPECT_NE(why.find(c.outside), wxString::npos) << why;
    }
    EXPECT_TRUE(CodePageRefusal(L"Zo\u00eb").empty());

    // The program's own settings keep the folder they had.
    TempFolder folder;
    AppSettings settings(folder.Path());
    ASSERT_TRUE(settings.SetBinFolder(L"C:\\Tintra"));
    EXPECT_FALSE(settings.SetBinFolder(L"C:\\\u03a9mega"));
    EXPECT_EQ(settings.BinFolder(), "C:\\Tintra");
    ManualFolderSettings manuals(folder.Path());
    EXPECT_FALSE(manuals.SetFolder(L"C:\\\u65e5\u672c"));
    EXPECT_EQ(manuals.Folder(), "");
}
