// Ports other than GTK: the toolkit disables every top-level window.
#include <wx/utils.h>

#include "framework/input_block.h"

InputBlock::InputBlock() : m_state(new wxWindowDisabler()) {}

InputBlock::~InputBlock()
{
    delete static_cast<wxWindowDisabler*>(m_state);
}
