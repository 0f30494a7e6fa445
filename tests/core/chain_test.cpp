/*
 * Checks the rule that decides whether a chain of steps goes on, first by itself and then through
 * the loop that runs the steps. No dialog or program is involved: the outcomes are made up here.
 */
#include <gtest/gtest.h>

#include "workflows/chain.h"

TEST(ChainRule, GoesOnOnlyAfterASuccessfulRunOrASkip)
{
    struct Case {
        StepOutcome step;
        bool continues;
    };
    // The result must equal the step's own affirmative code and the exit status must be 0. A skip
    // goes on even with -1, the status of a step that ran nothing.
    const Case cases[] = {
        {{kNextCode, 0, kNextCode}, true},    {{kSkipCode, -1, kNextCode}, true},
        {{kNextCode, -1, kNextCode}, false},                                  // program missing
        {{kNextCode, 1, kNextCode}, false},                                   // failed run
        {{kNextCode, -15, kNextCode}, false},                                 // ended by a signal
        {{kCancelCode, 0, kNextCode}, false}, {{kOkCode, 0, kOkCode}, true},  // a step with its own affirmative code
        {{kNextCode, 0, kOkCode}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChainContinuesAfter(c.step), c.continues)
            << c.step.result << "/" << c.step.exitStatus << "/" << c.step.affirmativeCode;
}

TEST(RunChain, ShowsStepsUntilTheRuleStopsIt)
{
    std::vector<int> shown;
    // Makes a step that notes its index when called and then returns the given outcome, so the
    // list shows which steps ran and in what order.
    auto step = [&shown](int index, StepOutcome outcome) {
        return [&shown, index, outcome] {
            shown.push_back(index);
            return outcome;
        };
    };
    // The cancelled third step counts too, as it was shown.
    EXPECT_EQ(RunChain({step(1, {kSkipCode, -1, kNextCode}), step(2, {kNextCode, 0, kNextCode}),
                        step(3, {kCancelCode, -1, kNextCode})}),
              3u);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));

    shown.clear();
    // Exit status 2 stops the chain, so the second step is never called.
    EXPECT_EQ(RunChain({step(1, {kNextCode, 2, kNextCode}), step(2, {kNextCode, 0, kNextCode})}), 1u);
    EXPECT_EQ(shown, (std::vector<int>{1}));
}
