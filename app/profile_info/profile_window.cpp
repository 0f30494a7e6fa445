#include "app/profile_info/profile_window.h"

#include <memory>

#include <wx/button.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/file.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "app/profile_info/diagram_scene.h"
#include "app/profile_info/profile_text.h"
#include "framework/accessible_name.h"
#include "framework/cancel_keys.h"

namespace {

const char* const kEllipsis = "\xE2\x80\xA6";

wxString Label(const char* text)
{
    return wxString::FromUTF8(text) + wxString::FromUTF8(kEllipsis);
}

wxColour ToColour(const Rgba& c)
{
    return wxColour(c.r, c.g, c.b, c.a);
}

void DrawScene(wxGraphicsContext& gc, const Scene& scene)
{
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(ToColour(scene.background)));
    gc.DrawRectangle(0, 0, scene.width, scene.height);
    for (const SceneItem& item : scene.items) {
        if (const auto* path = std::get_if<ScenePath>(&item)) {
            if (path->points.empty())
                continue;
            wxGraphicsPath shape = gc.CreatePath();
            shape.MoveToPoint(path->points[0].x, path->points[0].y);
            for (std::size_t i = 1; i < path->points.size(); ++i)
                shape.AddLineToPoint(path->points[i].x, path->points[i].y);
            if (path->closed)
                shape.CloseSubpath();
            if (path->fill) {
                gc.SetBrush(wxBrush(ToColour(*path->fill)));
                gc.FillPath(shape);
            }
            if (path->width <= 0)
                continue;
            gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(ToColour(path->stroke))
                                       .Width(path->width)
                                       .Style(path->dashed ? wxPENSTYLE_SHORT_DASH : wxPENSTYLE_SOLID)
                                       .Join(wxJOIN_ROUND)));
            gc.StrokePath(shape);
        } else if (const auto* marker = std::get_if<SceneMarker>(&item)) {
            wxGraphicsPath circle = gc.CreatePath();
            circle.AddCircle(marker->centre.x, marker->centre.y, marker->radius);
            gc.SetBrush(wxBrush(ToColour(marker->fill)));
            gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(ToColour(marker->stroke)).Width(1.5)));
            gc.FillPath(circle);
            gc.StrokePath(circle);
        } else if (const auto* text = std::get_if<SceneText>(&item)) {
            gc.SetFont(wxFont(wxFontInfo(wxSize(0, static_cast<int>(text->size + 0.5))).Family(wxFONTFAMILY_SWISS)),
                       ToColour(text->colour));
            double width = 0, height = 0, descent = 0, leading = 0;
            gc.GetTextExtent(text->text, &width, &height, &descent, &leading);
            const double x = text->anchor == SceneText::kStart ? text->at.x
                : text->anchor == SceneText::kMiddle           ? text->at.x - width / 2
                                                               : text->at.x - width;
            gc.DrawText(text->text, x, text->at.y - (height - descent));
        }
    }
}

}  // namespace

// A picture drawn anti-aliased from a scene made for its current size.
class ScenePanel : public wxWindow {
public:
    ScenePanel(wxWindow* parent, std::function<Scene(double, double)> make, const wxSize& minimum)
        : wxWindow(parent, wxID_ANY, wxDefaultPosition, minimum, wxFULL_REPAINT_ON_RESIZE), m_make(std::move(make))
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetMinSize(minimum);
        Bind(wxEVT_PAINT, &ScenePanel::OnPaint, this);
    }

    void SetPaintedHook(std::function<void()> hook) { m_painted = std::move(hook); }

private:
    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        const wxSize size = GetClientSize();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (gc)
            DrawScene(*gc, m_make(size.x, size.y));
        if (m_painted)
            m_painted();
    }

    std::function<Scene(double, double)> m_make;
    std::function<void()> m_painted;
};

ProfileInfoWindow::ProfileInfoWindow(wxWindow* parent, const wxString& workingFolder)
    : wxFrame(parent, wxID_ANY, "Profile Information"), m_folder(workingFolder)
{
    auto* panel = new wxPanel(this);
    m_open = new wxButton(panel, wxID_ANY, Label("&Open"));
    m_compare = new wxButton(panel, wxID_ANY, Label("Co&mpare with"));
    m_save = new wxButton(panel, wxID_ANY, Label("&Save picture"));
    m_compare->Disable();
    m_open->SetToolTip("Open an ICC profile (*.icc, *.icm)");
    m_compare->SetToolTip("Open a second profile to compare with the first");
    m_save->SetToolTip("Save the chromaticity diagram as PNG or SVG");

    m_diagram = new ScenePanel(
        panel, [this](double w, double h) { return ChromaticityScene(Shown(), w, h); }, wxSize(440, 480));
    m_curves = new ScenePanel(
        panel, [this](double w, double h) { return CurvesScene(Shown(), w, h); }, wxSize(440, 200));
    const wxFont fixed(wxFontInfo().Family(wxFONTFAMILY_TELETYPE));
    for (wxTextCtrl*& text : m_text) {
        text = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(420, -1),
                              wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
        text->SetFont(fixed);
    }
    m_text[kProfile]->SetValue("Open a profile to see what it holds.");
    m_text[kComparison]->Hide();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (wxButton* button : {m_open, m_compare, m_save})
        buttons->Add(button, 0, wxRIGHT, 8);
    auto* pictures = new wxBoxSizer(wxVERTICAL);
    pictures->Add(m_diagram, 3, wxEXPAND | wxBOTTOM, 6);
    pictures->Add(m_curves, 1, wxEXPAND);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(pictures, 0, wxEXPAND | wxRIGHT, 8);
    body->Add(m_text[kProfile], 1, wxEXPAND | wxRIGHT, 8);
    body->Add(m_text[kComparison], 1, wxEXPAND);
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(buttons, 0, wxALL, 8);
    top->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    panel->SetSizer(top);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    SetSizerAndFit(frameSizer);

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
    if (slot == kComparison && !m_text[slot]->IsShown()) {
        m_text[slot]->Show();
        Layout();
        Fit();
    }
    m_compare->Enable(m_profiles[kProfile].has_value());
    m_diagram->Refresh();
    m_curves->Refresh();
    return true;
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
    const Scene scene = ChromaticityScene(Shown(), kPictureWidth, kPictureHeight);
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
    window->Show();
    return window;
}
