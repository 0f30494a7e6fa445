// The "Profile Information" window as a user meets it: from the menu, through
// its file pickers, with bad files, and with what the simulator's colprof
// writes.
#include <random>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "app/profile_info/diagram_scene.h"
#include "app/profile_info/profile_window.h"
#include "app/profile_info/scene_font.h"
#include "app/profile_info/scene_panel.h"
#include "framework/executable_name.h"
#include "support/expect_save_dialog.h"
#include "support/gui_fixture.h"
#include "support/icc_samples.h"
#include "support/main_window.h"
#include "tools/profile.h"

namespace {

// Answers the window's open dialog with a file, after checking where it
// starts and what it offers.
class ExpectOpenDialog : public wxExpectModalBase<wxFileDialog, ExpectOpenDialog> {
public:
    ExpectOpenDialog(const wxString& folder, const wxString& path) : m_folder(folder), m_path(path) {}

protected:
    // Runs in place of the real modal loop, and its return value is what the window gets back from
    // ShowModal. The checks are EXPECT, so a wrong flag, filter or folder is recorded and the
    // dialog is still answered.
    int OnInvoked(wxFileDialog* dialog) const override
    {
        EXPECT_FALSE(dialog->HasFlag(wxFD_SAVE));
        // Only the beginning of the wildcard is compared, which leaves the window free to offer
        // further filters after the ICC one.
        EXPECT_TRUE(dialog->GetWildcard().StartsWith("ICC profiles (*.icc;*.icm)|*.icc;*.icm"))
            << dialog->GetWildcard();
        EXPECT_EQ(dialog->GetDirectory(), m_folder);
        dialog->SetPath(m_path);
        // A native file chooser may take the new path only after some turns of the event loop, so
        // GetPath is polled. The limit is 400 rounds of 5 ms, about 2 seconds of sleeping. If the
        // path never arrives the dialog is still accepted, and the caller's checks on the opened
        // profile have to catch it.
        for (int i = 0; i < 400 && dialog->GetPath() != m_path; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        return wxID_OK;
    }

private:
    wxString m_folder;
    wxString m_path;
};

// Takes the error message, checking that it names the file.
class ExpectMessageNaming : public wxExpectModalBase<wxMessageDialog, ExpectMessageNaming> {
public:
    explicit ExpectMessageNaming(const wxString& path) : m_path(path) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        // The quotes are part of the text searched for, so the message has to give the whole path
        // between quotes; a bare file name does not pass.
        EXPECT_NE(dialog->GetMessage().Find("\"" + m_path + "\""), wxNOT_FOUND) << dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString m_path;
};

// Goes through every top-level window of the application and keeps those of this type, in creation
// order. A destroyed window can stay in wxTopLevelWindows until the event loop gets round to
// deleting it, hence the IsBeingDeleted test; without it a closed window could still be counted.
std::vector<ProfileInfoWindow*> ProfileWindows()
{
    std::vector<ProfileInfoWindow*> found;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* profileWindow = dynamic_cast<ProfileInfoWindow*>(window);
            profileWindow && !profileWindow->IsBeingDeleted())
            found.push_back(profileWindow);
    return found;
}

struct ProfileWindowTest : GuiTest {
    MainWindow OpenMain() { return OpenMainWindowWithBinFolder(workingFolder, binFolder); }

    // Puts a sample into the test's folder and returns its full path, ready for OpenProfile or a
    // dialog. The string is built from a pair of iterators, so zero bytes inside a profile
    // survive, and an empty list gives a file of length zero.
    wxString Write(const wxString& name, const IccSamples::Bytes& bytes)
    {
        folder.WriteFile(name, std::string(bytes.begin(), bytes.end()));
        return folder.File(name);
    }
};

// Pixels of the picture close to a colour, as anti-aliased strokes leave them.
int PixelsNear(const wxImage& image, const Rgba& colour)
{
    int count = 0;
    // wxImage stores three bytes per pixel, row after row without padding, so one pointer stepping
    // by 3 covers the picture. A channel matches when it is less than 30 away: for 200, the values
    // 171 to 229 count. Alpha is not compared.
    const unsigned char* p = image.GetData();
    for (int i = 0, n = image.GetWidth() * image.GetHeight(); i < n; ++i, p += 3)
        if (std::abs(p[0] - colour.r) < 30 && std::abs(p[1] - colour.g) < 30 && std::abs(p[2] - colour.b) < 30)
            ++count;
    return count;
}

}  // namespace

TEST_F(ProfileWindowTest, IccdumpOpensAWindowPerChoiceThatClosesWithTheMainWindow)
{
    MainWindow frame = OpenMain();
    for (int choice = 0; choice < 2; ++choice) {
        // The event goes straight to the frame, without a menu being pulled down.
        // ProcessWindowEvent handles it before returning, so both choices have been made when the
        // loop ends.
        wxCommandEvent menu(wxEVT_MENU, 10040);
        frame->ProcessWindowEvent(menu);
    }
    Settle();
    const std::vector<ProfileInfoWindow*> windows = ProfileWindows();
    // Two choices must give two windows: a second choice may not just raise the first window.
    // ASSERT stops the test here, as the checks in the loop would prove nothing on an empty list.
    ASSERT_EQ(windows.size(), 2u);
    for (ProfileInfoWindow* window : windows) {
        EXPECT_EQ(window->GetTitle(), "Profile Information");
        EXPECT_TRUE(window->IsShown());
        EXPECT_EQ(window->GetParent(), frame.get());
        // GetLabelText leaves out mnemonic markers, so an added keyboard shortcut does not break
        // the comparison. FromUTF8 keeps the non-ASCII end of the label independent of the locale.
        EXPECT_EQ(window->OpenButton()->GetLabelText(), wxString::FromUTF8("Open\xE2\x80\xA6"));
        EXPECT_EQ(window->SaveButton()->GetLabelText(), wxString::FromUTF8("Save picture\xE2\x80\xA6"));
        EXPECT_FALSE(window->CompareButton()->IsEnabled()) << "nothing to compare with yet";
    }
    // The main window stays usable beside them.
    EXPECT_TRUE(frame->IsEnabled());
    // The profile windows are children of the main window and must go with it. No Settle stands
    // between this and the check, so by the time reset returns each one has to be gone or marked
    // as being deleted.
    frame.reset();
    EXPECT_TRUE(ProfileWindows().empty());
}

// Read back through GTK's accessibility objects: the GTK port's only.
#ifdef __WXGTK__
TEST_F(ProfileWindowTest, ThePicturesAreNamedForScreenReaders)
{
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
    EXPECT_EQ(AccessibleNameOf(*window->Diagram()), "Chromaticity diagram");
    EXPECT_EQ(AccessibleNameOf(*window->Curves()), "Tone curves");
}
#endif

TEST_F(ProfileWindowTest, OpenCompareAndSaveThePicture)
{
    MainWindow frame = OpenMain();
    ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
    Settle();
    const wxString srgb = Write("srgb.icc", IccSamples::Srgb());
    const wxString adobe = Write("adobe.icm", IccSamples::AdobeRgb());

    // wxTEST_DIALOG runs the click with the expectation installed. The file dialog is answered
    // from OnInvoked, and the test fails if no dialog appears or an unexpected one does. The
    // profile is therefore loaded, or refused, when this line is done.
    wxTEST_DIALOG(Click(window->OpenButton()), ExpectOpenDialog(workingFolder, srgb));
    ASSERT_TRUE(window->Profile(ProfileInfoWindow::kProfile));
    EXPECT_NE(window->InfoText(ProfileInfoWindow::kProfile)->GetValue().Find("sRGB"), wxNOT_FOUND);
    EXPECT_TRUE(window->CompareButton()->IsEnabled());
    EXPECT_FALSE(window->InfoText(ProfileInfoWindow::kComparison)->IsShown());

    wxTEST_DIALOG(Click(window->CompareButton()), ExpectOpenDialog(workingFolder, adobe));
    ASSERT_TRUE(window->Profile(ProfileInfoWindow::kComparison));
    EXPECT_EQ(window->Profile(ProfileInfoWindow::kProfile)->path, srgb) << "the first stays";
    EXPECT_TRUE(window->InfoText(ProfileInfoWindow::kComparison)->IsShown());
    // These are the sample's green primary coordinates with four decimals. Finding them in the
    // second text shows that the comparison column describes its own file and not the first one.
    EXPECT_NE(window->InfoText(ProfileInfoWindow::kComparison)->GetValue().Find("x 0.2100  y 0.7100"), wxNOT_FOUND);

    const wxString png = folder.File("diagram.png");
    wxTEST_DIALOG(Click(window->SaveButton()),
                  ExpectSaveDialog("Save picture", "PNG picture (*.png)|*.png|SVG picture (*.svg)|*.svg", png));
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(png, wxBITMAP_TYPE_PNG));
    // The saved size comes from the window's constants, so the picture does not depend on how
    // large the window is on the screen. The pixel counts below rely on that fixed size.
    EXPECT_EQ(picture.GetSize(), wxSize(ProfileInfoWindow::kPictureWidth, ProfileInfoWindow::kPictureHeight));
    EXPECT_GT(PixelsNear(picture, ProfileColour(0)), 200) << "the first gamut is drawn";
    EXPECT_GT(PixelsNear(picture, ProfileColour(1)), 200) << "the second gamut is drawn";

    ASSERT_TRUE(window->SavePicture(folder.File("diagram.svg")));
    const std::string svg = folder.ReadFile("diagram.svg");
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // test for a prefix: the result is 0 on a match and npos otherwise.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("2: RGB built-in"), std::string::npos);

    // The parent folder does not exist, so the file cannot be created. SavePicture must then
    // return false and show a message with the path; wxTEST_DIALOG checks that the message really
    // appears.
    const wxString nowhere = folder.Path() + wxFILE_SEP_PATH + "no such folder" + wxFILE_SEP_PATH + "diagram.png";
    wxTEST_DIALOG(EXPECT_FALSE(window->SavePicture(nowhere)), ExpectMessageNaming(nowhere));
}

TEST_F(ProfileWindowTest, AFileThatIsNoProfileGivesAMessageAndChangesNothing)
{
    MainWindow frame = OpenMain();
    ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
    const wxString good = Write("good.icc", IccSamples::Srgb());
    ASSERT_TRUE(window->OpenProfile(good, ProfileInfoWindow::kProfile));
    // The text is kept from before the bad files, so that the loop can show that a refusal leaves
    // it exactly as it was, letter for letter.
    const wxString shown = window->InfoText(ProfileInfoWindow::kProfile)->GetValue();

    const IccSamples::Bytes srgb = IccSamples::Srgb();
    // The seed is fixed and the standard defines the sequence of mt19937, so every run and
    // platform gets the same 2000 bytes and a failure can be repeated.
    std::mt19937 random(11);
    IccSamples::Bytes noise(2000);
    for (unsigned char& b : noise)
        b = static_cast<unsigned char>(random());
    // The files go wrong at different depths: nothing to read, less than the 128 bytes of an ICC
    // header, a profile cut off halfway, and bytes without structure. The last path is only named,
    // never written, so opening it fails.
    const std::vector<wxString> bad = {
        Write("empty.icc", {}),
        Write("ten.icc", IccSamples::Bytes(srgb.begin(), srgb.begin() + 10)),
        Write("half.icc", IccSamples::Bytes(srgb.begin(), srgb.begin() + srgb.size() / 2)),
        Write("noise.icm", noise),
        folder.File("gone.icc"),
    };
    for (const wxString& path : bad) {
        SCOPED_TRACE(path.utf8_string());
        // Both slots are tried because they can fail differently: the first holds a good profile
        // that must survive, the second is empty and must stay empty.
        for (int slot : {ProfileInfoWindow::kProfile, ProfileInfoWindow::kComparison})
            wxTEST_DIALOG(EXPECT_FALSE(window->OpenProfile(path, slot)), ExpectMessageNaming(path));
        EXPECT_EQ(window->Profile(ProfileInfoWindow::kProfile)->path, good);
        EXPECT_FALSE(window->Profile(ProfileInfoWindow::kComparison));
        EXPECT_EQ(window->InfoText(ProfileInfoWindow::kProfile)->GetValue(), shown);
    }
    // Still usable.
    EXPECT_TRUE(window->OpenProfile(Write("gray.icc", IccSamples::Gray()), ProfileInfoWindow::kComparison));
}

TEST_F(ProfileWindowTest, TheSimulatorsProfileOpensWithFiguresFollowingItsArguments)
{
    MainWindow frame = OpenMain();
    ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
    const std::string colprof = ExecutablePath(binFolder, "colprof").GetFullPath().utf8_string();
    // What the Displays chain passes with the dialog's defaults.
    std::vector<std::string> displays = profile::CommandFor(profile::Defaults(profile::kDisplays), colprof).Arguments();

    // One run of the program and what the profile it writes must contain. The manufacturer has a
    // default, so rows without -A expect an empty one.
    struct Case {
        std::vector<std::string> arguments;  // after the program
        const char* written;
        XyPoint white;
        XyPoint red, green, blue;
        const char* description;
        const char* manufacturer = "";
    };
    // The rows also pin down how arguments combine. Without -D the description is the base name,
    // as in "low". In the third row -qm and -iD50 follow -qh and -iF5, and the later ones win: its
    // figures equal those of the last row. That row skips element 0 of the command, which is the
    // program itself.
    const std::vector<Case> table = {
        {{"-ql", "-iD65", "low"}, "low.icm", {0.3127, 0.3290}, {0.64, 0.33}, {0.30, 0.60}, {0.15, 0.06}, "low"},
        {{"-v", "-qu", "-iA", "-DWide screen", "-AAcme", "wide"},
         "wide.icm",
         {0.4476, 0.4074},
         {0.708, 0.292},
         {0.170, 0.797},
         {0.131, 0.046},
         "Wide screen",
         "Acme"},
        {{"-qh", "-iF5", "-qm", "-iD50", "last"},
         "last.icm",
         {0.3457, 0.3585},
         {0.68, 0.32},
         {0.265, 0.69},
         {0.15, 0.06},
         "last"},
        {std::vector<std::string>(displays.begin() + 1, displays.end()),
         "tintradisplay.icm",
         {0.3457, 0.3585},
         {0.68, 0.32},
         {0.265, 0.69},
         {0.15, 0.06},
         "tintradisplay"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        // The array holds pointers into colprof and c.arguments, which both outlive the call.
        // wxExecute finds the end of the list by the null pointer, so that must be pushed last.
        std::vector<const char*> argv{colprof.c_str()};
        for (const std::string& argument : c.arguments)
            argv.push_back(argument.c_str());
        argv.push_back(nullptr);
        // A synchronous run returns the program's exit code, or -1 if it could not start, so 0
        // covers both. The child is given a bare output name and inherits the current folder,
        // which must be the test's folder for the next line to find the file.
        ASSERT_EQ(wxExecute(argv.data(), wxEXEC_SYNC | wxEXEC_NOEVENTS), 0);
        ASSERT_TRUE(window->OpenProfile(folder.File(c.written), ProfileInfoWindow::kProfile));
        const ProfileInfo& info = *window->Profile(ProfileInfoWindow::kProfile);
        EXPECT_EQ(info.description, c.description);
        EXPECT_EQ(info.manufacturer, c.manufacturer);
        // The tolerance allows for rounding in the profile's fixed-point numbers and in the
        // calculation back to x and y. An expected 0.3127 accepts about 0.3122 to 0.3132.
        EXPECT_NEAR(info.whiteXy.x, c.white.x, 5e-4);
        EXPECT_NEAR(info.whiteXy.y, c.white.y, 5e-4);
        ASSERT_EQ(info.primaries.size(), 3u);
        const XyPoint expected[] = {c.red, c.green, c.blue};
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(info.primaries[i].xy.x, expected[i].x, 5e-4) << i;
            EXPECT_NEAR(info.primaries[i].xy.y, expected[i].y, 5e-4) << i;
        }
        ASSERT_EQ(info.curves.size(), 3u);
        EXPECT_NEAR(info.curves[0].gamma, 2.2, 0.01);
    }
}

TEST_F(ProfileWindowTest, SavePictureIsDisabledUntilAProfileIsOpen)
{
    MainWindow frame = OpenMain();
    ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
    Settle();
    EXPECT_FALSE(window->SaveButton()->IsEnabled()) << "nothing to draw yet";
    // This is 200 bytes of value 7: long enough to contain a whole ICC header, yet not a valid
    // one, so the refusal cannot rest on the length of the header alone.
    const wxString bad = Write("bad.icc", IccSamples::Bytes(200, 7));
    wxTEST_DIALOG(EXPECT_FALSE(window->OpenProfile(bad, ProfileInfoWindow::kProfile)), ExpectMessageNaming(bad));
    EXPECT_FALSE(window->SaveButton()->IsEnabled()) << "a refused file opens nothing";
    ASSERT_TRUE(window->OpenProfile(Write("gray.icc", IccSamples::Gray()), ProfileInfoWindow::kProfile));
    EXPECT_TRUE(window->SaveButton()->IsEnabled());
}

TEST_F(ProfileWindowTest, OpensCentredOnTheMainWindowShowingEveryFigureColumn)
{
    MainWindow frame = OpenMain();
    frame->Move(450, 300);  // off the screen's centre, with room around it
    const std::string colprof = ExecutablePath(binFolder, "colprof").GetFullPath().utf8_string();
    const char* argv[] = {colprof.c_str(), "-qu",  "-iA", "-DA description as long as a user might give a display",
                          "wide",          nullptr};
    ASSERT_EQ(wxExecute(argv, wxEXEC_SYNC | wxEXEC_NOEVENTS), 0);
    // The profiles differ in the lines their text contains, so the column width is tried on
    // several layouts. The damaged tag has offset 0xFFFFFFF0 and size 20, whose sum is 0x100000004
    // and wraps to 4 in 32 bits. The file must still open.
    const std::vector<std::pair<const char*, wxString>> profiles = {
        {"the simulator's display profile", folder.File("wide.icm")},
        {"sRGB", Write("srgb.icc", IccSamples::Srgb())},
        {"a CMYK table", Write("cmyk.icc", IccSamples::CmykFromSrgb())},
        {"a damaged tag", Write("damaged.icc", IccSamples::V2GrayWithExtraTagEntry({"bkpt", 0xFFFFFFF0u, 20}))},
    };
    for (const auto& [what, path] : profiles) {
        SCOPED_TRACE(what);
        ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
        Settle();
        const wxRect parent = frame->GetScreenRect(), opened = window->GetScreenRect();
        // The centres may differ by 2 pixels, because halving odd widths rounds down and the
        // window manager may place a window slightly off. The check comes before a profile is
        // opened, while the window still has its first size.
        EXPECT_NEAR(opened.x + opened.width / 2, parent.x + parent.width / 2, 2);
        EXPECT_NEAR(opened.y + opened.height / 2, parent.y + parent.height / 2, 2);

        ASSERT_TRUE(window->OpenProfile(path, ProfileInfoWindow::kProfile));
        Settle();
        wxTextCtrl* text = window->InfoText(ProfileInfoWindow::kProfile);
        // What the text shows beside its vertical scroll bar.
        const int shown = text->GetClientSize().x - wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, text);
        // With only white space as delimiter the tokenizer skips empty tokens, so blank lines
        // between sections are neither measured nor counted in figureLines.
        wxStringTokenizer lines(text->GetValue(), "\n");
        int figureLines = 0;
        while (lines.HasMoreTokens()) {
            const wxString line = lines.GetNextToken();
            // These three lines carry free text or a path of any length, so they are allowed to
            // wrap. The remaining lines must fit the column.
            if (line.StartsWith("File: ") || line.StartsWith("Description: ") || line.StartsWith("Copyright: "))
                continue;
            ++figureLines;
            EXPECT_LE(text->GetTextExtent(line).x, shown) << line;
        }
        // Guards against an empty pass: if the text were blank or nearly so, the loop above would
        // find no line too wide and prove nothing.
        EXPECT_GT(figureLines, 20);
        window->Destroy();
        Settle();
    }
}

TEST_F(ProfileWindowTest, WideningTheWindowEnlargesTheDiagram)
{
    MainWindow frame = OpenMain();
    ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
    ASSERT_TRUE(window->OpenProfile(Write("srgb.icc", IccSamples::Srgb()), ProfileInfoWindow::kProfile));
    Settle();
    const wxSize before = window->Diagram()->GetSize();
    // The window grows by 400 by 200, and the diagram has to gain more than 100 each way. The rest
    // may go to the other panes, so the test does not fix the exact split.
    window->SetSize(window->GetSize() + wxSize(400, 200));
    Settle();
    const wxSize after = window->Diagram()->GetSize();
    EXPECT_GT(after.x, before.x + 100);
    EXPECT_GT(after.y, before.y + 100);
}

TEST_F(ProfileWindowTest, CompareWithKeepsASizeTheUserGaveTheWindow)
{
    MainWindow frame = OpenMain();
    const wxString srgb = Write("srgb.icc", IccSamples::Srgb());
    const wxString adobe = Write("adobe.icc", IccSamples::AdobeRgb());
    struct Case {
        const char* what;
        wxSize change;  // given by the user before comparing
    };
    // Before a comparison, the window is no smaller than it opened.
    const std::vector<Case> table = {
        {"made larger", wxSize(300, 150)},
        {"made wider", wxSize(120, 0)},
        {"made taller", wxSize(0, 100)},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
        ASSERT_TRUE(window->OpenProfile(srgb, ProfileInfoWindow::kProfile));
        Settle();
        window->SetSize(window->GetSize() + c.change);
        Settle();
        // The size is read back after settling instead of calculated, since the window manager may
        // grant something other than what was asked. The comparison below is exact and needs the
        // real size.
        const wxSize given = window->GetSize();
        ASSERT_TRUE(window->OpenProfile(adobe, ProfileInfoWindow::kComparison));
        Settle();
        EXPECT_EQ(window->GetSize(), given);
        EXPECT_TRUE(window->InfoText(ProfileInfoWindow::kComparison)->IsShown());
        EXPECT_GT(window->InfoText(ProfileInfoWindow::kComparison)->GetSize().x, 100);
        window->Destroy();
        Settle();
    }

    // Left at the size it opened with, the window widens by the column, and
    // stays on the screen.
    ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
    ASSERT_TRUE(window->OpenProfile(srgb, ProfileInfoWindow::kProfile));
    Settle();
    const wxSize opened = window->GetSize();
    ASSERT_TRUE(window->OpenProfile(adobe, ProfileInfoWindow::kComparison));
    Settle();
    EXPECT_GT(window->GetSize().x, opened.x);
    EXPECT_TRUE(wxDisplay(window).GetClientArea().Contains(window->GetScreenRect()));
}

TEST_F(ProfileWindowTest, PicturesDrawTextWithTheEmAnSvgViewerGivesTheSameSize)
{
    // The diagram's texts are drawn with this font, on the screen and in the
    // PNG; the SVG gives the same sizes as font-size, the font's em. Capitals
    // of the sans-serif faces stand 0.71 to 0.73 of the em tall.
    const TextMeasure measure = ToolkitTextMeasure();
    for (const double size : {22.0, 44.0}) {
        SCOPED_TRACE(size);
        // The DC and the graphics context live in an inner block. Leaving it destroys the context
        // first, which flushes its drawing, and then the DC, which releases the bitmap; only then
        // is it converted to an image.
        wxBitmap bitmap(400, 100, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
            ASSERT_TRUE(gc);
            gc->SetFont(SceneFont(size), *wxBLACK);
            gc->DrawText("HHHH", 10, 10);
        }
        const wxImage image = bitmap.ConvertToImage();
        // The bounds start inside out, so the first dark pixel sets all four. If nothing was
        // drawn, the height becomes -1 - 100 + 1 = -100 and the check fails instead of passing by
        // accident.
        int top = image.GetHeight(), bottom = -1, left = image.GetWidth(), right = -1;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                if (image.GetRed(x, y) < 128) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        // H has flat ends at top and bottom, so the height of its ink is the capital height
        // without overshoot. The tolerance grows with the text: 1.32 pixels at size 22 and 2.64 at
        // 44.
        EXPECT_NEAR(bottom - top + 1, CapHeight(size), 0.06 * size);
        // What the legend is fitted with is what is drawn: the ink lies
        // within the measured advance, and fills most of it.
        const double advance = measure("HHHH", size);
        EXPECT_LE(right - left + 1, advance + 1);
        EXPECT_GE(right - left + 1, 0.8 * advance);
    }
}

TEST_F(ProfileWindowTest, TextsOfOnePictureKeepTheirOwnSizeAndColour)
{
    // One picture's texts share their fonts: each text still gets its own
    // size and colour, whatever was drawn before it.
    const Rgba red{200, 0, 0, 255}, blue{0, 0, 200, 255};
    struct Case {
        double size;
        Rgba colour;
        Rgba other;
    };
    // Neighbouring texts differ in size, and each size returns in the other colour. A font
    // remembered by size alone would draw the third text red, and one remembered by colour alone
    // would draw the second at size 12.
    const Case cases[] = {{12, red, blue}, {30, red, blue}, {12, blue, red}, {30, blue, red}};
    constexpr int kBand = 50;
    Scene scene;
    scene.width = 300;
    scene.height = kBand * std::size(cases);
    // The positions come out at y = 40, 90, 140 and 190, one for each band of 50. Each band is cut
    // out and measured alone, so ink spilling into a neighbour would upset that one's colour and
    // height.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        scene.items.push_back(SceneText{{10, kBand * (i + 1) - 10.0}, "HHHH", cases[i].colour, cases[i].size});
    wxBitmap bitmap(int(scene.width), int(scene.height), 24);
    {
        wxMemoryDC dc(bitmap);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        ASSERT_TRUE(gc);
        DrawScene(*gc, scene);
    }
    const wxImage image = bitmap.ConvertToImage();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const wxImage band = image.GetSubImage(wxRect(0, kBand * int(i), image.GetWidth(), kBand));
        EXPECT_GT(PixelsNear(band, cases[i].colour), 0);
        EXPECT_EQ(PixelsNear(band, cases[i].other), 0);
        int top = kBand, bottom = -1;
        // Ink is judged by the sum of the channels, under 480. Looking at red alone, as for black
        // text, would miss the red texts, whose red channel is 200; their sum of 200 is well below
        // the limit, while white gives 765.
        for (int y = 0; y < kBand; ++y)
            for (int x = 0; x < band.GetWidth(); ++x)
                if (band.GetRed(x, y) + band.GetGreen(x, y) + band.GetBlue(x, y) < 3 * 160)
                    top = std::min(top, y), bottom = std::max(bottom, y);
        EXPECT_NEAR(bottom - top + 1, CapHeight(cases[i].size), 0.1 * cases[i].size);
    }
}

TEST_F(ProfileWindowTest, ANameThatGetsItsExtensionAsksBeforeReplacingThatFile)
{
    MainWindow frame = OpenMain();
    ProfileInfoWindow* window = ShowProfileInfoWindow(frame.get(), workingFolder);
    Settle();
    const wxString srgb = Write("srgb.icc", IccSamples::Srgb());
    wxTEST_DIALOG(Click(window->OpenButton()), ExpectOpenDialog(workingFolder, srgb));
    ASSERT_TRUE(window->Profile(ProfileInfoWindow::kProfile));

    const wxString typed = folder.File("diagram");
    const wxString wildcard = "PNG picture (*.png)|*.png|SVG picture (*.svg)|*.svg";
    // The file stands under the name that results once the extension is added. The typed name
    // "diagram" does not exist, so the file dialog has nothing to warn about and the window has to
    // ask by itself.
    folder.WriteFile("diagram.png", "keep me");
    // The expectations are met in the order given: first the save dialog, then the question. If
    // the window did not ask, the second would be left over and the test would fail.
    wxTEST_DIALOG(Click(window->SaveButton()), ExpectSaveDialog("Save picture", wildcard, typed),
                  wxExpectModal<wxMessageDialog>(wxNO));
    EXPECT_EQ(folder.ReadFile("diagram.png"), "keep me") << "No keeps the file";

    wxTEST_DIALOG(Click(window->SaveButton()), ExpectSaveDialog("Save picture", wildcard, typed),
                  wxExpectModal<wxMessageDialog>(wxYES));
    wxImage picture;
    // The old content "keep me" is not a PNG, so a successful load proves that the file was really
    // replaced.
    EXPECT_TRUE(picture.LoadFile(folder.File("diagram.png"), wxBITMAP_TYPE_PNG)) << "Yes replaces it";
}
