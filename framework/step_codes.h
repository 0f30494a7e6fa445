#pragma once

// Codes with which a tool dialog ends. The workflow chains read them; the
// dialogs own them.
constexpr int kNextCode = 1008;    // "Ok" or "Next"
constexpr int kSkipCode = 1009;    // "Skip"
constexpr int kCancelCode = 5101;  // "Cancel", Escape, the close box
constexpr int kOkCode = 5100;      // the converter dialog's own affirmative code
