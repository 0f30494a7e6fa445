/*
 * Runs a modal window that collects three input files, an output name and a few switches, and
 * passes them to an external converter. Settings are loaded into m_record before the controls are
 * built from it; from then on the controls hold the user's edits, and m_record changes only when
 * Convert reads them back. The preview works on a copy and shares ReadControlsInto and CommandFor
 * with Convert, so the command shown is made the same way as the one run. A path is checked when
 * it changes and again before a conversion, because only the second check looks whether input
 * files exist.
 */
#include "tools/logo2cgats.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "framework/click_guard.h"
#include "framework/doc_path.h"
#include "framework/doc_toggle.h"
#include "framework/executable_name.h"
#include "framework/grid_binding.h"
#include "framework/help_keys.h"
#include "framework/record_text.h"
#include "framework/run_protocol.h"
#include "framework/settings_file.h"
#include "framework/step_codes.h"
#include "framework/whole_path_picker.h"
#include "resources/pictures.h"

namespace {

const char* const kProgram = "logo2cgats";
const char* const kRunLog = "logo2cgats.txt";
const char* const kManualPage = "logo2cgats.html";

// Ink limits the program takes; anything else means "none".
constexpr int kLowestInkLimit = 1;
// Exclusive bound: 399 gives -l399, while 400 gives no switch at all.
constexpr int kInkLimitBound = 400;

// One picker, described once for everything done with it: the texts build the control, the field
// says where its path is stored, and isOutput selects how empty and nonexistent paths are treated.
struct PickerRow {
    const char* label;
    const char* dialogTitle;
    const char* filter;
    TextField field;
    // The output picker names a file the program is to write: an emptied
    // one keeps the stored name (a conversion needs one), and it need not
    // exist. An emptied input picker drops its file; a typed input must
    // name a file that exists.
    bool isOutput;
};

// In the order of the pickers on the window and of the files on the command line.
const PickerRow kPickers[logo2cgats::kPickerCount] = {
    {"CMYK Target File", "Select CMYK Target file", "*.txt", logo2cgats::kCmykTargetFile, false},
    {"Input CIE or Combine Data", "Select a file", "*.txt", logo2cgats::kCieFile, false},
    {"Spectral Data File", "Select a file", "*.txt", logo2cgats::kSpectralFile, false},
    {"Output T3 File", "Select output file", "*.ti3", logo2cgats::kOutputFile, true},
};

// Why the picker cannot keep the path (too long, or with characters the
// code page has no byte for), or empty: the grid rows' own words.
wxString RefusalFor(const PickerRow& row, const wxString& path)
{
    return GridBinding::RefusalFor(File(row.label, row.field, row.filter), path);
}

void ShowRefusal(wxWindow* parent, const wxString& why)
{
    wxMessageBox(why, "Message", wxOK | wxCENTRE, parent);
}

}  // namespace

// The two folder strings are kept by pointer and read again later, so they must outlive the
// dialog. The buttons are bound after BuildControls because they exist only then, and the closing
// UpdatePreview shows the command for the loaded settings before any edit.
logo2cgats::logo2cgats(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int chainFlag,
                       wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxDialog(parent, id, title, pos, size, style, "dialog"),
      m_workingFolder(workingFolder),
      m_binFolder(binFolder),
      m_record(kRecordSize)
{
    m_settingsPath = SettingsFilePath(*m_workingFolder, kProgram);
    SetDefaults();
    LoadOrCreateRecordFile(m_settingsPath, m_record);
    BuildControls(chainFlag);
    LoadDoc();

    m_cancelButton->Bind(wxEVT_BUTTON, &logo2cgats::OnButton, this);
    m_convertButton->Bind(wxEVT_BUTTON, &logo2cgats::OnButton, this);
    m_docToggleButton->Bind(wxEVT_BUTTON, &logo2cgats::OnDocToggle, this);
    IgnoreEarlyClicks(*this, {m_cancelButton, m_docToggleButton, m_convertButton});

    // Every change of a control, keystrokes in a field included.
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdatePreview(); });
    Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        // Writing to the preview may itself raise a text event; answering that one would make
        // UpdatePreview call itself again.
        if (event.GetEventObject() != m_preview)
            UpdatePreview();
    });
    // Reached by propagation from a picker, and only for a path that OnPathChanged accepted, since
    // it does not skip the event of a refused one.
    Bind(wxEVT_FILEPICKER_CHANGED, [this](wxFileDirPickerEvent& event) {
        event.Skip();
        UpdatePreview();
    });
    UpdatePreview();
}

SettingsRecord logo2cgats::Defaults()
{
    SettingsRecord record(kRecordSize);
    record.Set(kVerbose, 1);
    record.Set(kOutputFile, kDefaultOutputName);
    return record;
}

bool logo2cgats::CanConvert(const SettingsRecord& r)
{
    const bool anyInput = !r.Get(kCmykTargetFile).empty() || !r.Get(kCieFile).empty() || !r.Get(kSpectralFile).empty();
    return anyInput && !r.Get(kOutputFile).empty();
}

Command logo2cgats::CommandFor(const SettingsRecord& r, const std::string& programPath)
{
    Command command(programPath);
    if (r.IsSet(kVerbose))
        command.Option("-v");
    if (r.IsSet(kDummyTi2))
        command.Option("-2");
    if (r.IsSet(kDisplayData))
        command.Option("-d");
    // The record keeps the number the user typed, even out of range, and only the command filters
    // it: 300 gives -l300, 0 and 450 give nothing.
    const std::int32_t inkLimit = r.Get(kTotalInkLimit);
    if (inkLimit >= kLowestInkLimit && inkLimit < kInkLimitBound)
        command.Option(Format("-l%d", inkLimit));
    // The files carry no switch, so their order in kPickers is their order for the program. An
    // empty one is left out without a placeholder.
    for (const PickerRow& row : kPickers)
        if (!r.Get(row.field).empty())
            command.Quoted("", r.Get(row.field));
    return command;
}

std::int32_t logo2cgats::InkLimitFromText(const std::string& text)
{
    // Wider than the field, then held to it: a long number must not wrap
    // round into the range the program takes.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    // Clamped before the cast: 4294967596 becomes 2147483647, which CommandFor drops, where a
    // plain cast would give 300 and pass -l300. Text such as "320%" gives 320.
    return static_cast<std::int32_t>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
}

void logo2cgats::SetDefaults()
{
    m_record = Defaults();
}

void logo2cgats::SaveSettings()
{
    SaveRecordFile(m_settingsPath, m_record);
}

void logo2cgats::BuildControls(int chainFlag)
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(20);

    auto* options = new wxFlexGridSizer(2, wxSize(0, 0));
    m_dummyTi2 = new wxCheckBox(this, wxID_ANY, "Create Dummy .ti2");
    m_dummyTi2->SetValue(m_record.IsSet(kDummyTi2));
    options->Add(m_dummyTi2, 0, wxALL, 5);
    m_displayData = new wxCheckBox(this, wxID_ANY, "Disiplay Data");
    // In the chain the box stays unticked as well as disabled, so ReadControlsInto reads 0 and no
    // -d is passed, even if the settings file had it on; a conversion then saves that 0.
    if (chainFlag) {
        m_displayData->Disable();
    } else {
        m_displayData->SetValue(m_record.IsSet(kDisplayData));
    }
    options->Add(m_displayData, 0, wxALL, 5);
    options->Add(new wxStaticText(this, wxID_ANY, "Total Ink Limit"), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    options->AddStretchSpacer();
    m_inkLimit = new wxTextCtrl(this, wxID_ANY, wxString::Format("%d", m_record.Get(kTotalInkLimit)));
    options->Add(m_inkLimit, 0, wxALL, 5);
    m_verbose = new wxCheckBox(this, wxID_ANY, "Verbose");
    m_verbose->SetValue(m_record.IsSet(kVerbose));
    options->Add(m_verbose, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    column->Add(options, 0, wxLEFT | wxRIGHT, 5);
    column->AddSpacer(20);

    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "logo and cgat files");
    auto* files = new wxFlexGridSizer(2, wxSize(0, 0));
    files->AddGrowableCol(1);
    for (std::size_t i = 0; i < kPickerCount; ++i) {
        const PickerRow& row = kPickers[i];
        files->Add(new wxStaticText(box->GetStaticBox(), wxID_ANY, row.label), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
        auto* picker = new wxFilePickerCtrl(box->GetStaticBox(), wxID_ANY, wxEmptyString, row.dialogTitle, row.filter,
                                            wxDefaultPosition, wxSize(350, -1),
                                            wxFLP_OPEN | wxFLP_FILE_MUST_EXIST | wxFLP_USE_TEXTCTRL);
        m_shownPaths[i] = FromRecordText(m_record.Get(row.field));
        ShowWholePath(*picker, m_shownPaths[i]);
        picker->Bind(wxEVT_FILEPICKER_CHANGED, [this, i](wxFileDirPickerEvent& event) { OnPathChanged(i, event); });
        files->Add(picker, 1, wxALL | wxEXPAND, 5);
        m_pickers[i] = picker;
    }
    box->Add(files, 1, wxEXPAND);
    column->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    column->AddSpacer(10);

    // The command "Convert" will run, as its run log will hold it.
    m_preview = new CommandPreview(this);
    column->Add(m_preview, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_cancelButton = new wxButton(this, kCancelCode, "&Cancel");
    buttons->Add(m_cancelButton, 0, wxALL, 5);
    m_docToggleButton =
        new wxBitmapButton(this, wxID_ANY, PictureBundle("doc.xpm"), wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE);
    buttons->Add(m_docToggleButton, 0, wxALL, 5);
    DescribeDocToggle(*m_docToggleButton);
    buttons->AddStretchSpacer();
    m_convertButton = new wxButton(this, kOkCode, "C&onvert");
    buttons->Add(m_convertButton, 0, wxALL, 5);
    column->Add(buttons, 0, wxEXPAND | wxALL, 5);
    top->Add(column, 0, wxEXPAND | wxALL, 5);

    m_docPanel = new wxPanel(this);
    m_docPanel->SetMinSize(wxSize(350, -1));
    m_docPanel->SetSizer(new wxBoxSizer(wxVERTICAL));
    // Hidden before the Fit below, because a sizer gives hidden windows no room: the window opens
    // at the width of the left column alone.
    m_docPanel->Hide();
    top->Add(m_docPanel, 1, wxEXPAND | wxALL, 5);

    SetSizer(top);
    Layout();
    top->Fit(this);
}

// Only looks for the page and notes its path; loading it waits for DocWindow. An m_docPage left
// empty is what tells DocWindow that there is no manual.
void logo2cgats::LoadDoc()
{
    const wxFileName page = ManualPagePath(*m_binFolder, kManualPage);
    if (page.FileExists())
        m_docPage = page.GetFullPath();
}

// Creates the help window on the first call and returns the same one afterwards, which is why a
// const method writes a mutable member. Without a manual page it returns null, so a caller that
// uses the result must check it.
wxHtmlHelpWindow* logo2cgats::DocWindow() const
{
    if (!m_docWindow && !m_docPage.empty()) {
        m_docWindow = new wxHtmlHelpWindow(m_docPanel, wxID_ANY, wxDefaultPosition, m_docPanel->GetClientSize(),
                                           wxTAB_TRAVERSAL | wxNO_BORDER, wxHF_PRINT | wxHF_FLAT_TOOLBAR);
        AddHelpKeys(*m_docWindow, true);
        m_docPanel->GetSizer()->Add(m_docWindow, 1, wxEXPAND);
        m_docWindow->GetHtmlWindow()->LoadFile(wxFileName(m_docPage));
    }
    return m_docWindow;
}

void logo2cgats::ReadGrid()
{
    ReadControlsInto(m_record);
}

void logo2cgats::ReadControlsInto(SettingsRecord& record) const
{
    record.Set(kVerbose, m_verbose->GetValue() ? 1 : 0);
    record.Set(kDummyTi2, m_dummyTi2->GetValue() ? 1 : 0);
    record.Set(kDisplayData, m_displayData->GetValue() ? 1 : 0);
    record.Set(kTotalInkLimit, InkLimitFromText(ToRecordText(m_inkLimit->GetValue())));
    for (std::size_t i = 0; i < kPickerCount; ++i) {
        const PickerRow& row = kPickers[i];
        const wxString path = ShownPath(i);
        // An emptied output keeps the name already in the record, while an emptied input is stored
        // as empty. Of a 1024-byte field at most 1023 bytes are used, leaving the last one free.
        if (!path.empty() || !row.isOutput)
            record.Set(row.field, ToRecordText(path, row.field.width - 1));
    }
}

wxString logo2cgats::ShownPath(std::size_t index) const
{
    // Read from the text field rather than through GetPath, so that what is checked, previewed and
    // converted is the text the user sees.
    return m_pickers[index]->GetTextCtrl()->GetValue();
}

void logo2cgats::OnPathChanged(std::size_t index, wxFileDirPickerEvent& event)
{
    // Typed or chosen with "Browse": a path the field cannot hold is not
    // taken, and the picker shows again the path it had.
    const wxString why = RefusalFor(kPickers[index], event.GetPath());
    if (why.empty()) {
        m_shownPaths[index] = event.GetPath();
        event.Skip();
        return;
    }
    m_pickers[index]->SetPath(m_shownPaths[index]);
    // The refused event is not skipped, so the dialog's own handler does not run and the preview
    // has to be refreshed here, before the message box blocks.
    UpdatePreview();
    ShowRefusal(this, why);
}

bool logo2cgats::RefusesAShownPath()
{
    // Stops at the first picker with a problem, so the user gets one message at a time, with the
    // focus on the field to correct. An empty input passes, as it is optional; the output is not
    // tested for existence.
    for (std::size_t i = 0; i < kPickerCount; ++i) {
        const PickerRow& row = kPickers[i];
        const wxString path = ShownPath(i);
        wxString why = RefusalFor(row, path);
        if (why.empty() && !row.isOutput && !path.empty() && !wxFileName::FileExists(path))
            why = wxString::Format("\"%s\" names no existing file:\n%s\n"
                                   "Choose an existing file, or empty the field.",
                                   row.label, path);
        if (!why.empty()) {
            m_pickers[i]->GetTextCtrl()->SetFocus();
            ShowRefusal(this, why);
            return true;
        }
    }
    return false;
}

void logo2cgats::UpdatePreview()
{
    // Controls made before the preview announce their first values early.
    if (!m_preview || !m_convertButton)
        return;
    // Works on a copy, so that cancelling after edits leaves m_record as it was.
    SettingsRecord shown = m_record;
    ReadControlsInto(shown);
    m_preview->ShowCommand(CommandFor(shown, CommandProgramPath(*m_binFolder, kProgram)).DisplayText());
}

// Returns nothing when the user can still put things right, the cancel code when the program is
// not found, and the ok code after a run even if it failed, with the result kept in m_exitStatus.
// The paths are checked before anything is read or saved, so a refused path leaves both m_record
// and the settings file untouched.
std::optional<int> logo2cgats::Convert()
{
    // The pickers take only files that exist, and paths their fields hold:
    // one they would not keep is neither saved nor converted.
    if (RefusesAShownPath())
        return std::nullopt;
    ReadGrid();
    SaveSettings();  // also when the conversion is refused below
    const std::optional<std::string> program = FindToolProgram(this, *m_binFolder, kProgram);
    if (!program)
        return kCancelCode;
    if (!CanConvert(m_record)) {
        wxMessageBox("You need to set at least one input file and the output name.", "Message", wxOK | wxCENTRE, this);
        return std::nullopt;
    }
    m_exitStatus = RunToolCommand(this, *m_workingFolder, kRunLog, CommandFor(m_record, *program));
    return kOkCode;
}

void logo2cgats::OnButton(wxCommandEvent& event)
{
    if (event.GetId() == kCancelCode) {
        EndModal(kCancelCode);
        return;
    }
    // No code means that a message has been shown and the dialog stays open for another try.
    if (const std::optional<int> code = Convert())
        EndModal(*code);
}

void logo2cgats::OnDocToggle(wxCommandEvent&)
{
    const bool show = !m_docPanel->IsShown();
    if (show)
        DocWindow();
    m_docPanel->Show(show);
    // Fitted both ways: the window has no resizable border, so the user
    // could not take away the strip a hidden panel leaves.
    Layout();
    GetSizer()->Fit(this);
}
