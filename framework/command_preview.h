#pragma once

#include <functional>
#include <string>
#include <vector>

#include <wx/propgrid/propgrid.h>

#include "framework/grid_binding.h"

#ifdef __WXGTK__
#include <wx/stattext.h>
// A selectable GTK label: a fraction of a text view's cost to build, and
// Pango can be told where a line may break.
using CommandPreviewBase = wxStaticText;
#else
#include <wx/textctrl.h>
// The native read-only edit control, which wraps at blanks only.
using CommandPreviewBase = wxTextCtrl;
#endif

// Shows the command that a dialog's affirmative button will run, exactly as
// its run log will hold it: read-only but selectable and copyable, in a
// fixed-width font, wrapped between arguments (an argument breaks only when
// it is longer than a line).
class CommandPreview : public CommandPreviewBase {
public:
    // Lines shown at least; the preview grows to the most lines as a command
    // needs them, and a longer one ends in "…" (a copy still takes it whole).
    static constexpr int kLines = 4;
    static constexpr int kMostLines = 12;

    explicit CommandPreview(wxWindow* parent);
    ~CommandPreview() override;

    // The display text of a command (8-bit, as the run log holds it). Setting
    // the same text again changes nothing, so a selection survives.
    void ShowCommand(const std::string& displayText);

    // The text shown, exactly as a copy of all of it gives it.
    const wxString& Text() const { return m_text; }
    void SelectAllText();
    bool HasSelectedText() const;

    // Puts the preview right under the window, in the window's own sizer and
    // in the Tab order, and takes the height it needs off the window's
    // minimum height, so that the dialog keeps its size; growing, it takes
    // more from the window.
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

#ifdef __WXGTK__
    // Reachable by Tab, like the text field it stands for.
    bool AcceptsFocus() const override
    {
        return true;
    }
    bool AcceptsFocusFromKeyboard() const override
    {
        return true;
    }

    // Fits the text again at the width it has (its font changed).
    void Refit()
    {
        FitToWidth(m_fittedWidth);
    }

    // Where each shown line starts, in bytes of the UTF-8 text.
    std::vector<std::size_t> LineStarts() const;
#endif

private:
    void ShowText();
    void OnGridChange(wxEvent& event);
    void OnSize(wxSizeEvent& event);
    // Keeps arguments whole at the width given, and takes the height the
    // text needs there.
    void FitToWidth(int width);
    void SetHeight(int height);

    wxString m_text;
    int m_fittedWidth = 0;
    wxWindow* m_above = nullptr;
    wxPropertyGrid* m_grid = nullptr;
    std::function<std::string(const PendingValue&)> m_compute;
};

// The row the user is editing and the value its editor holds now, before it
// is committed (nothing when no row is being edited).
PendingValue PendingValueOf(wxPropertyGrid& grid);
