#include <wx/app.h>
#include <wx/image.h>

#include "app/TintraCMS.h"

class TintraCMSApp : public wxApp {
public:
    bool OnInit() override
    {
        AddImageHandler(new wxXPMHandler);
        AddImageHandler(new wxPNGHandler);
        AddImageHandler(new wxJPEGHandler);
        AddImageHandler(new wxGIFHandler);

        auto* frame = new TintraCMS(nullptr, ID_MAIN_WINDOW, wxGetTranslation("Tintra CMS GUI"));
        frame->Show(true);
        return true;
    }

private:
    // Adds the handler unless one for its image type is already there.
    static void AddImageHandler(wxImageHandler* handler)
    {
        if (wxImage::FindHandler(handler->GetType()))
            delete handler;
        else
            wxImage::AddHandler(handler);
    }
};

wxIMPLEMENT_APP(TintraCMSApp);
