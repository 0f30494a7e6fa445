#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/filepicker.h>
#include <wx/html/helpwnd.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "framework/command.h"
#include "framework/command_preview.h"
#include "framework/settings_record.h"

// "Logo2cgats": converts other vendors' measurement files (a CMYK target, CIE
// or combined data, spectral data) into a .ti3 file. Unlike the other tools
// it is a window of its own, with check boxes and file pickers instead of a
// grid; its settings file and run are those of every tool.
//
// "Convert" ends the dialog with 5100 after a run, whatever the program's
// exit status (kept in ExitStatus()); "Cancel", Escape, the close box and a
// missing program end it with 5101. "Convert" passes exactly the paths the
// pickers show, whole.
class logo2cgats : public wxDialog {
public:
    static constexpr std::size_t kRecordSize = 4116;
    static constexpr IntField kVerbose{4};
    static constexpr IntField kDummyTi2{8};
    static constexpr IntField kDisplayData{12};
    // Read by the profile dialog: part of the file format.
    static constexpr IntField kTotalInkLimit{16};
    static constexpr TextField kCmykTargetFile{20, 1024};
    static constexpr TextField kCieFile{1044, 1024};
    static constexpr TextField kSpectralFile{2068, 1024};
    // Read by the profile dialog: part of the file format.
    static constexpr TextField kOutputFile{3092, 1024};

    static constexpr const char* kDefaultOutputName = "tintraprofile";
    static constexpr const char* kTitle = "Logo2cgats";
    // The chain flag: in the Printers chain the data cannot be displayed.
    static constexpr int kAlone = 0;
    static constexpr int kInChain = 1;

    logo2cgats(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int chainFlag, wxWindowID id,
               const wxString& title, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxDEFAULT_DIALOG_STYLE);

    static SettingsRecord Defaults();
    // Whether the record names an output and at least one input.
    static bool CanConvert(const SettingsRecord& record);
    static Command CommandFor(const SettingsRecord& record, const std::string& programPath);
    // The ink-limit field's text as a number: leading blanks, a sign and
    // digits, anything after them ignored; no digits gives 0; out of range
    // gives the nearest 32-bit value.
    static std::int32_t InkLimitFromText(const std::string& text);

    // The "Convert" action; returns the code the dialog ends with, or nothing
    // when it stays open for the user to name the files.
    std::optional<int> Convert();

    // -1 until a run has happened and when the program could not be started.
    int ExitStatus() const { return m_exitStatus; }
    const SettingsRecord& Record() const { return m_record; }
    const wxString& SettingsPath() const { return m_settingsPath; }

    wxCheckBox* DummyTi2Box() const { return m_dummyTi2; }
    wxCheckBox* DisplayDataBox() const { return m_displayData; }
    wxCheckBox* VerboseBox() const { return m_verbose; }
    wxTextCtrl* InkLimitField() const { return m_inkLimit; }
    // The file pickers, top to bottom: CMYK target, CIE or combined data,
    // spectral data, output.
    static constexpr std::size_t kPickerCount = 4;
    wxFilePickerCtrl* Picker(std::size_t index) const { return m_pickers.at(index); }
    wxButton* CancelButton() const { return m_cancelButton; }
    wxBitmapButton* DocToggleButton() const { return m_docToggleButton; }
    wxButton* ConvertButton() const { return m_convertButton; }
    CommandPreview* Preview() const { return m_preview; }
    wxPanel* DocPanel() const { return m_docPanel; }
    // Built on first use (the doc toggle, or a caller asking for it); none
    // when the manual page does not exist.
    wxHtmlHelpWindow* DocWindow() const;

private:
    void SetDefaults();
    void SaveSettings();
    void BuildControls(int chainFlag);
    void ReadGrid();
    // What the controls show now, over the given record.
    void ReadControlsInto(SettingsRecord& record) const;
    void UpdatePreview();
    // The path a picker's text field shows: what "Convert" passes.
    wxString ShownPath(std::size_t index) const;
    void OnPathChanged(std::size_t index, wxFileDirPickerEvent& event);
    // Says why when a picker shows a path it cannot keep.
    bool RefusesAShownPath();
    void LoadDoc();
    void OnButton(wxCommandEvent& event);
    void OnDocToggle(wxCommandEvent& event);

    const wxString* m_workingFolder;
    const wxString* m_binFolder;
    SettingsRecord m_record;
    wxString m_settingsPath;
    int m_exitStatus = -1;

    wxCheckBox* m_dummyTi2 = nullptr;
    wxCheckBox* m_displayData = nullptr;
    wxCheckBox* m_verbose = nullptr;
    wxTextCtrl* m_inkLimit = nullptr;
    std::array<wxFilePickerCtrl*, kPickerCount> m_pickers{};
    // The last path each picker took, shown again when it refuses one.
    std::array<wxString, kPickerCount> m_shownPaths;
    wxButton* m_cancelButton = nullptr;
    wxBitmapButton* m_docToggleButton = nullptr;
    wxButton* m_convertButton = nullptr;
    CommandPreview* m_preview = nullptr;
    wxPanel* m_docPanel = nullptr;
    wxString m_docPage;  // empty when there is none
    // The help window and its page cost more than the rest of the window
    // together, and most openings never show them.
    mutable wxHtmlHelpWindow* m_docWindow = nullptr;
};

static_assert(FitsIn(logo2cgats::kOutputFile, logo2cgats::kRecordSize), "logo2cgats layout");
