#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/testing.h>
#include <wx/utils.h>

// Puts the path into a file dialog as the user's choice. The GTK chooser
// takes a new folder only once its event loop has turned, so the path is
// given time to arrive.
inline void ChooseInFileDialog(wxFileDialog& dialog, const wxString& path)
{
    dialog.SetPath(path);
    for (int i = 0; i < 2000 && dialog.GetPath() != path; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(5);
    }
    EXPECT_EQ(dialog.GetPath(), path);
}

// Answers a save dialog with a path, after checking how it was asked.
class ExpectSaveDialog : public wxExpectModalBase<wxFileDialog, ExpectSaveDialog> {
public:
    ExpectSaveDialog(const wxString& title, const wxString& wildcard, const wxString& path, int answer = wxID_OK)
        : m_title(title), m_wildcard(wildcard), m_path(path), m_answer(answer)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), m_title);
        EXPECT_EQ(dialog->GetWildcard(), m_wildcard);
        EXPECT_TRUE(dialog->HasFlag(wxFD_SAVE));
        EXPECT_TRUE(dialog->HasFlag(wxFD_OVERWRITE_PROMPT));
        ChooseInFileDialog(*dialog, m_path);
        return m_answer;
    }

private:
    wxString m_title;
    wxString m_wildcard;
    wxString m_path;
    int m_answer;
};
