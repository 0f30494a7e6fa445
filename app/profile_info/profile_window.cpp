#include "app/profile_info/profile_window.h"

#include <algorithm>
#include <memory>

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/profile_info/diagram_scene.h"
#include "app/profile_info/profile_text.h"
#include "app/profile_info/scene_font.h"
#include "app/profile_info/scene_panel.h"
#include "framework/accessible_name.h"
#include "framework/cancel_keys.h"
#include "framework/dialog_label.h"

namespace {

// The pictures' first sizes, and the least sizes of the pictures and texts
// once the window is open.
const wxSize kDiagramSize(440, 500);
const wxSize kCurvesSize(440, 200);
const wxSize kLeastDiagram(240, 280);
const wxSize kLeastCurves(240, 120);
const wxSize kLeastText(200, 200);
constexpr int kColumnGap = 8;

// Room for the widest line of figures in the text's font, beside its
// scroll bar and borders.
int FigureColumnWidth(wxTextCtrl& text)
{
    return text.GetTextExtent(wxString('0', kWidestFigureLine)).x +
        wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &text) + 16;
}

}  // namespace

ProfileInfoWindow::ProfileInfoWindow(wxWindow* parent, const wxString& workingFolder)
    : wxFrame(parent, wxID_ANY, "Profile Information"), m_folder(workingFolder), m_measure(ToolkitTextMeasure())
{
    auto* panel = new wxPanel(this);
    m_open = new wxButton(panel, wxID_ANY, OpensADialog("&Open"));
    m_compare = new wxButton(panel, wxID_ANY, OpensADialog("Co&mpare with"));
    m_save = new wxButton(panel, wxID_ANY, OpensADialog("&Save picture"));
    m_compare->Disable();
    m_save->Disable();  // nothing to draw yet
    m_open->SetToolTip("Open an ICC profile (*.icc, *.icm)");
    m_compare->SetToolTip("Open a second profile to compare with the first");
    m_save->SetToolTip("Save the chromaticity diagram as PNG or SVG");

    m_diagram = new ScenePanel(
        panel, [this](double w, double h) { return ChromaticityScene(Shown(), w, h, m_measure); }, kDiagramSize);
    m_curves = new ScenePanel(
        panel, [this](double w, double h) { return CurvesScene(Shown(), w, h, m_measure); }, kCurvesSize);
    const wxFont fixed(wxFontInfo().Family(wxFONTFAMILY_TELETYPE));
    for (wxTextCtrl*& text : m_text) {
        text = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
        text->SetFont(fixed);
    }
    const int textWidth = FigureColumnWidth(*m_text[kProfile]);
    for (wxTextCtrl* text : m_text)
        text->SetMinSize(wxSize(textWidth, kLeastText.y));
    m_text[kProfile]->SetValue("Open a profile to see what it holds.");
    m_text[kComparison]->Hide();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* button : {m_open, m_compare, m_save})
        buttons->Add(button, 0, wxRIGHT, 8);
    auto* pictures = new wxBoxSizer(wxVERTICAL);
    pictures->Add(m_diagram, kDiagramSize.y, wxEXPAND | wxBOTTOM, 6);
    pictures->Add(m_curves, kCurvesSize.y, wxEXPAND);
    // The pictures and the columns share the window in the proportions of
    // their first sizes: the diagram grows with the window, and so do the
    // texts. (A box sizer's least size gives every item at least its own in
    // those proportions.)
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(pictures, kDiagramSize.x, wxEXPAND | wxRIGHT, kColumnGap);
    body->Add(m_text[kProfile], textWidth, wxEXPAND | wxRIGHT, kColumnGap);
    body->Add(m_text[kComparison], textWidth, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(buttons, 0, wxALL, 8);
    top->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    panel->SetSizer(top);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    // First the size that shows the diagram whole and every figure column of
    // the text; then the columns may be made narrower (the texts scroll), so
    // that a comparison fits in the same window.
    SetSizerAndFit(frameSizer);
    m_openedSize = GetClientSize();

    // Pictures say nothing to a screen reader: their names do.
    SetAccessibleName(*m_diagram, "Chromaticity diagram");
    SetAccessibleName(*m_curves, "Tone curves");
    CloseOnEscapeOrCtrlW(*this);

    m_open->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseProfile(kProfile); });
    m_compare->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseProfile(kComparison); });
    m_save->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChoosePicture(); });
}

const ProfileInfo* ProfileInfoWindow::Profile(int slot) const
{
    return m_profiles[slot] ? &*m_profiles[slot] : nullptr;
}

wxWindow* ProfileInfoWindow::Diagram() const
{
    return m_diagram;
}

wxWindow* ProfileInfoWindow::Curves() const
{
    return m_curves;
}

void ProfileInfoWindow::SetDiagramPaintedHook(std::function<void()> hook)
{
    m_diagram->SetPaintedHook(std::move(hook));
}

std::vector<const ProfileInfo*> ProfileInfoWindow::Shown() const
{
    std::vector<const ProfileInfo*> shown;
    for (const auto& profile : m_profiles)
        if (profile)
            shown.push_back(&*profile);
    return shown;
}

void ProfileInfoWindow::Report(const wxString& message)
{
    wxMessageBox(message, "Message", wxOK | wxICON_ERROR, this);
}

bool ProfileInfoWindow::OpenProfile(const wxString& path, int slot)
{
    ProfileReadResult result = ReadProfileFile(path);
    if (!result.info) {
        Report(result.error);
        return false;
    }
    m_profiles[slot] = std::move(result.info);
    m_text[slot]->SetValue(DescribeProfile(*m_profiles[slot]));
    if (slot == kComparison && !m_text[slot]->IsShown())
        ShowComparisonColumn();
    m_compare->Enable(m_profiles[kProfile].has_value());
    m_save->Enable();
    m_diagram->Refresh();
    m_curves->Refresh();
    return true;
}

void ProfileInfoWindow::ShowComparisonColumn()
{
    // A size the user gave the window is kept: the columns share it, the
    // texts scrolling where they must. At the size it opened with, the
    // window widens by the column, as far as the screen allows.
    const wxSize client = GetClientSize();
    int width = client.x;
    if (client == m_openedSize) {
        const wxRect screen = wxDisplay(this).GetClientArea();
        // Its first width, before the columns may narrow.
        width = std::min(client.x + m_text[kComparison]->GetMinSize().x + kColumnGap,
                         screen.width - (GetSize().x - client.x));
    }
    m_diagram->SetMinSize(kLeastDiagram);
    m_curves->SetMinSize(kLeastCurves);
    for (wxTextCtrl* text : m_text)
        text->SetMinSize(kLeastText);
    m_text[kComparison]->Show();
    const wxSize least = GetSizer()->GetMinSize();
    SetMinClientSize(least);
    SetClientSize(wxSize(std::max(width, least.x), std::max(client.y, least.y)));
    Layout();
    KeepOnScreen();
}

void ProfileInfoWindow::KeepOnScreen()
{
    const wxRect screen = wxDisplay(this).GetClientArea();
    wxRect frame = GetRect();
    if (frame.GetRight() > screen.GetRight())
        frame.x = std::max(screen.x, screen.GetRight() - frame.width + 1);
    if (frame.GetPosition() != GetPosition())
        Move(frame.GetPosition());
}

void ProfileInfoWindow::ChooseProfile(int slot)
{
    wxFileDialog dialog(this, slot == kProfile ? "Open ICC profile" : "Open ICC profile to compare with", m_folder,
                        wxEmptyString, "ICC profiles (*.icc;*.icm)|*.icc;*.icm;*.ICC;*.ICM|All files|*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK)
        return;
    m_folder = wxFileName(dialog.GetPath()).GetPath();
    OpenProfile(dialog.GetPath(), slot);
}

void ProfileInfoWindow::ChoosePicture()
{
    wxFileDialog dialog(this, "Save picture", m_folder, "gamut.png",
                        "PNG picture (*.png)|*.png|SVG picture (*.svg)|*.svg", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxFileName name(dialog.GetPath());
    const wxString ext = name.GetExt().Lower();
    // The GTK chooser adds no extension to a typed name; the chosen type does.
    if (ext != "png" && ext != "svg") {
        name.SetFullName(name.GetFullName() + (dialog.GetFilterIndex() == 1 ? ".svg" : ".png"));
        // The dialog asked about the name without the extension, not this one.
        if (name.FileExists() &&
            wxMessageBox(wxString::Format("%s already exists.\nDo you want to replace it?", name.GetFullPath()),
                         "Save picture", wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, this) != wxYES)
            return;
    }
    SavePicture(name.GetFullPath());
}

bool ProfileInfoWindow::SavePicture(const wxString& path)
{
    wxLogNull quiet;  // failures are reported below, once, naming the file
    const Scene scene = ChromaticityScene(Shown(), kPictureWidth, kPictureHeight, m_measure);
    bool written = false;
    if (wxFileName(path).GetExt().Lower() == "svg") {
        const std::string svg = SvgDocument(scene);
        wxFile file;
        written = file.Create(path, true) && file.Write(svg.data(), svg.size()) == svg.size() && file.Close();
    } else {
        wxBitmap bitmap(kPictureWidth, kPictureHeight, 24);
        {
            wxMemoryDC dc(bitmap);
            std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
            if (gc)
                DrawScene(*gc, scene);
        }
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        written = bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
    }
    if (!written)
        Report(wxString::Format("The picture could not be written to \"%s\".", path));
    return written;
}

ProfileInfoWindow* ShowProfileInfoWindow(wxWindow* parent, const wxString& workingFolder)
{
    auto* window = new ProfileInfoWindow(parent, workingFolder);
    window->CentreOnParent();
    window->Show();
    return window;
}
