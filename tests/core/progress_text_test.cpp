// Reading how far a program has come from what it prints, and the time
// left from that.
#include <gtest/gtest.h>

#include "framework/progress_text.h"

TEST(ProgressText, LinesAProgramPrintsGiveTheFractionTheyReport)
{
    struct Case {
        const char* line;
        std::optional<double> fraction;
    };
    const std::vector<Case> table = {
        {"Progress 50%", 0.5},
        {"Progress 0%", 0.0},
        {"Progress 100%", 1.0},
        {"Reading 12.5 %", 0.125},
        {"Patch 3 of 120", 0.025},
        {"Patch 120 of 120", 1.0},
        {"  patch 7 of 70 done.", 0.1},
        {"Pass 1 of 4, 40%", 0.4},           // the last one in the line counts
        {"40% of 3 of 4 passes", 0.75},      // here the count is the last
        {"Ink limit 260%", std::nullopt},    // over 100: not progress
        {"Patch 5 of 0", std::nullopt},      // no total
        {"Patch 7 of 5", std::nullopt},      // past its total
        {"one of many", std::nullopt},       // words, not numbers
        {"1 of the patches", std::nullopt},  // no total
        {"version 1.2 of 3", std::nullopt},  // a decimal is not a count
        {"A1 of 3", std::nullopt},           // part of a name
        {"3 of 10x", std::nullopt},          // the total part of a word
        {"3 of 120%", std::nullopt},         // neither a count nor a percentage
        {"dispcal (toolsim stand-in)", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.line);
        const std::optional<double> fraction = ProgressInLine(c.line);
        ASSERT_EQ(fraction.has_value(), c.fraction.has_value()) << (fraction ? *fraction : -1);
        if (c.fraction) {
            EXPECT_DOUBLE_EQ(*fraction, *c.fraction);
        }
    }
}

TEST(ProgressText, TheLowestLineThatReportsProgressIsTheLatest)
{
    EXPECT_EQ(ProgressOnScreen("targen (toolsim stand-in)\nPatch 2 of 8\nPatch 4 of 8\nwriting\n\n"), 0.5);
    EXPECT_EQ(ProgressOnScreen("Progress 100%\nPatch 1 of 4"), 0.25);
    EXPECT_EQ(ProgressOnScreen("Hit any key to continue\n"), std::nullopt);
}

TEST(ProgressText, TimeLeftFollowsTheRateSinceTheProgressLastStarted)
{
    ProgressClock clock;
    EXPECT_EQ(clock.SecondsLeft(0), std::nullopt);
    clock.Observe(0.1, 10);
    EXPECT_EQ(clock.SecondsLeft(10), std::nullopt) << "one reading gives no rate";
    clock.Observe(0.3, 20);  // 2 % a second: 35 s for the 70 % left
    EXPECT_NEAR(*clock.SecondsLeft(20), 35, 1e-9);
    EXPECT_NEAR(*clock.SecondsLeft(30), 25, 1e-9) << "counts down between readings";
    EXPECT_NEAR(*clock.SecondsLeft(100), 0, 1e-9) << "never below nothing";
    clock.Observe(0.05, 40);  // a new pass starts over
    EXPECT_EQ(clock.SecondsLeft(40), std::nullopt);
    clock.Observe(0.55, 50);
    EXPECT_NEAR(*clock.SecondsLeft(50), 9, 1e-9);

    EXPECT_EQ(TimeLeftText(0.2), "About 1 s left");
    EXPECT_EQ(TimeLeftText(42), "About 42 s left");
    EXPECT_EQ(TimeLeftText(150), "About 3 min left");
    EXPECT_EQ(TimeLeftText(3 * 3600 + 25 * 60), "About 3 h 25 min left");
}
