#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <wx/frame.h>

#include "app/profile_check/measurement_file.h"
#include "app/profile_check/profile_check.h"
#include "app/profile_info/diagram_scene.h"

class wxButton;
class wxStaticText;
class PatchGrid;
class ScenePanel;

// "Profile Check": a modeless window in which the user picks a profile and
// a measurement file and sees, patch by patch, how far the profile's
// predictions lie from the measurements, with a summary, a histogram, the
// ten worst patches and the whole table, and can save it all as a report.
// With no profile it shows the measurement (or target) file alone. A child
// of the main window, so it closes with it.
class ProfileCheckWindow : public wxFrame {
public:
    ProfileCheckWindow(wxWindow* parent, const wxString& workingFolder);

    // What choosing a file does. A file that cannot be read, or a pair that
    // cannot be checked (another colour space, no measurements), is
    // reported in a message, and the window stays as it was. Return whether
    // the file was taken.
    bool OpenProfile(const wxString& path);
    bool OpenMeasurements(const wxString& path);
    // Both at once, as when a report is asked for from outside.
    bool Open(const wxString& profilePath, const wxString& measurementPath);
    // Back to the measurement file alone.
    void ForgetProfile();
    // Writes the report page and its CSV beside it; failures are reported
    // in a message. Returns whether both were written.
    bool SaveReport(const wxString& htmlPath);

    const MeasurementFile* Measurements() const { return m_file ? &*m_file : nullptr; }
    const CheckResult* Result() const { return m_check ? &*m_check : nullptr; }
    const wxString& ProfilePath() const { return m_profilePath; }
    wxString SummaryText() const;

    wxButton* ProfileButton() const { return m_chooseProfile; }
    wxButton* MeasurementsButton() const { return m_chooseMeasurements; }
    wxButton* WithoutProfileButton() const { return m_withoutProfile; }
    wxButton* SaveButton() const { return m_save; }
    PatchGrid* Table() const { return m_table; }
    PatchGrid* WorstTable() const { return m_worst; }
    wxWindow* Picture() const;
    wxWindow* Swatches() const;
    // Called after every paint of the picture beside the summary.
    void SetPicturePaintedHook(std::function<void()> hook);

private:
    // The file the user picks, and the folder the next picker opens in.
    std::optional<wxString> ChooseFile(const wxString& title, const wxString& wildcard);
    void ChooseProfile();
    void ChooseMeasurements();
    void ChooseReport();
    void Report(const wxString& message);
    // Shows the file, checked against the profile when there is one.
    void ShowState();

    wxString m_folder;  // where the file pickers open
    wxString m_profilePath;
    std::optional<MeasurementFile> m_file;
    std::optional<CheckResult> m_check;
    std::vector<Lab> m_labs;      // the measurements, for the scatter
    std::vector<Rgba> m_colours;  // every patch as the screen shows it

    wxButton* m_chooseProfile = nullptr;
    wxButton* m_chooseMeasurements = nullptr;
    wxButton* m_withoutProfile = nullptr;
    wxButton* m_save = nullptr;
    wxStaticText* m_files = nullptr;
    wxStaticText* m_summary = nullptr;
    wxStaticText* m_worstTitle = nullptr;
    wxStaticText* m_tableTitle = nullptr;
    ScenePanel* m_picture = nullptr;
    ScenePanel* m_swatches = nullptr;
    PatchGrid* m_worst = nullptr;
    PatchGrid* m_table = nullptr;
};

// The "Profcheck" item: a new window on each choice, parented to `parent`.
ProfileCheckWindow* ShowProfileCheckWindow(wxWindow* parent, const wxString& workingFolder);
