#pragma once

#include <wx/propgrid/property.h>

#include "framework/number_text.h"

// Grid rows for numbers. They read what is typed into them by
// ReadNumberText: a text that is not a number, or a number the row's field
// cannot hold, is refused at the row with a message that says why, and the
// row keeps its value until the text is corrected or Escape takes it back.
// No keystroke is filtered out: the user sees what they typed.
wxPGProperty* MakeNumberRow(const wxString& label, const wxString& name, NumberField field, double value);

// What the refusal says; empty when the text is taken.
wxString NumberRefusalFor(const wxString& label, const wxString& text, NumberField field);
