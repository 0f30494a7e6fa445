#pragma once

#include <cstddef>
#include <string>

#include "framework/command.h"
#include "framework/command_preview.h"
#include "framework/grid_binding.h"
#include "framework/grid_rows.h"
#include "framework/run_protocol.h"
#include "framework/settings_record.h"
#include "framework/tintrabase.h"

// The fixed names of one tool.
struct ToolIdentity {
    const char* title;       // dialog title
    const char* program;     // looked up in the bin folder
    const char* runLog;      // written in the working folder
    const char* manualPage;  // in the doc folder beside the bin folder
    std::size_t recordSize;
};

// The pattern every tool dialog follows. A tool declares its record defaults,
// its grid and its command line; this class does the rest: loads or creates
// the settings file, builds the grid, and on "Ok"/"Next" reads the grid back,
// saves and runs the program.
class ToolDialog : public tintrabase {
public:
    ~ToolDialog() override;
    void OnButton(wxCommandEvent& event) override;
    void LoadDoc() override;

    // What the button with this code does, short of ending the dialog;
    // returns the code the dialog ends with.
    int Perform(int buttonCode);

    const SettingsRecord& Record() const { return m_record; }
    const wxString& SettingsPath() const { return m_settingsPath; }
    const GridBinding& Binding() const { return m_binding; }
    const ToolIdentity& Identity() const { return m_identity; }
    // Under the grid: the command "Ok"/"Next" will run, kept up to date.
    CommandPreview* Preview() const { return m_preview; }

    // The display text of the command the grid as it stands now would run
    // (a row still being typed in included); saves nothing, changes nothing.
    std::string PendingCommandText(const PendingValue& pending);

protected:
    ToolDialog(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag, int skipFlag,
               const ToolIdentity& identity);

    // The construction steps after the base: call at the end of the tool's
    // own constructor, once its members are set (virtual calls need them).
    // The settings file is "<settingsBaseName>.cfg" in the working folder.
    void Initialise(const wxString& settingsBaseName, bool loadManual = true);

    // --- What a tool declares -------------------------------------------
    // The record with every default written (zero elsewhere).
    virtual SettingsRecord DefaultRecord() const = 0;
    virtual GridLayout GridRows() const = 0;
    virtual Command CommandLine(const std::string& programPath) const = 0;

    // --- Optional steps ---------------------------------------------------
    // After the record is loaded or created, before the grid is built: the
    // place for values handed over from other tools' settings files.
    virtual void AfterLoad() {}
    // Before the record is written on "Ok"/"Next". Also run on a scratch
    // copy of the record for the command preview: change only the record.
    virtual void BeforeSave() {}
    // After a run (not after a missing program).
    virtual void AfterRun() {}
    // Whether ReadGrid starts from an all-zero record instead of the stored one.
    virtual bool ReadGridStartsFromZero() const { return false; }

    // --- The common operations --------------------------------------------
    void SetDefaults();
    void LoadSettings();
    void SaveSettings();
    void BuildGrid();
    void ReadGrid();
    void RunTool();
    void AddCommandPreview();
    void ReadGridWith(const PendingValue& pending);

    const wxString& WorkingFolder() const { return *m_workingFolder; }
    const wxString& BinFolder() const { return *m_binFolder; }

    SettingsRecord m_record;

private:
    const wxString* m_workingFolder;
    const wxString* m_binFolder;
    ToolIdentity m_identity;
    wxString m_settingsPath;
    GridBinding m_binding;
    CommandPreview* m_preview = nullptr;
};
