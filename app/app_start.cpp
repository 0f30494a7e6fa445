/*
 * Registers image formats, names the application and opens the main window, each as a separate
 * step for the caller.
 */
#include "app/app_start.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/intl.h>

#include "app/TintraCMS.h"
#include "framework/dialog_port.h"

namespace {

// Adds the handler unless one for its image type is already there.
void AddImageHandler(wxImageHandler* handler)
{
    // Ownership is taken either way: a duplicate is deleted here, a new handler passes to wxImage.
    if (wxImage::FindHandler(handler->GetType()))
        delete handler;
    else
        wxImage::AddHandler(handler);
}

}  // namespace

void RegisterImageHandlers()
{
    AddImageHandler(new wxXPMHandler);
    AddImageHandler(new wxPNGHandler);
    AddImageHandler(new wxJPEGHandler);
    AddImageHandler(new wxGIFHandler);
}

void SetUpApplication(wxApp& app)
{
    app.SetAppDisplayName("Tintra CMS GUI");
    ShowMessageBoxCaptions();
}

TintraCMS* CreateMainWindow()
{
    // Without a settings file in the working folder, the constructor asks for the bin folder
    // before the frame is shown.
    auto* frame = new TintraCMS(nullptr, ID_MAIN_WINDOW, wxGetTranslation("Tintra CMS GUI"));
    frame->Show(true);
    return frame;
}
