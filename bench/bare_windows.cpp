/*
 * Builds plain windows from toolkit controls, each function standing alone and sharing no state
 * with the others. A function makes a parentless top-level window, creates the controls as its
 * descendants, arranges them in sizers, and fits or sizes the window at the end, once everything
 * that affects its size is in place. Nothing is shown here. Child windows belong to their parents
 * and sizers to the window they are set on, so the caller holds just the top-level window: the
 * dialogs come back in a unique_ptr, the frame as a raw pointer to be ended the toolkit's way,
 * with Destroy or Close.
 */
#include "bench/bare_windows.h"

#include "app/profile_info/scene_panel.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filepicker.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace bench {

namespace {

// The default dialog style plus a resizing border. Dialogs made below without a style argument
// keep a fixed size.
constexpr long kResizableDialog = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER;

// The toolkit's generic folder picker, a text field and a "Browse" button,
// as Settings has it in place of the GTK port's folder button.
class GenericDirPicker : public wxDirPickerCtrl {
protected:
    // The picker's Create calls this virtual to make its button, so the override takes effect only
    // when the object is default-constructed first and Create is called afterwards. The unnamed
    // parameter is the wildcard, which choosing a folder does not need.
    wxFileDirPickerWidgetBase* CreatePicker(wxWindow* parent, const wxString& path, const wxString& message,
                                            const wxString&) override
    {
        return new wxGenericDirButton(parent, wxID_ANY, "&Browse", path, message, wxDefaultPosition, wxDefaultSize,
                                      GetPickerStyle(GetWindowStyle()));
    }
};

// A missing label becomes a placeholder, so an empty list still yields a control with some text.
wxString LabelAt(const std::vector<wxString>& labels, std::size_t index)
{
    return index < labels.size() ? labels[index] : wxString("label");
}

}  // namespace

std::unique_ptr<wxDialog> BareGridDialog(const GridLayout& layout, const SettingsRecord& record)
{
    auto dialog =
        std::make_unique<wxDialog>(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxDefaultSize, kResizableDialog);
    auto* grid = new wxPropertyGrid(dialog.get(), wxID_ANY);
    grid->SetMinSize(wxSize(500, 500));  // as the tool dialogs' grid
    // The binding is a local and ends with this function, while the grid lives on in the dialog;
    // nothing the grid does later may depend on it.
    GridBinding binding;
    binding.Build(*grid, layout, record);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(grid, 1, wxEXPAND);
    // Fitting also makes this the smallest size, so the client area cannot shrink below the grid's
    // 500 by 500.
    dialog->SetSizerAndFit(sizer);
    return dialog;
}

std::unique_ptr<wxDialog> BareGridWithToolControls(const GridLayout& layout, const SettingsRecord& record,
                                                   const wxString& command, const wxBitmap& docPicture)
{
    auto dialog =
        std::make_unique<wxDialog>(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxDefaultSize, kResizableDialog);
    wxDialog* self = dialog.get();
    auto* grid = new wxPropertyGrid(self, wxID_ANY);
    grid->SetMinSize(wxSize(500, 500));
    GridBinding binding;
    binding.Build(*grid, layout, record);
    // Takes the root's first child unchecked, so the layout must give at least one row.
    grid->SelectProperty(grid->GetRoot()->Item(0));
    auto* preview = new wxStaticText(self, wxID_ANY, command);
    // Keeps the label's point size and changes only the family. It has to come before Wrap, which
    // measures the text in the current font.
    preview->SetFont(wxFont(wxFontInfo(preview->GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE)));
    // 500 is the grid's least width. With the 5 pixel borders of the column and of the outer sizer
    // on both sides, either one asks for 500 + 10 + 10 = 520 pixels of client width.
    preview->Wrap(500);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(self, wxID_CANCEL, "&Cancel"), 0, wxALL, 5);
    buttons->Add(new wxBitmapButton(self, wxID_ANY, docPicture, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE), 0,
                 wxALL, 5);
    // An empty stretching item that pushes the buttons after it to the right edge; its border
    // keeps at least 40 pixels free even when nothing is left to stretch.
    buttons->Add(0, 0, 1, wxEXPAND | wxALL, 20);
    buttons->Add(new wxButton(self, wxID_ANY, "&Ok"), 0, wxALL, 5);
    auto* skip = new wxButton(self, wxID_ANY, "&Skip", wxDefaultPosition, wxSize(70, -1));
    buttons->Add(skip, 0, wxALL, 5);
    // A sizer passes over hidden windows, so the button is created but takes no room in the fitted
    // dialog.
    skip->Hide();

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(grid, 1, wxEXPAND | wxALL, 5);
    column->Add(preview, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(column, 1, wxEXPAND | wxALL, 5);
    dialog->SetSizerAndFit(top);
    return dialog;
}

std::unique_ptr<wxDialog> BareButtonColumn(const std::vector<wxString>& labels)
{
    auto dialog = std::make_unique<wxDialog>(nullptr, wxID_ANY, "bare");
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Borders add up rather than overlap, so neighbouring buttons stand 25 + 25 = 50 pixels apart.
    for (const wxString& label : labels)
        column->Add(new wxButton(dialog.get(), wxID_ANY, label), 0, wxALIGN_CENTER | wxALL, 25);
    dialog->SetSizerAndFit(column);
    return dialog;
}

std::unique_ptr<wxDialog> BareConverterDialog(const BareConverterParts& parts)
{
    auto dialog = std::make_unique<wxDialog>(nullptr, wxID_ANY, "bare");
    wxDialog* self = dialog.get();
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Two columns filled row by row, so the count of check boxes decides where the label falls:
    // after two it starts a row with the text field beside it, after three it sits beside the
    // third box and the field starts the next row.
    auto* options = new wxFlexGridSizer(2, wxSize(0, 0));
    for (const wxString& label : parts.checkBoxes)
        options->Add(new wxCheckBox(self, wxID_ANY, label), 0, wxALL, 5);
    options->Add(new wxStaticText(self, wxID_ANY, LabelAt(parts.labels, 0)), 0, wxALL, 5);
    options->Add(new wxTextCtrl(self, wxID_ANY, "0"), 0, wxALL, 5);
    column->Add(options, 0, wxALL, 10);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, self, "files");
    auto* files = new wxFlexGridSizer(2, wxSize(0, 0));
    files->AddGrowableCol(1);
    // Label 0 is already used beside the text field, so four labels give three pickers, and one or
    // none leaves the group box empty.
    for (std::size_t i = 1; i < parts.labels.size(); ++i) {
        files->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, parts.labels[i]), 0, wxALL | wxALIGN_CENTER_VERTICAL,
                   5);
        files->Add(new wxFilePickerCtrl(box->GetStaticBox(), wxID_ANY, wxEmptyString, "Select a file", "*.txt",
                                        wxDefaultPosition, parts.pickerSize,
                                        wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL),
                   1, wxALL | wxEXPAND, 5);
    }
    box->Add(files, 1, wxEXPAND);
    column->Add(box, 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(self, wxID_ANY, "&Cancel"), 0, wxALL, 5);
    buttons->Add(
        new wxBitmapButton(self, wxID_ANY, wxBitmap(24, 24), wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE), 0,
        wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(self, wxID_ANY, "C&onvert"), 0, wxALL, 5);
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(column, 0, wxEXPAND | wxALL, 5);
    // Being hidden, the panel gets no space despite its proportion of 1.
    auto* hidden = new wxPanel(self);
    hidden->Hide();
    top->Add(hidden, 1, wxEXPAND | wxALL, 5);
    dialog->SetSizerAndFit(top);
    return dialog;
}

std::unique_ptr<wxDialog> BareSettingsDialog(const wxString& binFolder, const std::vector<wxString>& lines,
                                             const wxSize& clientSize)
{
    auto dialog = std::make_unique<wxDialog>(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(400, 200),
                                             kResizableDialog | wxTAB_TRAVERSAL);
    wxDialog* self = dialog.get();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBox(self, wxID_ANY, "Tintra Bin Folder");
    auto* boxSizer = new wxStaticBoxSizer(box, wxVERTICAL);
    // Constructed empty and then created, so that Create reaches the overridden CreatePicker; a
    // constructor taking the parent would run the base class's version.
    auto* picker = new GenericDirPicker;
    // The width is in dialog units, which follow the dialog's font: four make one average
    // character width, so 250 units at 8 pixels a character are 500 pixels. The height of -1
    // leaves the picker its own.
    picker->Create(box, wxID_ANY, binFolder, "Set Tintra Bin Folder", wxDefaultPosition,
                   wxSize(self->ConvertDialogToPixels(wxSize(250, 0)).x, -1),
                   wxDIRP_USE_TEXTCTRL | wxDIRP_DIR_MUST_EXIST);
    boxSizer->Add(picker, 0, wxEXPAND | wxALL, 20);
    for (const wxString& line : lines)
        boxSizer->Add(new wxStaticText(box, wxID_ANY, line), 0, wxEXPAND | wxLEFT | wxRIGHT, 20);
    top->Add(boxSizer, 0, wxEXPAND | wxALL, 5);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(self, wxID_ANY, "Manual folder (optional):"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    row->Add(new wxDirPickerCtrl(self, wxID_ANY, wxEmptyString, "Set Tintra Manual Folder", wxDefaultPosition,
                                 wxDefaultSize, wxDIRP_USE_TEXTCTRL),
             1, wxALIGN_CENTER_VERTICAL);
    top->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
    top->Add(new wxButton(self, wxID_OK, "&OK"), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 20);
    dialog->SetSizer(top);
    // Replaces the size given at construction. The sizer is not fitted, so the caller's size holds
    // whatever the controls would ask for, and Layout then places them within it.
    dialog->SetClientSize(clientSize);
    dialog->Layout();
    return dialog;
}

std::unique_ptr<wxDialog> BareAboutDialog(const wxBitmap& picture, const wxSize& pictureSize,
                                          const std::vector<wxString>& texts)
{
    auto dialog = std::make_unique<wxDialog>(nullptr, wxID_ANY, "bare", wxDefaultPosition, wxSize(400, 300),
                                             kResizableDialog | wxTAB_TRAVERSAL);
    wxDialog* self = dialog.get();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, self, wxEmptyString);
    wxWindow* box = group->GetStaticBox();
    group->Add(new wxStaticBitmap(box, wxID_ANY, picture, wxDefaultPosition, pictureSize), 0,
               wxALIGN_CENTER_HORIZONTAL | wxALL, 10);
    for (const wxString& text : texts)
        group->Add(new wxStaticText(box, wxID_ANY, text), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(group, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    top->Add(new wxButton(self, wxID_OK, "&OK"), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    dialog->SetSizer(top);
    // Fits the dialog to its contents and makes that its least size, so the 400 by 300 above does
    // not last.
    top->SetSizeHints(self);
    return dialog;
}

wxFrame* BareProfileFrame(const BareProfileFrameParts& parts)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "bare");
    auto* panel = new wxPanel(frame);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    for (const wxString& label : parts.buttons)
        buttons->Add(new wxButton(panel, wxID_ANY, label), 0, wxRIGHT, 8);

    auto* pictures = new wxBoxSizer(wxVERTICAL);
    // An empty function gives a blank window, otherwise the size becomes the panel's minimum and
    // the scene is made when it paints.
    const auto picture = [&](const wxSize& size, const std::function<Scene(double, double)>& scene) -> wxWindow* {
        if (scene)
            return new ScenePanel(panel, scene, size);
        return new wxWindow(panel, wxID_ANY, wxDefaultPosition, size);
    };
    // The pixel heights serve as proportions: pictures 400 and 200 high go on sharing the height
    // about two to one as the frame grows. The widths do the same for the pictures and the text
    // below.
    pictures->Add(picture(parts.diagram, parts.diagramPicture), parts.diagram.y, wxEXPAND | wxBOTTOM, 6);
    pictures->Add(picture(parts.curves, parts.curvesPicture), parts.curves.y, wxEXPAND | wxBOTTOM, 6);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(pictures, parts.diagram.x, wxEXPAND | wxRIGHT, 8);
    const wxFont fixed(wxFontInfo().Family(wxFONTFAMILY_TELETYPE));
    // Both fields are created, but the second is hidden before the frame is fitted, so the frame
    // opens only as wide as the first needs.
    for (int i = 0; i < 2; ++i) {
        auto* text = new wxTextCtrl(panel, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                    wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
        text->SetFont(fixed);
        if (i == 0)
            text->SetValue(parts.description);
        text->SetMinSize(parts.text);
        text->Show(i == 0);
        body->Add(text, parts.text.x, wxEXPAND | wxRIGHT, 8);
    }
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(buttons, 0, wxALL, 8);
    top->Add(body, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    panel->SetSizer(top);
    auto* frameSizer = new wxBoxSizer(wxVERTICAL);
    frameSizer->Add(panel, 1, wxEXPAND);
    // The panel must have its sizer by now, because the frame's fit takes the panel's size from
    // it.
    frame->SetSizerAndFit(frameSizer);
    return frame;
}

}  // namespace bench
