#pragma once

// A menu start's test: a home folder of the test's own, and what it holds.
#include <wx/dir.h>
#include <wx/utils.h>

#include "support/gui_fixture.h"
#include "support/temp_folder.h"

struct MenuStartTest : GuiTest {
    void SetUp() override
    {
        GuiTest::SetUp();
        wxGetEnv("HOME", &m_home);
        wxSetEnv("HOME", home.Path());
    }
    void TearDown() override
    {
        wxSetEnv("HOME", m_home);
        GuiTest::TearDown();
    }

    // What the home folder holds, folders and everything in them included.
    wxArrayString HomeContent() const
    {
        struct Collect : wxDirTraverser {
            wxArrayString found;
            wxDirTraverseResult OnFile(const wxString& name) override
            {
                found.Add(name);
                return wxDIR_CONTINUE;
            }
            wxDirTraverseResult OnDir(const wxString& name) override
            {
                found.Add(name);
                return wxDIR_CONTINUE;
            }
        } collect;
        wxDir(home.Path()).Traverse(collect, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        collect.found.Sort();
        return collect.found;
    }

    TempFolder home;
    wxString m_home;
};
