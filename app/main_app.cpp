#include <wx/app.h>

#include "app/app_start.h"
#include "app/menu_start.h"
#include "app/new_folder_dialog.h"

class TintraCMSApp : public wxApp {
public:
    bool OnInit() override
    {
        SetUpApplication(*this);
        RegisterImageHandlers();
        // Started from the desktop's menu, the program works in the last
        // working folder, or a new one for the job: never in the home folder
        // unasked. Declined, it ends having written nothing.
        if (StartedFromMenu(argv.GetArguments()) && !EnterWorkingFolderFromMenu())
            return false;
        CreateMainWindow();
        return true;
    }
};

wxIMPLEMENT_APP(TintraCMSApp);
