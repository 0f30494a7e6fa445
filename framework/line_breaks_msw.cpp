// The edit control's word-break procedure, with the Windows calls
// themselves: the toolkit offers no way to choose where lines break.
#include "framework/line_breaks.h"

#include <wx/textctrl.h>
// After the toolkit's headers: its wrapper undoes the macros <windows.h>
// defines over the toolkit's names.
#include <wx/msw/wrapwin.h>

namespace {

// Words are what blanks separate; the control asks where one starts, on
// either side of a position, and whether a character separates them.
int CALLBACK BreakAtBlanks(LPWSTR text, int position, int length, int action)
{
    const auto blank = [text](int i) { return text[i] == L' '; };
    switch (action) {
    case WB_ISDELIMITER:
        return blank(position);
    case WB_LEFT:
        while (position > 0 && blank(position - 1))
            --position;
        while (position > 0 && !blank(position - 1))
            --position;
        return position;
    case WB_RIGHT:
        while (position < length && !blank(position))
            ++position;
        while (position < length && blank(position))
            ++position;
        return position;
    default:
        return 0;
    }
}

}  // namespace

void BreakLinesAtBlanksOnly(wxTextCtrl& text)
{
    ::SendMessageW(static_cast<HWND>(text.GetHWND()), EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(&BreakAtBlanks));
}
