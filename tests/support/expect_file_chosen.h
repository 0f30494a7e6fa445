#pragma once

#include "support/expect_save_dialog.h"

// Answers an open-file dialog (a file row's or a picker's) with an existing
// file.
class ExpectFileChosen : public wxExpectModalBase<wxFileDialog, ExpectFileChosen> {
public:
    explicit ExpectFileChosen(const wxString& path) : m_path(path) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        ChooseInFileDialog(*dialog, m_path);
        return wxID_OK;
    }

private:
    wxString m_path;
};
