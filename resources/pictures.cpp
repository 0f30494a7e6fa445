// The XPM pictures are drawn and written by draw_pictures.py in this directory.
#include "pictures.h"

#include "TintraMLogo128.xpm"
#include "TintraMLogo32.xpm"
#include "doc.xpm"
#include "link.xpm"
#include "monitor.xpm"
#include "printer.xpm"
#include "scanner.xpm"

namespace {

struct Picture {
    const char* name;
    const char* const* xpm;
};

const Picture kPictures[] = {
    {"monitor.xpm", monitor_xpm},
    {"scanner.xpm", scanner_xpm},
    {"printer.xpm", printer_xpm},
    {"link.xpm", link_xpm},
    {"TintraMLogo32.xpm", TintraMLogo32_xpm},
    {"TintraMLogo128.xpm", TintraMLogo128_xpm},
    {"doc.xpm", doc_xpm},
};

}  // namespace

wxBitmap PictureByName(const wxString& name)
{
    for (const Picture& picture : kPictures) {
        if (name == picture.name)
            return wxBitmap(picture.xpm);
    }
    return wxBitmap();
}
