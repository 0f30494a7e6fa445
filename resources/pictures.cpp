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

const PicturePixels* FindPicture(const wxString& name, int scale)
{
    for (const PicturePixels& picture : kPicturePixels)
        if (picture.scale == scale && name == picture.name)
            return &picture;
    return nullptr;
}

wxBitmap ToBitmap(const PicturePixels& picture)
{
    // The image borrows the arrays (static data); the bitmap copies them.
    const wxImage image(picture.width, picture.height, const_cast<unsigned char*>(picture.rgb),
                        const_cast<unsigned char*>(picture.alpha), true);
    return wxBitmap(image);
}

// A picture at one and two pixels per point, each made into a bitmap only
// when the toolkit first asks for it: a screen of one scale never pays for
// the other.
class PictureAtScales : public wxBitmapBundleImpl {
public:
    PictureAtScales(const PicturePixels& normal, const PicturePixels* doubled) : m_pictures{&normal, doubled} {}

    wxSize GetDefaultSize() const override { return wxSize(m_pictures[0]->width, m_pictures[0]->height); }
    wxSize GetPreferredBitmapSizeAtScale(double scale) const override { return DoGetPreferredSize(scale); }

    wxBitmap GetBitmap(const wxSize& size) override
    {
        for (std::size_t i = 0; i < 2; ++i) {
            const PicturePixels* picture = m_pictures[i];
            if (picture && size == wxSize(picture->width, picture->height)) {
                if (!m_bitmaps[i].IsOk())
                    m_bitmaps[i] = ToBitmap(*picture);
                return m_bitmaps[i];
            }
        }
        // A size between or beyond the drawn ones: the nearer drawing, scaled.
        const std::size_t nearer = m_pictures[1] && size.x > GetDefaultSize().x ? 1 : 0;
        wxImage image = GetBitmap(wxSize(m_pictures[nearer]->width, m_pictures[nearer]->height)).ConvertToImage();
        return wxBitmap(image.Rescale(size.x, size.y, wxIMAGE_QUALITY_HIGH));
    }

protected:
    double GetNextAvailableScale(std::size_t& i) const override
    {
        const std::size_t at = i++;
        if (at == 0)
            return 1.0;
        if (at == 1 && m_pictures[1])
            return 2.0;
        return 0.0;
    }

private:
    const PicturePixels* m_pictures[2];
    wxBitmap m_bitmaps[2];
};

}  // namespace

wxBitmap PictureAtScale(const wxString& name, int scale)
{
    const PicturePixels* picture = FindPicture(name, scale);
    return picture ? ToBitmap(*picture) : wxBitmap();
}

wxBitmap PictureByName(const wxString& name)
{
    return PictureAtScale(name, 1);
}

wxBitmapBundle PictureBundle(const wxString& name)
{
    const PicturePixels* normal = FindPicture(name, 1);
    if (!normal)
        return wxBitmapBundle();
    return wxBitmapBundle::FromImpl(new PictureAtScales(*normal, FindPicture(name, 2)));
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
