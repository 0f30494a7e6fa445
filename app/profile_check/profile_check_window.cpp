/*
 * Keeps a profile path, a measurement file and the check of one against the other, and derives all
 * that the window shows from those three. The buttons lead through the file pickers to
 * OpenProfile, OpenMeasurements and ForgetProfile. The opening methods read and check into locals,
 * and only on success change the members and call ShowState, which refills the labels, colours and
 * tables and shows what suits the new state. The two pictures ask for their scene when they paint,
 * so they follow the members after a Refresh. m_check is set only while m_file is.
 */
#include "app/profile_check/profile_check_window.h"

#include <wx/button.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/profile_check/check_report.h"
#include "app/profile_check/check_scene.h"
#include "app/profile_check/patch_colours.h"
#include "app/profile_check/patch_grid.h"
#include "app/profile_info/profile_reader.h"
#include "app/profile_info/scene_panel.h"
#include "framework/cancel_keys.h"
#include "framework/dialog_label.h"

namespace {

// Sets both the number of rows asked of the worst table and the height reserved for them. The
// heading above that table spells the number out as a word, so the two must change together.
constexpr std::size_t kWorstShown = 10;

wxString FileName(const wxString& path)
{
    return wxFileName(path).GetFullName();
}

}  // namespace

ProfileCheckWindow::ProfileCheckWindow(wxWindow* parent, const wxString& workingFolder)
    : wxFrame(parent, wxID_ANY, "Profile Check"), m_folder(workingFolder)
{
    auto* panel = new wxPanel(this);
    m_chooseProfile = new wxButton(panel, wxID_ANY, OpensADialog("&Profile"));
    m_chooseMeasurements = new wxButton(panel, wxID_ANY, OpensADialog("&Measurements"));
    m_withoutProfile = new wxButton(panel, wxID_ANY, "&Without profile");
    m_save = new wxButton(panel, wxID_ANY, OpensADialog("&Save report"));
    m_chooseProfile->SetToolTip("Choose the ICC profile to check (*.icc, *.icm)");
    m_chooseMeasurements->SetToolTip("Choose a measurement file (*.ti3) to check the profile against, or a target "
                                     "(*.ti1, *.ti2) to look at");
    m_withoutProfile->SetToolTip("Show the measurement file alone");
    m_save->SetToolTip("Save the check as an HTML page, with the table beside it as CSV");

    m_files = new wxStaticText(panel, wxID_ANY, "Choose a profile and a measurement file.");
    m_summary = new wxStaticText(panel, wxID_ANY, wxString());
    m_summary->SetFont(wxFontInfo().Family(wxFONTFAMILY_TELETYPE));
    // The callback chooses the scene from the state at the time of painting: the histogram once
    // there is a check, otherwise the scatter of the measurements. ShowState therefore only has to
    // refresh the panel, not replace it.
    m_picture = new ScenePanel(
        panel,
        [this](double w, double h) {
            return m_check ? HistogramScene(m_check->histogram, m_check->deltaE00, w, h)
                           : ScatterScene(m_labs, m_colours, w, h);
        },
        wxSize(380, 300));
    m_swatches = new ScenePanel(
        panel, [this](double w, double h) { return SwatchGridScene(m_colours, w, h); }, wxSize(520, 160));
    m_worstTitle = new wxStaticText(panel, wxID_ANY, "The ten worst patches");
    m_worst = new PatchGrid(panel);
    m_worst->SetMinSize(wxSize(520, 150));
    m_tableTitle = new wxStaticText(panel, wxID_ANY, "All patches (click a heading to sort)");
    m_table = new PatchGrid(panel);
    m_table->SetMinSize(wxSize(520, 260));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* button : {m_chooseProfile, m_chooseMeasurements, m_withoutProfile, m_save})
        buttons->Add(button, 0, wxRIGHT, 8);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(m_summary, 0, wxBOTTOM, 8);
    left->Add(m_picture, 1, wxEXPAND);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(m_swatches, 1, wxEXPAND | wxBOTTOM, 6);
    right->Add(m_worstTitle, 0, wxBOTTOM, 4);
    right->Add(m_worst, 0, wxEXPAND | wxBOTTOM, 6);
    right->Add(m_tableTitle, 0, wxBOTTOM, 4);
    // The table and the swatches share the column's height 2 to 1. While a check hides the
    // swatches, the table has that stretch to itself, as the worst table and the titles have
    // proportion 0.
    right->Add(m_table, 2, wxEXPAND);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(left, 0, wxEXPAND | wxRIGHT, 10);
    body->Add(right, 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(buttons, 0, wxALL, 8);
    top->Add(m_files, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    top->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    panel->SetSizer(top);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizer(frameSizer);

    m_chooseProfile->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseProfile(); });
    m_chooseMeasurements->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseMeasurements(); });
    m_withoutProfile->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ForgetProfile(); });
    m_save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseReport(); });
    // As the profile window and the manual viewer close.
    CloseOnEscapeOrCtrlW(*this);
    // Needs every control above to exist, since it sets labels and visibility on them. With
    // nothing loaded yet it hides the pictures and tables and disables Save and Without profile.
    ShowState();
    // Room for the table and the pictures from the start: the window does
    // not grow by itself when a file is chosen.
    wxSize size = FromDIP(wxSize(1180, 820));
    // Cuts each dimension separately to what the display offers: with 1366 x 728 available, 1180 x
    // 820 becomes 1180 x 728.
    size.DecTo(wxDisplay(this).GetClientArea().GetSize());
    SetSize(size);
    CentreOnScreen();
}

// Defined here because the header only declares ScenePanel, and the conversion to wxWindow needs
// its full definition.
wxWindow* ProfileCheckWindow::Picture() const
{
    return m_picture;
}

wxWindow* ProfileCheckWindow::Swatches() const
{
    return m_swatches;
}

void ProfileCheckWindow::SetPicturePaintedHook(std::function<void()> hook)
{
    m_picture->SetPaintedHook(std::move(hook));
}

wxString ProfileCheckWindow::SummaryText() const
{
    return m_summary->GetLabel();
}

void ProfileCheckWindow::Report(const wxString& message)
{
    wxMessageBox(message, "Message", wxOK | wxICON_ERROR, this);
}

// With no measurement file there is nothing to check against, so the profile is read only to see
// that it can be, and just its path is kept; the check follows when Open brings a file. With a
// file loaded, the profile is taken only if the check succeeds.
bool ProfileCheckWindow::OpenProfile(const wxString& path)
{
    if (!m_file) {
        const ProfileReadResult read = ReadProfileFile(path);
        if (!read.info) {
            Report(read.error);
            return false;
        }
        m_profilePath = path;
        ShowState();
        return true;
    }
    CheckOutcome outcome = CheckProfile(path, *m_file);
    if (!outcome.result) {
        Report(outcome.error);
        return false;
    }
    m_profilePath = path;
    m_check = std::move(outcome.result);
    ShowState();
    return true;
}

// Passes the current profile on, so a new file is checked at once. A target without measurements
// is therefore refused while a profile is chosen, and opens after ForgetProfile. The path goes by
// reference to the member itself, so Open must not change m_profilePath before it has finished
// with its argument.
bool ProfileCheckWindow::OpenMeasurements(const wxString& path)
{
    return Open(m_profilePath, path);
}

// An empty profile path means the file alone: no check is made, and any earlier profile and check
// are dropped.
bool ProfileCheckWindow::Open(const wxString& profilePath, const wxString& measurementPath)
{
    MeasurementReadResult read = ReadMeasurementFile(measurementPath);
    if (!read.file) {
        Report(read.error);
        return false;
    }
    std::optional<CheckResult> check;
    if (!profilePath.empty()) {
        CheckOutcome outcome = CheckProfile(profilePath, *read.file);
        if (!outcome.result) {
            Report(outcome.error);
            return false;
        }
        check = std::move(outcome.result);
    }
    // Nothing can fail from here on, so path, file and check change together and never describe
    // different pairs.
    m_profilePath = profilePath;
    m_file = std::move(read.file);
    m_check = std::move(check);
    ShowState();
    return true;
}

// Path and check go together, since a check without its profile's path would still be shown as
// one. The measurement file stays loaded.
void ProfileCheckWindow::ForgetProfile()
{
    m_profilePath.clear();
    m_check.reset();
    ShowState();
}

// Must follow every change to the path, the file or the check. It rebuilds everything from them,
// so it does not matter which of them changed.
void ProfileCheckWindow::ShowState()
{
    // The profile's own name is known only from a check; until then the file's name stands in for
    // it.
    wxString files = m_profilePath.empty()
        ? wxString("Profile: none")
        : "Profile: " + (m_check ? m_check->profileName : FileName(m_profilePath)) + "  (" + m_profilePath + ")";
    files += m_file ? "\nMeasurements: " + FileName(m_file->path) + "  (" + m_file->path + ")"
                    : wxString("\nMeasurements: none");
    m_files->SetLabel(files);
    // The leading :: reaches the free function, which the member of the same name would otherwise
    // hide. Result() is null when there is no check.
    m_summary->SetLabel(m_file ? ::SummaryText(*m_file, Result()) : wxString());

    // The pictures' colours, made once rather than at every paint.
    m_labs.clear();
    m_colours = m_file ? PatchColours(*m_file) : std::vector<Rgba>();
    // A patch without a Lab value gets a default one rather than being skipped, so that m_labs
    // keeps one entry per patch, in the file's order, as the scatter takes it together with
    // m_colours. For a plain target the list stays empty and the picture is hidden below.
    if (m_file && m_file->Measured())
        for (const MeasuredPatch& patch : m_file->patches)
            m_labs.push_back(patch.lab.value_or(Lab{}));

    const bool checked = m_check.has_value();
    m_withoutProfile->Enable(!m_profilePath.empty());
    m_save->Enable(checked);
    m_picture->Show(checked || (m_file && m_file->Measured()));
    m_swatches->Show(m_file && !checked);
    m_worstTitle->Show(checked);
    m_worst->Show(checked);
    if (m_file) {
        auto rows = std::make_shared<PatchRows>(*m_file, Result());
        m_table->ShowRows(rows);
        if (checked) {
            // Separate rows, because sorting the ones already given to the main table would
            // reorder that table too.
            auto worst = std::make_shared<PatchRows>(*m_file, Result());
            worst->SortWorstFirst();
            m_worst->ShowRows(worst, kWorstShown, false);
            // All ten in sight, and the scroll bar the wide table needs.
            m_worst->SetMinSize(wxSize(-1,
                                       m_worst->GetColLabelSize() +
                                           static_cast<int>(kWorstShown) * m_worst->GetDefaultRowSize() +
                                           wxSystemSettings::GetMetric(wxSYS_HSCROLL_Y, this) + 4));
        }
    }
    m_tableTitle->Show(m_file.has_value());
    m_table->Show(m_file.has_value());
    Layout();
    m_picture->Refresh();
    m_swatches->Refresh();
}

// Returns nothing on cancel and leaves the folder alone. A pick moves the folder even if the file
// is then refused, so the next try starts in the same place.
std::optional<wxString> ProfileCheckWindow::ChooseFile(const wxString& title, const wxString& wildcard)
{
    wxFileDialog dialog(this, title, m_folder, wxEmptyString, wildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return std::nullopt;
    m_folder = wxFileName(dialog.GetPath()).GetPath();
    return dialog.GetPath();
}

void ProfileCheckWindow::ChooseProfile()
{
    if (const auto path =
            ChooseFile("Choose the profile to check", "ICC profiles (*.icc;*.icm)|*.icc;*.icm;*.ICC;*.ICM|All files|*"))
        OpenProfile(*path);
}

void ProfileCheckWindow::ChooseMeasurements()
{
    if (const auto path = ChooseFile("Choose the measurement file",
                                     "Measurement files (*.ti3)|*.ti3;*.TI3|Targets (*.ti1;*.ti2)|*.ti1;*.ti2;*.TI1;"
                                     "*.TI2|All files|*"))
        OpenMeasurements(*path);
}

void ProfileCheckWindow::ChooseReport()
{
    if (!m_check || !m_file)
        return;
    // For "chart.ti3" this offers "chart check.html".
    const wxString suggested = wxFileName(m_file->path).GetName() + " check.html";
    wxFileDialog dialog(this, "Save report", m_folder, suggested, "HTML page (*.html)|*.html;*.htm",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxFileName name(dialog.GetPath());
    const wxString ext = name.GetExt().Lower();
    // The GTK chooser adds no extension to a typed name; the page needs one,
    // and the CSV must not take its place.
    bool askedFor = true;
    if (ext != "html" && ext != "htm") {
        // Appends rather than replaces: "scan" becomes "scan.html" and "scan.csv" becomes
        // "scan.csv.html". The dialog asked about overwriting the typed name only, so the new name
        // has to be asked about below.
        name.SetFullName(name.GetFullName() + ".html");
        askedFor = false;
    }
    wxArrayString replaced;
    if (!askedFor && name.FileExists())
        replaced.push_back(name.GetFullPath());
    // The dialog knows nothing of the CSV, so an existing one is asked about even when the page's
    // name was already confirmed.
    if (wxFileName::FileExists(CsvPathFor(name.GetFullPath())))
        replaced.push_back(CsvPathFor(name.GetFullPath()));
    // One question covers both files. The '\0' turns off wxJoin's escaping, so the paths appear as
    // they are.
    if (!replaced.empty() &&
        wxMessageBox(wxString::Format("%s already exist%s.\nDo you want to replace %s?", wxJoin(replaced, '\n', '\0'),
                                      replaced.size() == 1 ? "s" : "", replaced.size() == 1 ? "it" : "them"),
                     "Save report", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) != wxYES)
        return;
    m_folder = name.GetPath();
    SaveReport(name.GetFullPath());
}

// Can be called without the button, so it checks for itself that there is something to save; in
// that case it returns false without a message.
bool ProfileCheckWindow::SaveReport(const wxString& htmlPath)
{
    if (!m_check || !m_file)
        return false;
    wxString reason;
    if (!::SaveReport(htmlPath, *m_file, *m_check, &reason)) {
        Report(reason);
        return false;
    }
    return true;
}

// The window is not deleted here: a wxFrame destroys itself when closed, so the returned pointer
// is good only until then.
ProfileCheckWindow* ShowProfileCheckWindow(wxWindow* parent, const wxString& workingFolder)
{
    auto* window = new ProfileCheckWindow(parent, workingFolder);
    window->Show();
    return window;
}
