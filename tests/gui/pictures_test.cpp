// The pictures compiled into the program: looked up by their file names,
// with the pixels the XPM files hold (decoded at build time), and nothing
// for any other name; drawn again at twice the size for doubled screens, and
// shown at the screen's scale.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>
#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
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
#include "support/gui_fixture.h"
#include "support/main_window.h"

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
    for (const char* name : {"", "monitor", "MONITOR.XPM", "monitor.png", "missing.xpm", "monitor@2x.xpm"}) {
        EXPECT_FALSE(PictureByName(name).IsOk()) << '"' << name << '"';
        EXPECT_FALSE(PictureBundle(name).IsOk()) << '"' << name << '"';
    }
}

// The doubled picture is the same drawing as the XPM file, with detail of its
// own: averaged down it gives the XPM file's picture again (within the
// rounding of a small palette), and it is no blow-up of it (a blow-up has
// every 2 by 2 block of one colour).
TEST(Pictures, EachPictureIsDrawnAgainAtTwiceItsSizeNotBlownUp)
{
    for (const PictureCase& c : kPictures) {
        const wxImage normal = PictureAtScale(c.name, 1).ConvertToImage();
        const wxImage doubled = PictureAtScale(c.name, 2).ConvertToImage();
        ASSERT_EQ(doubled.GetSize(), c.size * 2) << c.name;
        double difference = 0;
        int blocks = 0, detailed = 0;
        for (int y = 0; y < c.size.y; ++y) {
            for (int x = 0; x < c.size.x; ++x) {
                if (normal.HasAlpha() && normal.GetAlpha(x, y) == 0)
                    continue;
                const unsigned char* rgb = doubled.GetData();
                const auto at = [&](int dx, int dy, int channel) {
                    return int(rgb[((2 * y + dy) * doubled.GetWidth() + 2 * x + dx) * 3 + channel]);
                };
                bool uniform = true;
                for (int channel = 0; channel < 3; ++channel) {
                    const int sum = at(0, 0, channel) + at(1, 0, channel) + at(0, 1, channel) + at(1, 1, channel);
                    difference += std::abs(sum / 4.0 - normal.GetData()[(y * c.size.x + x) * 3 + channel]);
                    uniform = uniform && at(0, 0, channel) == at(1, 0, channel) &&
                        at(0, 0, channel) == at(0, 1, channel) && at(0, 0, channel) == at(1, 1, channel);
                }
                ++blocks;
                detailed += uniform ? 0 : 1;
            }
        }
        EXPECT_LT(difference / (3.0 * blocks), 12.0) << c.name << ": the same drawing";
        EXPECT_GT(detailed, blocks / 100) << c.name << ": drawn with its own detail";
    }
}

// Run at the screen's own scale, and again with GDK_SCALE=2 (see
// tests/CMakeLists.txt): the workflow buttons show the picture drawn for the
// screen, pixel for pixel, as many pixels wide as the screen has per point.
struct PicturesOnScreen : GuiTest {};

#ifdef __WXGTK__
// The window as the screen shows it, in the screen's own pixels: drawn into
// an image of its size times the screen's scale.
wxImage Rendered(wxWindow& window)
{
    GtkWidget* widget = window.GetHandle();
    const int scale = gtk_widget_get_scale_factor(widget);
    GtkAllocation area;
    gtk_widget_get_allocation(widget, &area);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width * scale, area.height * scale);
    cairo_surface_set_device_scale(surface, scale, scale);
    cairo_t* cr = cairo_create(surface);
    gtk_widget_draw(widget, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    wxImage image(area.width * scale, area.height * scale);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            const auto pixel = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

// Whether the picture's opaque pixels appear unchanged somewhere in the image.
bool Shows(const wxImage& image, const wxImage& picture)
{
    for (int top = 0; top + picture.GetHeight() <= image.GetHeight(); ++top) {
        for (int left = 0; left + picture.GetWidth() <= image.GetWidth(); ++left) {
            bool same = true;
            for (int y = 0; same && y < picture.GetHeight(); ++y)
                for (int x = 0; same && x < picture.GetWidth(); ++x)
                    same = (picture.HasAlpha() && picture.GetAlpha(x, y) == 0) ||
                        (image.GetRed(left + x, top + y) == picture.GetRed(x, y) &&
                         image.GetGreen(left + x, top + y) == picture.GetGreen(x, y) &&
                         image.GetBlue(left + x, top + y) == picture.GetBlue(x, y));
            if (same)
                return true;
        }
    }
    return false;
}

TEST_F(PicturesOnScreen, WorkflowButtonsShowThePicturesDrawnForTheScreensScale)
{
    const char* expected = std::getenv("TINTRA_EXPECTED_SCALE");
    const int scale = expected ? std::atoi(expected) : 1;
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    frame->Show();
    Settle();
    ASSERT_EQ(frame->GetDPIScaleFactor(), scale) << "the screen's scale";
    const struct {
        int id;
        const char* picture;
    } buttons[] = {{ID_DISPLAYS, "monitor.xpm"},
                   {ID_SCANNERS, "scanner.xpm"},
                   {ID_PRINTERS, "printer.xpm"},
                   {ID_LINK, "link.xpm"}};
    for (const auto& b : buttons) {
        wxWindow* button = frame->FindWindow(b.id);
        ASSERT_TRUE(button) << b.picture;
        const wxImage shown = Rendered(*button);
        const wxImage drawn = PictureAtScale(b.picture, scale).ConvertToImage();
        EXPECT_EQ(drawn.GetSize(), PictureByName(b.picture).GetSize() * scale) << b.picture;
        EXPECT_TRUE(Shows(shown, drawn)) << b.picture << ": the picture drawn for this scale, pixel for pixel";
    }
}
#endif

}  // namespace
