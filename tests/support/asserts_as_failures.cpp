// The display-free suites start no application of the toolkit's. On Windows
// its default assert handler would then ask in a message box, which nobody
// answers in a test run: a failed assert fails the test instead, as the GUI
// suite's guards make it do there.
#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/string.h>

namespace {

void AssertAsFailure(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE() << "toolkit assert at " << file.utf8_string() << ":" << line << " in " << func.utf8_string() << ": "
                  << cond.utf8_string() << " " << msg.utf8_string();
}

const bool kInstalled = (wxSetAssertHandler(AssertAsFailure), true);

}  // namespace
