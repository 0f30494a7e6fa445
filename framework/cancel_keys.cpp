#include "framework/cancel_keys.h"

void EndWithCodeOnEscapeOrClose(wxDialog& dialog, int code)
{
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog, code](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && dialog.IsModal()) {
            dialog.EndModal(code);
            return;
        }
        event.Skip();
    });
    dialog.Bind(wxEVT_CLOSE_WINDOW, [&dialog, code](wxCloseEvent& event) {
        if (dialog.IsModal()) {
            dialog.EndModal(code);
            return;
        }
        event.Skip();
    });
}
