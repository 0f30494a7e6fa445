#include <wx/app.h>

#include "app/app_start.h"

class TintraCMSApp : public wxApp {
public:
    bool OnInit() override
    {
        SetUpApplication(*this);
        RegisterImageHandlers();
        CreateMainWindow();
        return true;
    }
};

wxIMPLEMENT_APP(TintraCMSApp);
