// The pictures compiled into the program: looked up by their file names,
// with the pixels the XPM files hold (decoded at build time), and nothing
// for any other name.
#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include "resources/TintraMLogo128.xpm"
#include "resources/TintraMLogo32.xpm"
#include "resources/doc.xpm"
#include "resources/link.xpm"
#include "resources/monitor.xpm"
#include "resources/pictures.h"
#include "resources/printer.xpm"
#include "resources/scanner.xpm"

namespace {

struct PictureCase {
    const char* name;
    const char* const* xpm;
    wxSize size;
};

const PictureCase kPictures[] = {
    {"monitor.xpm", monitor_xpm, {75, 75}},
    {"scanner.xpm", scanner_xpm, {75, 75}},
    {"printer.xpm", printer_xpm, {75, 75}},
    {"link.xpm", link_xpm, {150, 75}},
    {"TintraMLogo32.xpm", TintraMLogo32_xpm, {32, 32}},
    {"TintraMLogo128.xpm", TintraMLogo128_xpm, {128, 64}},
    {"doc.xpm", doc_xpm, {25, 25}},
};

TEST(Pictures, EachNameGivesThePixelsOfItsXpmFile)
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM))
        wxImage::AddHandler(new wxXPMHandler);
    for (const PictureCase& c : kPictures) {
        const wxImage shown = PictureByName(c.name).ConvertToImage();
        const wxImage drawn(c.xpm);
        ASSERT_EQ(shown.GetSize(), c.size) << c.name;
        ASSERT_EQ(drawn.GetSize(), c.size) << c.name;
        int differing = 0;
        for (int y = 0; y < c.size.y; ++y) {
            for (int x = 0; x < c.size.x; ++x) {
                const bool clear = drawn.IsTransparent(x, y);
                const bool shownClear = shown.HasAlpha() ? shown.GetAlpha(x, y) == 0 : shown.IsTransparent(x, y);
                if (clear != shownClear ||
                    (!clear &&
                     (shown.GetRed(x, y) != drawn.GetRed(x, y) || shown.GetGreen(x, y) != drawn.GetGreen(x, y) ||
                      shown.GetBlue(x, y) != drawn.GetBlue(x, y))))
                    ++differing;
            }
        }
        EXPECT_EQ(differing, 0) << c.name;
    }
}

TEST(Pictures, OtherNamesGiveAnEmptyBitmap)
{
    for (const char* name : {"", "monitor", "MONITOR.XPM", "monitor.png", "missing.xpm"})
        EXPECT_FALSE(PictureByName(name).IsOk()) << '"' << name << '"';
}

}  // namespace
