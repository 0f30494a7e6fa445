#pragma once

#include <gtest/gtest.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>

// Checks the message box's text and its "Message" caption while answering
// it with OK.
class ExpectMessage : public wxExpectModalBase<wxMessageDialog, ExpectMessage> {
public:
    explicit ExpectMessage(const wxString& text) : m_text(text) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), m_text);
        EXPECT_EQ(dialog->GetTitle(), "Message");
        return wxID_OK;
    }

private:
    wxString m_text;
};

// A refusal of what the user typed or chose: checks that it says why (the
// message contains the words) while answering it with OK.
class ExpectRefusal : public wxExpectModalBase<wxMessageDialog, ExpectRefusal> {
public:
    explicit ExpectRefusal(const wxString& says) : m_says(says) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_TRUE(dialog->GetMessage().Contains(m_says)) << dialog->GetMessage();
        return wxID_OK;
    }

private:
    wxString m_says;
};
