#include <wx/propgrid/props.h>

#include "framework/grid_tooltips.h"
#include "support/gui_fixture.h"
#include "tools/dispcal.h"

namespace {

struct GridToolTipsTest : GuiTest {
    // Rests the pointer on a row's label or value, as the grid receives it.
    static wxString HoverTip(wxPropertyGrid& grid, wxPGProperty* row, bool onValue)
    {
        grid.EnsureVisible(row);
        const wxRect cell = grid.GetPropertyRect(row, row);
        const wxPoint virtualPoint(onValue ? grid.GetSplitterPosition() + 20 : grid.GetMarginWidth() + 25,
                                   cell.y + cell.height / 2);
        wxMouseEvent motion(wxEVT_MOTION);
        motion.SetPosition(grid.CalcScrolledPosition(virtualPoint));
        motion.SetEventObject(&grid);
        grid.ProcessWindowEvent(motion);
        return grid.GetToolTipText();
    }
};

}  // namespace

TEST_F(GridToolTipsTest, CutLabelsAndValuesShowWholeAndOthersShowNothing)
{
    dispcal dialog(nullptr, &workingFolder, &binFolder, 1, 0);
    dialog.Show();
    Settle();
    wxPropertyGrid& grid = *dialog.Grid();
    // Where the grid puts the splitter on its own depends on when it first
    // paints; the user's view of a cut label is a splitter like this one.
    grid.SetSplitterPosition(200);
    ASSERT_GT(grid.GetTextExtent("White Daylight locus target in temp K (-t)").x, 200);
    wxPGProperty* daylight = dialog.Binding().PropertyFor("White Daylight locus target in temp K (-t)");
    ASSERT_TRUE(daylight);
    // The longest text its 64-byte field takes, still wider than the column.
    grid.ChangePropertyValue(daylight, wxString(63, '7'));
    wxPGProperty* verbose = dialog.Binding().PropertyFor("Verbose (-v)");
    ASSERT_TRUE(verbose);

    struct Case {
        const char* what;
        wxPGProperty* row;
        bool onValue;
        wxString tip;
    };
    const Case cases[] = {
        {"cut label", daylight, false, "White Daylight locus target in temp K (-t)"},
        {"label that fits, right after a cut one", verbose, false, ""},
        {"cut value", daylight, true, wxString(63, '7')},
        {"check box", verbose, true, ""},
        {"cut label again", daylight, false, "White Daylight locus target in temp K (-t)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HoverTip(grid, c.row, c.onValue), c.tip) << c.what;
    dialog.Hide();
}
