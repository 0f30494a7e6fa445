// The XPM pictures are drawn and written by draw_pictures.py in this
// directory; xpm_pixels decodes them at build time, so that showing one costs
// no parsing.
#include "pictures.h"

#include <wx/image.h>

namespace {

struct PicturePixels {
    const char* name;
    int width;
    int height;
    const unsigned char* rgb;
    const unsigned char* alpha;  // nullptr: every pixel opaque
};

#include "picture_pixels.inc"

}  // namespace

wxBitmap PictureByName(const wxString& name)
{
    for (const PicturePixels& picture : kPicturePixels) {
        if (name == picture.name) {
            // The image borrows the arrays (static data); the bitmap copies them.
            const wxImage image(picture.width, picture.height, const_cast<unsigned char*>(picture.rgb),
                                const_cast<unsigned char*>(picture.alpha), true);
            return wxBitmap(image);
        }
    }
    return wxBitmap();
}
