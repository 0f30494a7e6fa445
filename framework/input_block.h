#pragma once

// While it lives, the application's windows take no mouse or key input (the
// close box included) but still repaint. The platform file says how: the
// GTK port swallows input with a grab, which leaves the windows' look alone;
// other ports disable the top-level windows.
class InputBlock {
public:
    InputBlock();
    ~InputBlock();
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

private:
    void* m_state;
};
