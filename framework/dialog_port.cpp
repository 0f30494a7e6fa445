// Ports whose dialogs need no evening out: their message boxes show every
// caption and their save dialogs append the filter's extension.
#include "framework/dialog_port.h"

void ShowMessageBoxCaptions() {}

bool SaveDialogCompletesNames(wxFileDialog&)
{
    return true;
}
