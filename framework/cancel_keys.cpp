/*
 * Handlers bound to the window turn the cancelling keys, and for dialogs the close event too, into
 * one way out; other events are skipped so that normal processing continues.
 */
#include "framework/cancel_keys.h"

void EndWithCodeOnEscapeOrClose(wxDialog& dialog, int code)
{
    dialog.Bind(wxEVT_CHAR_HOOK, [&dialog, code](wxKeyEvent& event) {
        // EndModal is valid only during ShowModal, so a dialog shown modelessly leaves Escape to
        // the toolkit.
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

void CloseOnEscapeOrCtrlW(wxTopLevelWindow& window)
{
    window.Bind(wxEVT_CHAR_HOOK, [&window](wxKeyEvent& event) {
        // Modifiers are compared exactly, so Ctrl+Shift+W does not close the window.
        const bool escape = event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE;
        const bool ctrlW = event.GetKeyCode() == 'W' && event.GetModifiers() == wxMOD_CONTROL;
        if (escape || ctrlW) {
            window.Close();
            return;
        }
        event.Skip();
    });
}
