#include "app/TintraCMS.h"

#include <wx/bmpbuttn.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/iconbndl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/About.h"
#include "app/Settings.h"
#include "app/doc_viewer.h"
#include "app/profile_info/profile_window.h"
#include "app/single_tool.h"
#include "app/toolset_check.h"
#include "framework/accessible_name.h"
#include "framework/doc_path.h"
#include "resources/pictures.h"
#include "workflows/workflow_handlers.h"

namespace {

// One entry of a "Tintra" submenu; an empty label is a separator.
struct MenuEntry {
    const char* label;
    int id;
};

const MenuEntry kMainUtilities[] = {
    {"Dispcal", 10012},  {nullptr, 0},         {"Targen", 10013},   {"Filmtarg", 10014},    {"Printtarg", 10015},
    {nullptr, 0},        {"Printread", 10016}, {"Dispread", 10017}, {"Filmread", 10018},    {"Scanin", 10019},
    {"FakeRead", 10020}, {"Synthread", 10021}, {"cb2cgats", 10022}, {"Kodak2cgats", 10023}, {"Logo2cgats", 10024},
    {nullptr, 0},        {"FakeCMY", 10025},   {nullptr, 0},        {"Profile", 10026},     {"Mpprof", 10027},
    {"Sepgen", 10028},   {"Revfix", 10029},    {nullptr, 0},        {"Icclink", 10030},
};
const MenuEntry kColorUtilities[] = {
    {"Cctiff", 10031},   {"Icclu", 10032}, {"Xicclu", 10033}, {"Mpplu", 10034},
    {"Greytiff", 10035}, {nullptr, 0},     {"Refine", 10036},
};
const MenuEntry kViewUtilities[] = {{"Iccgamut", 1037}, {"Tiffgamut", 1038}, {"Viewgam", 1039}};
const MenuEntry kDiagnosticUtilities[] = {
    {"Iccdump", 10040},  {"Profcheck", 10041}, {"Invprofcheck", 10042}, {"Splitscgats", 10043}, {"Timage", 10044},
    {"Mppcheck", 10045}, {"Spotread", 10046},  {"Vreify", 10047},       {"Displin", 10048},
};
const MenuEntry kMiscUtilities[] = {{"Dispwin", 10049}, {"Spec2cie", 10050}};

template <std::size_t N>
wxMenu* MakeMenu(const MenuEntry (&entries)[N])
{
    auto* menu = new wxMenu;
    for (const MenuEntry& entry : entries) {
        if (entry.label)
            menu->Append(entry.id, wxGetTranslation(entry.label), wxEmptyString, wxITEM_NORMAL);
        else
            menu->AppendSeparator();
    }
    return menu;
}

struct WorkflowButton {
    int id;
    const char* picture;
    int buttonBorder;
    const char* caption;
    int captionBorder;
};

const WorkflowButton kWorkflowButtons[] = {
    {ID_DISPLAYS, "monitor.xpm", 20, "Displays", 30},
    {ID_SCANNERS, "scanner.xpm", 10, "Scanners", 30},
    {ID_PRINTERS, "printer.xpm", 10, "Printers", 20},
    {ID_LINK, "link.xpm", 20, "Link", 20},
};

}  // namespace

TintraCMS::TintraCMS(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style)
    : wxFrame(parent, id, title, pos, size, style, "frame"), m_appSettings(wxString())
{
    // The desktop picks the size it shows, 32 or 64 pixels on a doubled screen.
    wxIconBundle icons;
    for (int scale : {1, 2}) {
        wxIcon icon;
        icon.CopyFromBitmap(PictureAtScale("TintraMLogo32.xpm", scale));
        icons.AddIcon(icon);
    }
    SetIcons(icons);

    BuildMenus();
    BuildButtons();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);

    m_workingFolder = wxGetCwd();
    m_appSettings = AppSettings(m_workingFolder);
    LoadAppSettings();
    LoadManualFolder();
}

void TintraCMS::BuildMenus()
{
    auto* file = new wxMenu;
    file->Append(ID_SETTINGS, wxGetTranslation("Settings"), wxEmptyString, wxITEM_NORMAL);
    file->Append(wxID_EXIT, wxGetTranslation("Exit"), wxEmptyString, wxITEM_NORMAL);

    auto* tintra = new wxMenu;
    tintra->Append(ID_MAIN_UTILITIES, wxGetTranslation("Main Utilities"), MakeMenu(kMainUtilities));
    tintra->Append(ID_COLOR_UTILITIES, wxGetTranslation("Color Utilities"), MakeMenu(kColorUtilities));
    tintra->Append(ID_VIEW_UTILITIES, wxGetTranslation("View Utilities"), MakeMenu(kViewUtilities));
    tintra->Append(ID_DIAGNOSTIC_UTILITIES, wxGetTranslation("Diagnostic Utilities"), MakeMenu(kDiagnosticUtilities));
    tintra->Append(ID_MISC_UTILITIES, wxGetTranslation("Misc Utilities"), MakeMenu(kMiscUtilities));

    auto* help = new wxMenu;
    help->Append(wxID_HELP, wxGetTranslation("Help"), wxEmptyString, wxITEM_NORMAL);
    help->Append(wxID_ABOUT, wxGetTranslation("About"), wxEmptyString, wxITEM_NORMAL);

    auto* bar = new wxMenuBar;
    bar->Append(file, wxGetTranslation("File"));
    bar->Append(tintra, wxGetTranslation("Tintra"));
    bar->Append(help, wxGetTranslation("Help"));
    SetMenuBar(bar);

    Bind(wxEVT_MENU, &TintraCMS::OnSettings, this, ID_SETTINGS);
    Bind(wxEVT_MENU, &TintraCMS::OnExit, this, wxID_EXIT);
    Bind(wxEVT_MENU, &TintraCMS::OnHelp, this, wxID_HELP);
    Bind(wxEVT_MENU, &TintraCMS::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &TintraCMS::OnSingleTool, this, 10012, 10050);
    Bind(wxEVT_MENU, &TintraCMS::OnSingleTool, this, 1038);
    // "Iccdump" opens the profile information window, a new one on each choice.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowProfileInfoWindow(this, m_workingFolder); }, 10040);
}

void TintraCMS::BuildButtons()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    auto* panel = new wxPanel(this, ID_BUTTON_PANEL, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    top->Add(panel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 0);

    // Two columns, rows as many as the items need: a picture and its caption per row.
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    panel->SetSizer(grid);
    for (const WorkflowButton& entry : kWorkflowButtons) {
        auto* button = new wxBitmapButton(panel, entry.id, PictureBundle(entry.picture), wxDefaultPosition,
                                          wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator, "button");
        grid->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, entry.buttonBorder);
        // A picture says nothing to a screen reader: the caption names it.
        button->SetToolTip(wxGetTranslation(entry.caption));
        SetAccessibleName(*button, wxGetTranslation(entry.caption));
        auto* caption = new wxStaticText(panel, wxID_STATIC, wxGetTranslation(entry.caption), wxDefaultPosition,
                                         wxDefaultSize, 0, "staticText");
        grid->Add(caption, 0, wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL | wxALL, entry.captionBorder);
    }

    Bind(wxEVT_BUTTON, &TintraCMS::OnDisplays, this, ID_DISPLAYS);
    Bind(wxEVT_BUTTON, &TintraCMS::OnScanners, this, ID_SCANNERS);
    Bind(wxEVT_BUTTON, &TintraCMS::OnPrinters, this, ID_PRINTERS);
    Bind(wxEVT_BUTTON, &TintraCMS::OnLink, this, ID_LINK);
}

bool TintraCMS::AcceptBinFolder(const wxString& folder)
{
    if (!m_appSettings.SetBinFolder(folder)) {
        wxMessageBox(wxString::Format("The folder path is longer than %d characters and cannot be kept:\n\n%s\n\n"
                                      "The bin folder stays \"%s\".",
                                      int(AppSettings::kBinFolder.width - 1), folder, m_binFolder),
                     "Message", wxOK | wxICON_WARNING | wxCENTRE, this);
        return false;
    }
    m_binFolder = m_appSettings.BinFolder();
    return true;
}

void TintraCMS::LoadAppSettings()
{
    if (!m_appSettings.FileExists()) {
        // Opens where the toolset is found on the search path, if it is.
        wxDirDialog chooser(this, "Set Tintra Bin Folder", FirstStartFolder(m_workingFolder),
                            wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER, wxDefaultPosition, wxDefaultSize,
                            "wxDirCtrl");
        if (chooser.ShowModal() == wxID_OK && AcceptBinFolder(chooser.GetPath()))
            SaveAppSettings();
        return;
    }
    m_appSettings.Load();
    m_binFolder = m_appSettings.BinFolder();
}

void TintraCMS::LoadManualFolder()
{
    m_manualFolder = ManualFolderSettings(m_workingFolder);
    m_manualFolder.Load();
    SetManualFolder(m_manualFolder.Folder());
}

void TintraCMS::AcceptManualFolder(const wxString& folder)
{
    if (folder == m_manualFolder.Folder())
        return;  // unchanged: nothing is written
    if (!m_manualFolder.SetFolder(folder)) {
        wxMessageBox(wxString::Format("The folder path is longer than %d characters and cannot be kept:\n\n%s",
                                      int(ManualFolderSettings::kFolder.width - 1), folder),
                     "Message", wxOK | wxICON_WARNING | wxCENTRE, this);
        return;
    }
    m_manualFolder.Save();
    SetManualFolder(m_manualFolder.Folder());
}

void TintraCMS::SaveAppSettings()
{
    m_appSettings.Save();
}

void TintraCMS::OnSettings(wxCommandEvent&)
{
    Settings dialog(m_binFolder, this, ID_SETTINGS_DIALOG, wxGetTranslation("Settings"));
    dialog.SetManualFolder(m_manualFolder.Folder());
    dialog.ShowModal();
    if (!dialog.Path().empty() && AcceptBinFolder(dialog.Path()))
        SaveAppSettings();
    AcceptManualFolder(dialog.ManualFolder());
}

void TintraCMS::OnExit(wxCommandEvent&)
{
    Destroy();
}

void TintraCMS::OnHelp(wxCommandEvent&)
{
    OpenDocViewer(this, m_binFolder);
}

void TintraCMS::OnAbout(wxCommandEvent&)
{
    About dialog(this, ID_ABOUT_DIALOG, wxGetTranslation("About Tintra CMS GUI"), wxDefaultPosition, wxSize(400, 300),
                 wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.ShowModal();
}

void TintraCMS::OnSingleTool(wxCommandEvent& event)
{
    // Items without a dialog go on to a handler of their own, if they have one.
    if (!DispatchSingleTool(event.GetId()))
        event.Skip();
}

bool TintraCMS::DispatchSingleTool(int menuId)
{
    return ShowSingleTool(menuId, this, m_workingFolder, m_binFolder);
}

void TintraCMS::OnDisplays(wxCommandEvent&)
{
    RunDisplaysChain(this, m_workingFolder, m_binFolder);
}

void TintraCMS::OnScanners(wxCommandEvent&)
{
    RunScannersChain(this, m_workingFolder, m_binFolder);
}

void TintraCMS::OnPrinters(wxCommandEvent&)
{
    RunPrintersChain(this, m_workingFolder, m_binFolder);
}

void TintraCMS::OnLink(wxCommandEvent&)
{
    RunLinkChain(this, m_workingFolder, m_binFolder);
}
