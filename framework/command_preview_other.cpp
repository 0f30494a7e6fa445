// The preview as the platform's read-only edit control, which wraps at
// blanks and scrolls a long command by itself.
#include "framework/command_preview.h"

#include "framework/line_breaks.h"

CommandPreview::CommandPreview(wxWindow* parent)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_READONLY | wxTE_BESTWRAP, wxDefaultValidator, "commandPreview")
{
    SetFont(wxFont(wxFontInfo(GetFont().GetPointSize()).Family(wxFONTFAMILY_TELETYPE)));
    SetMinSize(wxSize(20 * GetCharWidth(), GetSizeFromTextSize(-1, GetCharHeight() * kLines).y));
    BreakLinesAtBlanksOnly(*this);
}

void CommandPreview::ShowText()
{
    ChangeValue(m_text);
}

void CommandPreview::FitToWidth(int width)
{
    m_fittedWidth = width;
}

void CommandPreview::SelectAllText()
{
    SelectAll();
}

bool CommandPreview::HasSelectedText() const
{
    return CanCopy();
}
