/*
 * Calls the steps one by one and judges an outcome before the next step starts.
 */
#include "workflows/chain.h"

bool ChainContinuesAfter(const StepOutcome& step)
{
    if (step.result == kSkipCode)
        return true;
    return step.result == step.affirmativeCode && step.exitStatus == 0;
}

std::size_t RunChain(const std::vector<ChainStep>& steps)
{
    std::size_t shown = 0;
    for (const ChainStep& step : steps) {
        ++shown;
        const StepOutcome outcome = step();
        // With four steps, a cancel in the second returns 2.
        if (shown < steps.size() && !ChainContinuesAfter(outcome))
            break;
    }
    return shown;
}
