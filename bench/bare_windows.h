#pragma once

// The baselines the benchmark sets the program's windows against: each a
// window of the toolkit's own controls, as many and of the same kinds and
// sizes as the visible parts of the window it stands for, holding the same
// texts, with none of the program's own work behind them (no settings
// files, no checks, no command preview, no reading of files). Built only:
// the benchmark shows them.
#include <functional>
#include <memory>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/string.h>

#include "app/profile_info/diagram_scene.h"
#include "framework/grid_binding.h"
#include "framework/settings_record.h"

namespace bench {

// The labels of every descendant of the given kind, in the order the
// window made them, but for `left` (a control of the program's own made of
// one of the toolkit's, as the command preview): what a baseline copies from
// a first opening.
template <class Control>
std::vector<wxString> LabelsOf(const wxWindow& window, const wxWindow* left = nullptr)
{
    std::vector<wxString> labels;
    for (const wxWindow* child : window.GetChildren()) {
        if (child == left)
            continue;
        if (dynamic_cast<const Control*>(child))
            labels.push_back(child->GetLabel());
        for (const wxString& label : LabelsOf<Control>(*child, left))
            labels.push_back(label);
    }
    return labels;
}

// A dialog holding nothing but a property grid with the given rows, built by
// the same grid engine as the tool dialogs.
std::unique_ptr<wxDialog> BareGridDialog(const GridLayout& layout, const SettingsRecord& record);

// The same grid with what every tool dialog must show besides it, for
// context: the first row selected, a label in a fixed-width font holding
// the command under the grid, and the row of buttons ("Cancel", a picture
// button, the affirmative one and a hidden "Skip").
std::unique_ptr<wxDialog> BareGridWithToolControls(const GridLayout& layout, const SettingsRecord& record,
                                                   const wxString& command, const wxBitmap& docPicture);

// A dialog holding a column of buttons with the given labels.
std::unique_ptr<wxDialog> BareButtonColumn(const std::vector<wxString>& labels);

// The converter's controls: check boxes, a text field, a group box holding
// file pickers with text fields, two buttons and a picture button, and a
// hidden empty panel. The first label goes beside the text field, one of
// the others beside each picker.
struct BareConverterParts {
    std::vector<wxString> checkBoxes;
    std::vector<wxString> labels;
    wxSize pickerSize;
};
std::unique_ptr<wxDialog> BareConverterDialog(const BareConverterParts& parts);

// Settings' controls: a group box holding a folder picker with a text field
// and a "Browse" button, and the given lines of text under it; a label and
// a second folder picker; one button. Given the client size the real
// dialog opens with.
std::unique_ptr<wxDialog> BareSettingsDialog(const wxString& binFolder, const std::vector<wxString>& lines,
                                             const wxSize& clientSize);

// About's controls: a group box holding the picture, already made, in a
// control of the given size, and the given texts; and one button.
std::unique_ptr<wxDialog> BareAboutDialog(const wxBitmap& picture, const wxSize& pictureSize,
                                          const std::vector<wxString>& texts);

// The profile window's controls: a frame with a panel holding buttons, two
// blank windows of the pictures' sizes, and two multi-line read-only text
// fields in a fixed-width font of the given least size, the first holding
// the given text, the second hidden.
// With pictures, the two windows are the profile window's own picture
// panels drawing those scenes: what drawing the pictures adds to the frame.
struct BareProfileFrameParts {
    std::vector<wxString> buttons;
    wxSize diagram;
    wxSize curves;
    wxSize text;
    wxString description;
    std::function<Scene(double, double)> diagramPicture;
    std::function<Scene(double, double)> curvesPicture;
};
wxFrame* BareProfileFrame(const BareProfileFrameParts& parts);

}  // namespace bench
