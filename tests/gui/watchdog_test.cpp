// The tests' watchdog: a test whose real modal dialogs outlast it fails, and
// every dialog ends, nested ones too, so that the run goes on.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/dialog.h>

#include "support/gui_test_support.h"

TEST(Watchdog, EndsNestedDialogsInnermostFirstAndFailsTheTest)
{
    wxDialog outer(nullptr, wxID_ANY, "outer");
    wxDialog inner(&outer, wxID_ANY, "inner");
    int outerCode = 0, innerCode = 0;
    WhenShown(outer, [&] { innerCode = inner.ShowModal(); });
    EXPECT_NONFATAL_FAILURE(
        {
            RealModal modal(1);
            outerCode = outer.ShowModal();
        },
        "a modal dialog was still open when the watchdog fired");
    EXPECT_EQ(innerCode, wxID_CANCEL);
    EXPECT_EQ(outerCode, wxID_CANCEL);
}
