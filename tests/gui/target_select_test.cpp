// The printer target selection: four choices, and a way out without one.
#include <functional>
#include <string>
#include <vector>

#include "framework/step_codes.h"
#include "support/gui_fixture.h"
#include "workflows/TargetSelect.h"

namespace {

// Each test opens the dialog without a parent window and reads either its layout or the code its
// modal loop ends with.
struct TargetSelectTest : GuiTest {
    std::unique_ptr<TargetSelect> Open()
    {
        return std::make_unique<TargetSelect>(nullptr, TargetSelect::kDialogId, TargetSelect::kTitle);
    }

    int ShowAndDo(TargetSelect& dialog, std::function<void(TargetSelect&)> action)
    {
        RealModal modal;
        // The action is set up before ShowModal, which blocks until the action has ended the
        // dialog and then hands back its code.
        WhenShown(dialog, [&dialog, action] { action(dialog); });
        return dialog.ShowModal();
    }
};

}  // namespace

TEST_F(TargetSelectTest, ShowsTheFourChoicesOneAboveTheOtherWithTheWiderGapAroundColorBlind)
{
    auto dialog = Open();
    dialog->Show();
    Settle();
    EXPECT_EQ(dialog->GetTitle(), "Profile Target Selection");
    // The dialog and its first button share the identifier 1010.
    EXPECT_EQ(dialog->GetId(), 1010);
    EXPECT_FALSE(dialog->HasFlag(wxRESIZE_BORDER));

    std::vector<std::string> labels;
    for (wxButton* button : dialog->Buttons())
        labels.push_back(button->GetLabelText().utf8_string() + " " + std::to_string(button->GetId()));
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Create Target 1010", "Convert ColorBlind 1011", "Convert Kodak 1012",
                                        "Convert Logo/Xrite 1013"}));

    const auto& b = dialog->Buttons();
    // Measures from the bottom edge of button i - 1 to the top of button i, so i starts at 1.
    const auto gapAbove = [&](int i) {
        return b[i]->GetPosition().y - (b[i - 1]->GetPosition().y + b[i - 1]->GetSize().y);
    };
    // The gaps come to 65, 65 and 50: those above and below Convert ColorBlind are 15 wider than
    // the last one.
    EXPECT_EQ(gapAbove(1), 25 + 40);
    EXPECT_EQ(gapAbove(2), 40 + 25);
    EXPECT_EQ(gapAbove(3), 25 + 25);
    EXPECT_EQ(b[0]->GetPosition().y, 25);
}

TEST_F(TargetSelectTest, EachButtonEndsTheDialogWithItsIdentifier)
{
    // The codes stand in the order of Buttons(), because one index picks both the button and its
    // expected code.
    const int codes[] = {TargetSelect::kCreateTarget, TargetSelect::kConvertColorBlind, TargetSelect::kConvertKodak,
                         TargetSelect::kConvertLogo};
    for (std::size_t i = 0; i < 4; ++i) {
        auto dialog = Open();
        EXPECT_EQ(ShowAndDo(*dialog, [i](TargetSelect& d) { Click(d.Buttons()[i]); }), codes[i]) << i;
    }
}

TEST_F(TargetSelectTest, EscapeAndTheCloseBoxEndItWithCancel)
{
    struct Case {
        const char* how;
        std::function<void(TargetSelect&)> act;
    };
    const Case cases[] = {
        {"Escape", [](TargetSelect& d) { PressEscape(d); }},
        {"close box", [](TargetSelect& d) { d.Close(); }},
    };
    for (const Case& c : cases) {
        auto dialog = Open();
        // Both ways out must give kCancelCode, which the caller can tell from the four choices.
        EXPECT_EQ(ShowAndDo(*dialog, c.act), kCancelCode) << c.how;
    }
}
