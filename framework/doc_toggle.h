#pragma once

#include <wx/window.h>

// The doc toggle shows a picture only: a tool tip says what it does, and the
// same words name it for screen readers.
void DescribeDocToggle(wxWindow& button);
