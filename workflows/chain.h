#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// Codes with which a step's dialog ends.
constexpr int kNextCode = 1008;    // "Ok" or "Next"
constexpr int kSkipCode = 1009;    // "Skip"
constexpr int kCancelCode = 5101;  // "Cancel", Escape, the close box
constexpr int kOkCode = 5100;      // the converter dialog's own affirmative code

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
