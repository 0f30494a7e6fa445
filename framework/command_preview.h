#pragma once

#include <functional>
#include <string>

#include <wx/propgrid/propgrid.h>
#include <wx/textctrl.h>

#include "framework/grid_binding.h"

// Shows the command that a dialog's affirmative button will run, exactly as
// its run log will hold it: read-only but selectable and copyable, wrapped,
// in a fixed-width font.
class CommandPreview : public wxTextCtrl {
public:
    static constexpr int kLines = 4;

    explicit CommandPreview(wxWindow* parent);
    ~CommandPreview() override;

    // The display text of a command (8-bit, as the run log holds it). Setting
    // the same text again changes nothing, so a selection survives.
    void ShowCommand(const std::string& displayText);

    // Puts the preview right under the window, in the window's own sizer and
    // in the Tab order, and takes the height it needs off the window's
    // minimum height, so that the dialog keeps its size.
    void PlaceUnder(wxWindow& window);

    // Recomputes the text on every change of a row of the grid, while the
    // user is still typing in it too; the function gets the value being
    // typed.
    void FollowGrid(wxPropertyGrid& grid, std::function<std::string(const PendingValue&)> compute);

    // Call before what the function uses goes away: a grid that is being
    // destroyed still announces the edit it commits on its way out.
    void StopFollowing();

    // Recomputes the text now.
    void Recompute();

private:
    void OnGridChange(wxEvent& event);

    wxPropertyGrid* m_grid = nullptr;
    std::function<std::string(const PendingValue&)> m_compute;
};

// The row the user is editing and the value its editor holds now, before it
// is committed (nothing when no row is being edited).
PendingValue PendingValueOf(wxPropertyGrid& grid);
