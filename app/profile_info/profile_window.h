#pragma once

#include <functional>

#include <wx/frame.h>

#include "app/profile_info/profile_reader.h"
#include "app/profile_info/scene_text.h"

class wxButton;
class wxTextCtrl;
class ScenePanel;

// "Profile Information": a modeless window that shows an ICC profile (and a
// second one beside it for comparison): its identity, white point,
// primaries, its gamut on the CIE 1931 xy diagram measured against the
// standard spaces, and its tone curves. A child of the main window, so it
// closes with it.
class ProfileInfoWindow : public wxFrame {
public:
    static constexpr int kProfile = 0;     // slot of the profile opened with "Open…"
    static constexpr int kComparison = 1;  // slot of the one opened beside it

    ProfileInfoWindow(wxWindow* parent, const wxString& workingFolder);

    // What choosing a file does: reads it into the slot and shows it. A file
    // that is not a usable profile is reported in a message naming it, and
    // the window stays as it was. Returns whether the profile was taken.
    bool OpenProfile(const wxString& path, int slot);
    // The diagram as a picture: SVG for a ".svg" name, PNG otherwise.
    // Failures are reported in a message. Returns whether it was written.
    bool SavePicture(const wxString& path);

    const ProfileInfo* Profile(int slot) const;
    wxButton* OpenButton() const { return m_open; }
    wxButton* CompareButton() const { return m_compare; }
    wxButton* SaveButton() const { return m_save; }
    wxTextCtrl* InfoText(int slot) const { return m_text[slot]; }
    wxWindow* Diagram() const;
    wxWindow* Curves() const;
    // Called after every paint of the diagram.
    void SetDiagramPaintedHook(std::function<void()> hook);

    // The saved picture's size in pixels.
    static constexpr int kPictureWidth = 720;
    static constexpr int kPictureHeight = 780;

private:
    std::vector<const ProfileInfo*> Shown() const;
    void ShowComparisonColumn();
    void KeepOnScreen();
    void ChooseProfile(int slot);
    void ChoosePicture();
    void Report(const wxString& message);

    wxString m_folder;  // where the file pickers open
    TextMeasure m_measure;
    wxSize m_openedSize;  // the client size the window opened with
    std::optional<ProfileInfo> m_profiles[2];
    wxButton* m_open = nullptr;
    wxButton* m_compare = nullptr;
    wxButton* m_save = nullptr;
    ScenePanel* m_diagram = nullptr;
    ScenePanel* m_curves = nullptr;
    wxTextCtrl* m_text[2] = {nullptr, nullptr};
};

// The "Iccdump" item: a new window on each choice, parented to `parent`.
ProfileInfoWindow* ShowProfileInfoWindow(wxWindow* parent, const wxString& workingFolder);
