// The XPM pictures are drawn and written by draw_pictures.py in this
// directory; the build draws them again at twice their size for screens of
// two pixels per point. xpm_pixels decodes both at build time, so that
// showing one costs no parsing.
#include "pictures.h"

#include <wx/image.h>

namespace {

struct PicturePixels {
    const char* name;
    int scale;
    int width;
    int height;
    const unsigned char* rgb;
    const unsigned char* alpha;  // nullptr: every pixel opaque
};

#include "picture_pixels.inc"

}  // namespace

wxBitmap PictureAtScale(const wxString& name, int scale)
{
    for (const PicturePixels& picture : kPicturePixels) {
        if (picture.scale == scale && name == picture.name) {
            // The image borrows the arrays (static data); the bitmap copies them.
            const wxImage image(picture.width, picture.height, const_cast<unsigned char*>(picture.rgb),
                                const_cast<unsigned char*>(picture.alpha), true);
            return wxBitmap(image);
        }
    }
    return wxBitmap();
}

wxBitmap PictureByName(const wxString& name)
{
    return PictureAtScale(name, 1);
}

wxBitmapBundle PictureBundle(const wxString& name)
{
    const wxBitmap normal = PictureByName(name);
    if (!normal.IsOk())
        return wxBitmapBundle();
    const wxBitmap doubled = PictureAtScale(name, 2);
    return doubled.IsOk() ? wxBitmapBundle::FromBitmaps(normal, doubled) : wxBitmapBundle(normal);
}

wxIconBundle ProgramIcons()
{
    wxIconBundle icons;
    for (int scale : {1, 2}) {
        wxIcon icon;
        icon.CopyFromBitmap(PictureAtScale("TintraMLogo32.xpm", scale));
        icons.AddIcon(icon);
    }
    return icons;
}
