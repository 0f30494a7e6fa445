/*
 * Checks how a toolset folder is examined, described and found on a search path, and how the
 * chosen manual folder is kept on disk. The tests build small toolsets of stub files in temporary
 * folders, run the check on them and compare both the result's lists and the sentence made from
 * it. The last test saves settings with one object and loads them with another, so the value has
 * to pass through the file.
 */
#include <functional>

#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/manual_folder.h"
#include "app/toolset_check.h"
#include "framework/doc_path.h"
#include "framework/executable_name.h"
#include "support/temp_folder.h"

namespace {

// A toolset laid out as a package would leave it: "<root>/bin" and "<root>/doc".
struct Toolset {
    // Declared before bin and doc because their initializers call it; members are initialized in
    // order of declaration.
    TempFolder root;
    wxString bin = root.File("bin");
    wxString doc = root.File("doc");

    Toolset()
    {
        wxFileName::Mkdir(bin);
        wxFileName::Mkdir(doc);
    }

    // Calling this again for a program that exists rewrites the stub and sets its mode anew, which
    // is how a case turns one of fifteen good programs into one that cannot run.
    void AddProgram(const wxString& program, bool runnable = true) const
    {
        wxFileName path = ExecutablePath(bin, program);
        // The temporary wxFile closes at the end of this statement, before the permissions are
        // changed.
        wxFile(path.GetFullPath(), wxFile::write).Write("#!/bin/sh\n");
        path.SetPermissions(runnable ? 0755 : 0644);
    }
    void AddAllPrograms() const
    {
        for (const char* program : kToolsetPrograms)
            AddProgram(program);
    }
};

}  // namespace

TEST(ToolsetCheck, SaysWhichProgramsAreThereAndWhichAreNot)
{
    // The lists are compared as vectors, so the order of the names counts as well as the names
    // themselves.
    struct Case {
        const char* what;
        std::function<void(const Toolset&)> lay;
        std::size_t found;
        std::vector<wxString> missing, notRunnable;
        const char* firstLine;
    };
    const std::vector<wxString> none;
    const Case cases[] = {
        {"all programs", [](const Toolset& t) { t.AddAllPrograms(); }, 15, none, none, "All 15 programs found."},
        {"some missing",
         [](const Toolset& t) {
             t.AddAllPrograms();
             wxRemoveFile(ExecutablePath(t.bin, "scanin").GetFullPath());
             wxRemoveFile(ExecutablePath(t.bin, "collink").GetFullPath());
         },
         13,
         {"scanin", "collink"},
         none,
         "13 of 15 programs found; missing: scanin, collink."},
#ifndef _WIN32  // Windows files have no permission to run
        {"one not runnable",
         [](const Toolset& t) {
             // The stub is still there but no longer executable, so it leaves the found list for
             // notRunnable and not for missing: 15 - 1 = 14.
             t.AddAllPrograms();
             t.AddProgram("colprof", false);
         },
         14,
         none,
         {"colprof"},
         "14 of 15 programs found; missing: colprof (not runnable)."},
#endif
        {"a folder under a program's name",
         [](const Toolset& t) {
             t.AddAllPrograms();
             // The file has to go first, since a folder cannot be made under a name already taken.
             // With targen a folder and dispcal gone, 15 - 2 = 13 remain, and the two end up in
             // different lists.
             wxRemoveFile(ExecutablePath(t.bin, "targen").GetFullPath());
             wxFileName::Mkdir(ExecutablePath(t.bin, "targen").GetFullPath());
             wxRemoveFile(ExecutablePath(t.bin, "dispcal").GetFullPath());
         },
         13,
         {"dispcal"},
         {"targen"},
         "13 of 15 programs found; missing: dispcal, targen (not runnable)."},
        {"empty folder",
         [](const Toolset&) {},
         0,
         {kToolsetPrograms.begin(), kToolsetPrograms.end()},
         none,
         "0 of 15 programs found: none of the toolset is here."},
    };
    for (const Case& c : cases) {
        // A fresh toolset for each case keeps one case's removals out of the next.
        Toolset toolset;
        c.lay(toolset);
        const ToolsetCheck check = CheckToolset(toolset.bin, "");
        EXPECT_TRUE(check.folderExists) << c.what;
        EXPECT_EQ(check.found.size(), c.found) << c.what;
        EXPECT_EQ(check.missing, c.missing) << c.what;
        EXPECT_EQ(check.notRunnable, c.notRunnable) << c.what;
        // The line after the first names the manual folder, whose temporary path has no place in a
        // fixed table.
        EXPECT_EQ(DescribeToolset(toolset.bin, check).BeforeFirst('\n'), c.firstLine) << c.what;
    }
}

TEST(ToolsetCheck, AMissingOrUnchosenFolderFindsNothing)
{
    Toolset toolset;
    // The programs exist in the toolset's own bin folder, so finding none shows that only the
    // folder asked for is searched.
    toolset.AddAllPrograms();
    const wxString gone = toolset.root.Path() + "/gone/bin";
    const ToolsetCheck missing = CheckToolset(gone, "");
    EXPECT_FALSE(missing.folderExists);
    EXPECT_TRUE(missing.found.empty());
    EXPECT_EQ(missing.missing.size(), 15u);
    // The doc folder is looked for beside the bin folder even when neither exists: ".../gone/bin"
    // gives ".../gone/doc", written with the platform's separators.
    EXPECT_EQ(DescribeToolset(gone, missing),
              "0 of 15 programs found: the folder does not exist.\nNo manual pages in " + toolset.root.Path() +
                  wxFILE_SEP_PATH + "gone" + wxFILE_SEP_PATH + "doc.");

    const ToolsetCheck unchosen = CheckToolset("", "");
    EXPECT_TRUE(unchosen.found.empty());
    EXPECT_EQ(DescribeToolset("", unchosen), "No bin folder chosen.") << "no manual line for no folder at all";
}

TEST(ToolsetCheck, LooksForTheManualPagesWhereTheDocPanesWill)
{
    Toolset toolset;
    toolset.AddAllPrograms();
    TempFolder elsewhere;

    EXPECT_FALSE(CheckToolset(toolset.bin, "").manualPages) << "an empty doc folder";
    // One page is enough to count as a manual; the folder alone was not.
    wxFile(wxFileName(toolset.doc, "dispcal.html").GetFullPath(), wxFile::write).Write("<html></html>");
    ToolsetCheck beside = CheckToolset(toolset.bin, "");
    EXPECT_TRUE(beside.manualPages);
    EXPECT_EQ(DescribeToolset(toolset.bin, beside),
              "All 15 programs found.\nManual pages found in " + toolset.doc + ".");

    ToolsetCheck chosen = CheckToolset(toolset.bin, elsewhere.Path());
    EXPECT_FALSE(chosen.manualPages) << "a chosen manual folder replaces the one beside the bin folder";
    EXPECT_EQ(chosen.manualFolder, elsewhere.Path());
    // Here a different page, TintraDoc.html, is enough by itself.
    elsewhere.WriteFile("TintraDoc.html", "<html></html>");
    EXPECT_TRUE(CheckToolset(toolset.bin, elsewhere.Path()).manualPages);
}

TEST(ToolsetFolderOnSearchPath, IsTheFolderOfTheFirstOfDispcalColprofTargen)
{
    // Each folder offers one program: first has targen, second colprof, and third a dispcal that
    // cannot be run.
    Toolset first, second, third;
    first.AddProgram("targen");
    second.AddProgram("colprof");
    // Not runnable: passed over. Windows files have no permission to run; a
    // folder under the program's name stands in there.
#ifdef _WIN32
    wxFileName::Mkdir(ExecutablePath(third.bin, "dispcal").GetFullPath());
#else
    third.AddProgram("dispcal", false);
#endif
    // The platform's own list separator is needed, as a colon would split Windows paths after the
    // drive letter.
    const wxString sep = wxPATH_SEP;
    struct Case {
        wxString path;
        wxString expected;
    };
    // The kind of program outranks the position in the path: first.bin is listed earliest, yet
    // second.bin wins with colprof.
    const Case cases[] = {
        {first.bin + sep + second.bin + sep + third.bin, second.bin},  // colprof before targen, whatever the order
        {first.bin, first.bin},
        {third.bin, ""},
        {"", ""},
        {sep + "relative/bin" + sep, ""},
        {first.bin + "/" + sep + "/nowhere", first.bin},  // a trailing separator gives the plain folder
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolsetFolderOnSearchPath(c.path), c.expected) << c.path;

    second.AddProgram("dispcal");
    EXPECT_EQ(ToolsetFolderOnSearchPath(first.bin + sep + second.bin), second.bin) << "dispcal comes first";
}

TEST(ManualFolderSettings, KeepsTheFolderInAFileOfItsOwn)
{
    TempFolder folder;
    ManualFolderSettings unset(folder.Path());
    unset.Load();
    EXPECT_EQ(unset.Folder(), "") << "no file: no manual folder";
    EXPECT_FALSE(folder.Has("tintradoc.cfg")) << "loading writes nothing";

    ManualFolderSettings settings(folder.Path());
    ASSERT_TRUE(settings.SetFolder("/usr/share/doc/tintra"));
    ASSERT_TRUE(settings.Save());
    const std::string bytes = folder.ReadFile("tintradoc.cfg");
    // ASSERT rather than EXPECT, so that a file of the wrong size ends the test before its bytes
    // are taken apart.
    ASSERT_EQ(bytes.size(), 1028u);
    // Read low byte first, these four bytes are 0x0404 = 1028, the same number as the file's size.
    // The explicit length 4 is needed because the literal contains zeros, at which the string
    // would otherwise end.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x04\x04\0\0", 4));
    EXPECT_FALSE(folder.Has("tintracms.cfg"));

    ManualFolderSettings again(folder.Path());
    again.Load();
    EXPECT_EQ(again.Folder(), "/usr/share/doc/tintra");
    // One slash and 1023 letters make 1024 characters, as many as the bytes after the first four.
    // The refusal must leave the loaded folder in place.
    EXPECT_FALSE(again.SetFolder("/" + wxString(1023, 'a')));
    EXPECT_EQ(again.Folder(), "/usr/share/doc/tintra");
}
