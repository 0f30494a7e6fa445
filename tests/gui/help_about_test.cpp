// The documentation viewer and the About box of the main window's "Help" menu.
#include <functional>
#include <vector>

#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "app/About.h"
#include "support/gui_fixture.h"
#include "support/main_window.h"

namespace {

// Drives the help viewer and the About box through the main window's own commands and then
// inspects the live widgets. Each test opens a main window on a bin folder and sends it wxID_HELP
// or wxID_ABOUT with ProcessCommand. Viewers are then found by scanning the application's
// top-level windows. The About box is modal, so its checks run in a WhenModal callback that must
// be registered before the command is sent, and that callback also has to close the box so that
// the command can return.
struct HelpAboutTest : GuiTest {
    // The open viewer frames, oldest first.
    static std::vector<wxFrame*> Viewers()
    {
        std::vector<wxFrame*> viewers;
        // A viewer is recognised as a wxFrame that is not the main window. Dialogs are not
        // wxFrames and drop out in the same cast.
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<wxFrame*>(window); frame && !dynamic_cast<TintraCMS*>(frame))
                viewers.push_back(frame);
        return viewers;
    }

    static wxHtmlWindow* Page(const wxFrame& viewer)
    {
        // The help window has to be the viewer's first child. If it is not, the failure is
        // recorded and null returned, since a function with a return value cannot use ASSERT_TRUE;
        // callers that go on to use the page check it first.
        auto* help = dynamic_cast<wxHtmlHelpWindow*>(viewer.GetChildren().GetFirst()->GetData());
        EXPECT_TRUE(help);
        return help ? help->GetHtmlWindow() : nullptr;
    }

    // Writes a manual page under the working folder.
    void WritePage(const wxString& relativeFolder, const std::string& text)
    {
        const wxFileName page(workingFolder + "/" + relativeFolder, "TintraDoc.html");
        // The full flag creates the missing parents too, such as "toolset" for "toolset/doc".
        page.Mkdir(wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFile file(page.GetFullPath(), wxFile::write);
        file.Write("<html><body><p>" + wxString::FromUTF8(text) + "</p></body></html>");
    }
};

// Collects children depth first, each child ahead of its own descendants. The About test relies on
// this order when it takes the first static text as the version and the second as the credits.
std::vector<wxWindow*> AllChildren(wxWindow* window)
{
    std::vector<wxWindow*> found;
    for (wxWindow* child : window->GetChildren()) {
        found.push_back(child);
        for (wxWindow* inner : AllChildren(child))
            found.push_back(inner);
    }
    return found;
}

}  // namespace

TEST_F(HelpAboutTest, ViewerShowsTheManualFromTheDocFolderBesideTheBinFolder)
{
    struct Case {
        const char* what;
        wxString bin;
        const char* pageFolder;  // relative to the working folder; nullptr: no page anywhere
        const char* text;
    };
    // For the first case the bin folder is toolset/bin, so the viewer must open
    // toolset/doc/TintraDoc.html: the last folder is dropped and "doc" put in its place.
    const Case cases[] = {
        {"a bin folder with a parent", workingFolder + "/toolset/bin", "toolset/doc", "Toolset manual"},
        // A bin folder with no directory above it: the doc folder is looked
        // for where it names, here the working folder.
        {"a bin folder without a parent", "bin", "doc", "Manual beside a bare bin"},
        {"a missing page", workingFolder + "/empty/bin", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        if (c.pageFolder)
            WritePage(c.pageFolder, c.text);
        // The frame belongs to one round of the loop. The count of exactly one viewer below holds
        // only if the previous round's viewer went with its frame.
        MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, c.bin);
        frame->ProcessCommand(wxID_HELP);
        const std::vector<wxFrame*> viewers = Viewers();
        ASSERT_EQ(viewers.size(), 1u) << c.what;
        wxFrame& viewer = *viewers.front();
        EXPECT_EQ(viewer.GetTitle(), "Tintra Help") << c.what;
        EXPECT_TRUE(viewer.IsShown()) << c.what;
        EXPECT_EQ(viewer.GetParent(), frame.get()) << c.what;
        wxHtmlWindow* page = Page(viewer);
        ASSERT_TRUE(page) << c.what;
        if (c.pageFolder) {
            const wxString expected = workingFolder + "/" + c.pageFolder + "/TintraDoc.html";
            // The page reports its location as a URL, so the expected path is converted before the
            // comparison.
            EXPECT_EQ(page->GetOpenedPage(), wxFileSystem::FileNameToURL(expected)) << c.what;
            EXPECT_TRUE(page->ToText().Contains(c.text)) << c.what;
        } else {
            // Without a page the viewer still opens, with the same title and parent, but stays
            // blank.
            EXPECT_TRUE(page->GetOpenedPage().empty()) << c.what;
            EXPECT_TRUE(page->ToText().Trim().empty()) << c.what;
        }
        EXPECT_TRUE(TakeLoggedMessages().empty()) << c.what << ": no message";
        // Removes this round's page so that a later case cannot find it, above all the one that
        // needs no page at all.
        if (c.pageFolder)
            wxRemoveFile(workingFolder + "/" + c.pageFolder + "/TintraDoc.html");
    }
}

TEST_F(HelpAboutTest, EachHelpChoiceOpensAnotherViewer)
{
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    frame->ProcessCommand(wxID_HELP);
    frame->ProcessCommand(wxID_HELP);
    const std::vector<wxFrame*> viewers = Viewers();
    ASSERT_EQ(viewers.size(), 2u);
    EXPECT_NE(viewers[0], viewers[1]);
    for (wxFrame* viewer : viewers) {
        EXPECT_TRUE(viewer->IsShown());
        EXPECT_TRUE(Page(*viewer)->GetOpenedPage().EndsWith("TintraDoc.html"));
    }
    // A viewer shown modally would have disabled its parent.
    EXPECT_TRUE(frame->IsEnabled()) << "the main window stays usable";
}

TEST_F(HelpAboutTest, ClosingTheMainWindowWithAViewerOpenEndsTheProgram)
{
    struct Case {
        const char* how;
        std::function<void(TintraCMS&)> close;
    };
    // Both ways out must end the loop: closing the frame directly and going through the Exit
    // command.
    const Case cases[] = {
        {"close box", [](TintraCMS& frame) { frame.Close(); }},
        {"Exit", [](TintraCMS& frame) { frame.ProcessCommand(wxID_EXIT); }},
    };
    // The program's main loop ends when its last top-level window goes, as it
    // does once the application runs.
    const bool exitOnFrameDelete = wxTheApp->GetExitOnFrameDelete();
    wxTheApp->SetExitOnFrameDelete(true);
    for (const Case& c : cases) {
        // Ownership is given up here because closing makes the window destroy itself; an owner
        // that still held it would delete it a second time.
        TintraCMS* frame = OpenMainWindowWithBinFolder(workingFolder, binFolder).release();
        frame->ProcessCommand(wxID_HELP);
        const std::vector<wxFrame*> viewers = Viewers();
        ASSERT_EQ(viewers.size(), 1u);
        // Weak references turn null when their window is destroyed, so they can be tested after
        // the loop without touching freed memory.
        wxWeakRef<wxFrame> mainWindow(frame);
        wxWeakRef<wxFrame> viewer(viewers.front());

        bool timedOut = false;
        wxTimer watchdog;
        // If closing does not end the loop, the timer does so after 10 seconds, and the flag tells
        // that ending from a proper one.
        watchdog.Bind(wxEVT_TIMER, [&timedOut](wxTimerEvent&) {
            timedOut = true;
            wxTheApp->ExitMainLoop();
        });
        watchdog.StartOnce(10000);
        // The close is queued so that it happens inside the running main loop, which is what it
        // has to end.
        wxTheApp->CallAfter([frame, &c] { c.close(*frame); });
        wxTheApp->MainLoop();
        watchdog.Stop();

        EXPECT_FALSE(timedOut) << c.how << ": the main loop did not end";
        EXPECT_FALSE(mainWindow) << c.how;
        EXPECT_FALSE(viewer) << c.how << ": the viewer goes with the main window";
        // Leave nothing behind for the next case.
        for (wxWindow* window : wxTopLevelWindows)
            window->Destroy();
        Settle();
    }
    // The setting belongs to the whole application, so the value found at the start is put back
    // for the tests that follow.
    wxTheApp->SetExitOnFrameDelete(exitOnFrameDelete);
}

TEST_F(HelpAboutTest, AboutBoxShowsTheLogoAboveTheVersionAndCreditsWithOkBelow)
{
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    RealModal modal;
    bool seen = false;
    // Registered before the command, because ProcessCommand does not return until the box is
    // closed.
    WhenModal<About>([&seen](About& about) {
        seen = true;
        EXPECT_EQ(about.GetTitle(), "About Tintra CMS GUI");
        EXPECT_EQ(about.GetId(), 10010);
        wxStaticBitmap* logo = nullptr;
        std::vector<wxStaticText*> texts;
        for (wxWindow* window : AllChildren(&about)) {
            if (auto* picture = dynamic_cast<wxStaticBitmap*>(window))
                logo = picture;
            else if (auto* text = dynamic_cast<wxStaticText*>(window))
                texts.push_back(text);
        }
        wxWindow* ok = about.FindWindow(wxID_OK);
        ASSERT_TRUE(logo && ok);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(logo->GetBitmap().GetSize(), wxSize(128, 64));
        EXPECT_EQ(texts[0]->GetLabel(), "Tintra CMS GUI v1.0.08");
        EXPECT_TRUE(texts[1]->GetLabel().Contains("Tintra toolset"));
        EXPECT_EQ(ok->GetLabel(), "&OK");

        // Positions are compared in screen coordinates because the button and the texts have
        // different parents, so their own coordinates do not share an origin.
        const auto top = [](wxWindow* w) { return w->GetScreenRect().GetTop(); };
        const auto bottom = [](wxWindow* w) { return w->GetScreenRect().GetBottom(); };
        EXPECT_LE(bottom(logo), top(texts[0]));
        EXPECT_LE(bottom(texts[0]), top(texts[1]));
        EXPECT_LE(bottom(texts[1]), top(ok));
        EXPECT_NE(ok->GetParent(), texts[0]->GetParent()) << "the button sits below the framed group";
        Click(ok);
    });
    frame->ProcessCommand(wxID_ABOUT);
    // The expectations above sit in the callback; without this check a box that never opened would
    // pass.
    EXPECT_TRUE(seen);
}

TEST_F(HelpAboutTest, AboutBoxClosesWithOkEscapeAndTheCloseBox)
{
    struct Case {
        const char* how;
        std::function<void(About&)> close;
    };
    const Case cases[] = {
        {"OK", [](About& about) { Click(about.FindWindow(wxID_OK)); }},
        {"Escape", [](About& about) { PressEscape(about); }},
        {"close box", [](About& about) { about.Close(); }},
    };
    // One main window serves all three cases, so the box must also open again after each way of
    // closing it.
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    for (const Case& c : cases) {
        RealModal modal;  // its watchdog fails the test if the box stays open
        bool acted = false;
        WhenModal<About>([&acted, &c](About& about) {
            acted = true;
            c.close(about);
        });
        frame->ProcessCommand(wxID_ABOUT);
        EXPECT_TRUE(acted) << c.how;
        // The command has returned, and no About box may still be showing.
        EXPECT_FALSE(ShowingModal<About>()) << c.how;
    }
}
