#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "framework/step_codes.h"

// What a shown step gives back to its chain.
struct StepOutcome {
    int result;           // the code the dialog ended with
    int exitStatus;       // the step's exit status; -1 when nothing ran
    int affirmativeCode;  // the code that means "ran it"
};

// A chain goes on after a step only when the step ran its program
// successfully, or the user skipped it. Cancel, a failed run and a missing
// program all end the chain.
bool ChainContinuesAfter(const StepOutcome& step);

// Shows the steps in order while the rule above allows; returns how many
// were shown. The last step's outcome is not looked at.
using ChainStep = std::function<StepOutcome()>;
std::size_t RunChain(const std::vector<ChainStep>& steps);
