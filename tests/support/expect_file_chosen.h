#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

// Answers an open-file dialog (a file row's or a picker's) with an existing
// file.
class ExpectFileChosen : public wxExpectModalBase<wxFileDialog, ExpectFileChosen> {
public:
    explicit ExpectFileChosen(const wxString& path) : m_path(path) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        dialog->SetPath(m_path);
        // The GTK chooser takes the path once its loop has turned.
        for (int i = 0; i < 2000 && dialog->GetPath() != m_path; ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        EXPECT_EQ(dialog->GetPath(), m_path);
        return wxID_OK;
    }

private:
    wxString m_path;
};
