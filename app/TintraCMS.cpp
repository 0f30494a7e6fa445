#include "app/TintraCMS.h"

#include <wx/bmpbuttn.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include "app/About.h"
#include "app/Settings.h"
#include "app/doc_viewer.h"
#include "app/profile_check/profile_check_window.h"
#include "app/profile_info/profile_window.h"
#include "app/single_tool.h"
#include "app/status_line.h"
#include "app/toolset_check.h"
#include "app/user_folders.h"
#include "framework/accessible_name.h"
#include "framework/doc_path.h"
#include "framework/mnemonics.h"
#include "framework/record_text.h"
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
    std::vector<wxString> texts;
    for (const MenuEntry& entry : entries)
        if (entry.label)
            texts.push_back(wxGetTranslation(entry.label));
    const std::vector<wxString> labels = WithMnemonics(texts);
    auto* menu = new wxMenu;
    std::size_t next = 0;
    for (const MenuEntry& entry : entries) {
        if (entry.label)
            menu->Append(entry.id, labels[next++], wxEmptyString, wxITEM_NORMAL);
        else
            menu->AppendSeparator();
    }
    return menu;
}

// The widest of the status line's toolset texts, which it keeps room for.
const char* const kWidestToolsetText = "Bin folder not found";

struct WorkflowButton {
    int id;
    const char* picture;
    int buttonBorder;
    const char* caption;
    int captionBorder;
    TintraCMS::Chain chain;
};

const WorkflowButton kWorkflowButtons[] = {
    {ID_DISPLAYS, "monitor.xpm", 20, "Displays", 30, RunDisplaysChain},
    {ID_SCANNERS, "scanner.xpm", 10, "Scanners", 30, RunScannersChain},
    {ID_PRINTERS, "printer.xpm", 10, "Printers", 20, RunPrintersChain},
    {ID_LINK, "link.xpm", 20, "Link", 20, RunLinkChain},
};

// Why a folder chosen for a field of fieldWidth bytes is not kept.
wxString WhyFolderCannotBeKept(const wxString& folder, std::size_t fieldWidth)
{
    const wxString codePage = CodePageRefusal(folder);
    if (!codePage.empty())
        return wxString::Format("The folder path cannot be kept:\n\n%s\n\n%s", folder, codePage);
    return wxString::Format("The folder path is longer than %d characters and cannot be kept:\n\n%s",
                            int(fieldWidth - 1), folder);
}

}  // namespace

// Disables the working folder's items while a tool dialog or chain is open:
// the dialogs keep the folder's address for their whole life.
class TintraCMS::ToolsOpen {
public:
    explicit ToolsOpen(TintraCMS& frame) : m_frame(frame)
    {
        if (m_frame.m_toolsOpen++ == 0)
            EnableFolderItems(false);
    }
    ~ToolsOpen()
    {
        if (--m_frame.m_toolsOpen == 0)
            EnableFolderItems(true);
    }
    ToolsOpen(const ToolsOpen&) = delete;
    ToolsOpen& operator=(const ToolsOpen&) = delete;

private:
    void EnableFolderItems(bool enable)
    {
        for (int id : {ID_OPEN_WORKING_FOLDER, ID_RECENT_WORKING_FOLDERS})
            m_frame.GetMenuBar()->Enable(id, enable);
    }

    TintraCMS& m_frame;
};

TintraCMS::TintraCMS(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size,
                     long style)
    : wxFrame(parent, id, title, pos, size, style, "frame"), m_appSettings(wxString())
{
    SetIcons(ProgramIcons());

    BuildMenus();
    BuildButtons();
    BuildStatusLine();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);

    StartInWorkingFolder(wxGetCwd());
}

void TintraCMS::StartInWorkingFolder(const wxString& folder)
{
    m_workingFolder = folder;
    m_appSettings = AppSettings(m_workingFolder);
    m_binFolder.clear();
    LoadAppSettings();
    LoadManualFolder();
    RememberWorkingFolder();
    UpdateStatusLine();
}

bool TintraCMS::SwitchWorkingFolder(const wxString& folder)
{
    if (!CanSwitchWorkingFolder())
        return false;
    // As a start there would: the process works in that folder.
    if (!wxDirExists(folder) || !wxSetWorkingDirectory(folder)) {
        wxMessageBox(wxString::Format("The folder \"%s\" cannot be opened: it does not exist or may not be "
                                      "entered.\n\nThe working folder stays \"%s\".",
                                      folder, m_workingFolder),
                     "Message", wxOK | wxICON_WARNING | wxCENTRE, this);
        return false;
    }
    StartInWorkingFolder(wxGetCwd());
    return true;
}

void TintraCMS::RememberWorkingFolder()
{
    // A list that cannot be written costs only the menu's convenience.
    const wxString file = UserRecentFoldersFile();
    RecentFolders list = RecentFolders::Load(file);
    list.Use(m_workingFolder);
    list.Save(file);
    // The menu is filled when "File" opens.
}

void TintraCMS::FillRecentFoldersMenu()
{
    while (m_recentMenu->GetMenuItemCount() > 0)
        m_recentMenu->Destroy(m_recentMenu->FindItemByPosition(0));
    // Read again: another window of the program may have added to it.
    m_recentShown = RecentFolders::Load(UserRecentFoldersFile()).Folders();
    if (m_recentShown.empty()) {
        m_recentMenu->Append(ID_RECENT_FOLDER_FIRST, wxGetTranslation("No working folders yet"))->Enable(false);
        return;
    }
    const wxString home = wxGetHomeDir();
    for (std::size_t i = 0; i < m_recentShown.size(); ++i) {
        wxString shown = ShownFolder(m_recentShown[i], home);
        shown.Replace("&", "&&");
        m_recentMenu->Append(ID_RECENT_FOLDER_FIRST + int(i), wxString::Format("&%zu %s", i + 1, shown))
            ->Enable(wxDirExists(m_recentShown[i]));
    }
}

void TintraCMS::BuildStatusLine()
{
    wxStatusBar* bar =
        CreateStatusBar(2, wxSTB_SIZEGRIP | wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_MIDDLE | wxFULL_REPAINT_ON_RESIZE);
    // The last field also holds the size grip, a square of the bar's height.
    const int toolsetWidth = bar->GetTextExtent(kWidestToolsetText).x + 2 * bar->GetCharWidth() + bar->GetSize().y;
    const int widths[] = {-1, toolsetWidth};
    bar->SetStatusWidths(2, widths);
    // The folder stays in view while a menu is open: the items have no help
    // texts, and the toolkit would blank the first field to show them.
    SetStatusBarPane(-1);
}

void TintraCMS::UpdateStatusLine()
{
    SetStatusText(ShownFolder(m_workingFolder, wxGetHomeDir()), 0);
    SetStatusText(ToolsetInBrief(m_binFolder, CheckToolset(m_binFolder, m_manualFolder.Folder())), 1);
}

void TintraCMS::BuildMenus()
{
    const std::vector<wxString> fileLabels = WithMnemonics(
        {wxGetTranslation(wxString::FromUTF8("Open Working Folder\xE2\x80\xA6")),
         wxGetTranslation("Recent Working Folders"), wxGetTranslation("Settings"), wxGetTranslation("Exit")});
    auto* file = new wxMenu;
    file->Append(ID_OPEN_WORKING_FOLDER, fileLabels[0], wxEmptyString, wxITEM_NORMAL);
    m_recentMenu = new wxMenu;
    file->Append(ID_RECENT_WORKING_FOLDERS, fileLabels[1], m_recentMenu);
    file->AppendSeparator();
    file->Append(ID_SETTINGS, fileLabels[2], wxEmptyString, wxITEM_NORMAL);
    file->Append(wxID_EXIT, fileLabels[3], wxEmptyString, wxITEM_NORMAL);

    const std::vector<wxString> tintraLabels = WithMnemonics(
        {wxGetTranslation("Main Utilities"), wxGetTranslation("Color Utilities"), wxGetTranslation("View Utilities"),
         wxGetTranslation("Diagnostic Utilities"), wxGetTranslation("Misc Utilities")});
    auto* tintra = new wxMenu;
    tintra->Append(ID_MAIN_UTILITIES, tintraLabels[0], MakeMenu(kMainUtilities));
    tintra->Append(ID_COLOR_UTILITIES, tintraLabels[1], MakeMenu(kColorUtilities));
    tintra->Append(ID_VIEW_UTILITIES, tintraLabels[2], MakeMenu(kViewUtilities));
    tintra->Append(ID_DIAGNOSTIC_UTILITIES, tintraLabels[3], MakeMenu(kDiagnosticUtilities));
    tintra->Append(ID_MISC_UTILITIES, tintraLabels[4], MakeMenu(kMiscUtilities));

    const std::vector<wxString> helpLabels = WithMnemonics({wxGetTranslation("Help"), wxGetTranslation("About")});
    auto* help = new wxMenu;
    help->Append(wxID_HELP, helpLabels[0], wxEmptyString, wxITEM_NORMAL);
    help->Append(wxID_ABOUT, helpLabels[1], wxEmptyString, wxITEM_NORMAL);

    const std::vector<wxString> barLabels =
        WithMnemonics({wxGetTranslation("File"), wxGetTranslation("Tintra"), wxGetTranslation("Help")});
    auto* bar = new wxMenuBar;
    bar->Append(file, barLabels[0]);
    bar->Append(tintra, barLabels[1]);
    bar->Append(help, barLabels[2]);
    SetMenuBar(bar);

    Bind(wxEVT_MENU, &TintraCMS::OnOpenWorkingFolder, this, ID_OPEN_WORKING_FOLDER);
    Bind(wxEVT_MENU, &TintraCMS::OnRecentFolder, this, ID_RECENT_FOLDER_FIRST, ID_RECENT_FOLDER_LAST);
    Bind(wxEVT_MENU_OPEN, &TintraCMS::OnMenuOpen, this);

    Bind(wxEVT_MENU, &TintraCMS::OnSettings, this, ID_SETTINGS);
    Bind(wxEVT_MENU, &TintraCMS::OnExit, this, wxID_EXIT);
    Bind(wxEVT_MENU, &TintraCMS::OnHelp, this, wxID_HELP);
    Bind(wxEVT_MENU, &TintraCMS::OnAbout, this, wxID_ABOUT);
    Bind(wxEVT_MENU, &TintraCMS::OnSingleTool, this, 10012, 10050);
    Bind(wxEVT_MENU, &TintraCMS::OnSingleTool, this, 1038);
    // "Iccdump" opens the profile information window, a new one on each choice.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowProfileInfoWindow(this, m_workingFolder); }, 10040);
    // "Profcheck" opens the profile check window, a new one on each choice.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ShowProfileCheckWindow(this, m_workingFolder); }, 10041);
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
        const Chain chain = entry.chain;
        Bind(
            wxEVT_BUTTON, [this, chain](wxCommandEvent&) { StartChain(chain); }, entry.id);
    }
}

bool TintraCMS::AcceptBinFolder(const wxString& folder)
{
    if (!m_appSettings.SetBinFolder(folder)) {
        wxMessageBox(WhyFolderCannotBeKept(folder, AppSettings::kBinFolder.width) +
                         wxString::Format("\n\nThe bin folder stays \"%s\".", m_binFolder),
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
        wxMessageBox(WhyFolderCannotBeKept(folder, ManualFolderSettings::kFolder.width), "Message",
                     wxOK | wxICON_WARNING | wxCENTRE, this);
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
    UpdateStatusLine();
}

void TintraCMS::OnOpenWorkingFolder(wxCommandEvent&)
{
    if (!CanSwitchWorkingFolder())
        return;
    wxDirDialog chooser(this, wxGetTranslation("Open Working Folder"), m_workingFolder, wxDD_DEFAULT_STYLE);
    if (chooser.ShowModal() == wxID_OK)
        SwitchWorkingFolder(chooser.GetPath());
}

void TintraCMS::OnRecentFolder(wxCommandEvent& event)
{
    const std::size_t index = std::size_t(event.GetId() - ID_RECENT_FOLDER_FIRST);
    if (index < m_recentShown.size())
        SwitchWorkingFolder(m_recentShown[index]);
}

void TintraCMS::OnMenuOpen(wxMenuEvent& event)
{
    event.Skip();
    // Folders come and go while the program runs: a missing one shows disabled.
    if (event.GetMenu() == GetMenuBar()->GetMenu(0))
        FillRecentFoldersMenu();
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
    ToolsOpen open(*this);
    return ShowSingleTool(menuId, this, m_workingFolder, m_binFolder);
}

void TintraCMS::StartChain(Chain chain)
{
    // The chain's first dialog is modal, and its loop would run inside
    // whatever delivered the click. A screen reader's "click" arrives as a
    // call on the accessibility bus, which the program then could not answer
    // until the chain ended: the reader could neither read nor press the
    // dialogs. So the chain starts once the click has been handled. A second
    // click before then belongs to the same start.
    if (m_chainStarting)
        return;
    m_chainStarting = true;
    CallAfter([this, chain] {
        m_chainStarting = false;
        ToolsOpen open(*this);
        chain(this, m_workingFolder, m_binFolder);
    });
}
