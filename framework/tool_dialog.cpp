#include "framework/tool_dialog.h"

#include "framework/settings_file.h"
#include "framework/step_codes.h"

ToolDialog::ToolDialog(wxWindow* parent, const wxString* workingFolder, const wxString* binFolder, int okFlag,
                       int skipFlag, const ToolIdentity& identity)
    : tintrabase(parent, okFlag, skipFlag, kDialogId, identity.title),
      m_record(identity.recordSize),
      m_workingFolder(workingFolder),
      m_binFolder(binFolder),
      m_identity(identity)
{
}

void ToolDialog::Initialise(const wxString& settingsBaseName, bool loadManual)
{
    m_settingsPath = SettingsFilePath(WorkingFolder(), settingsBaseName);
    SetDefaults();
    LoadOrCreateRecordFile(m_settingsPath, m_record);
    AfterLoad();
    ApplyGridLook();
    BuildGrid();
    Grid()->Refresh();
    if (loadManual)
        LoadDoc();
}

void ToolDialog::SetDefaults()
{
    m_record = DefaultRecord();
}

void ToolDialog::LoadSettings()
{
    SetDefaults();
    LoadRecordFile(m_settingsPath, m_record);
}

void ToolDialog::SaveSettings()
{
    BeforeSave();
    SaveRecordFile(m_settingsPath, m_record);
}

void ToolDialog::BuildGrid()
{
    m_binding.Build(*Grid(), Layout(), m_record);
}

void ToolDialog::ReadGrid()
{
    if (ReadGridStartsFromZero())
        m_record.Clear();
    m_binding.Read(m_record);
}

void ToolDialog::RunTool()
{
    const std::optional<int> status =
        RunToolProgram(this, BinFolder(), WorkingFolder(), {m_identity.program, m_identity.runLog},
                       [this](const std::string& programPath) { return CommandLine(programPath); });
    if (!status)
        return;
    m_exitStatus = *status;
    AfterRun();
}

void ToolDialog::LoadDoc()
{
    ShowManualPage(BinFolder(), m_identity.manualPage);
}

int ToolDialog::Perform(int buttonCode)
{
    if (buttonCode == kNextCode) {
        ReadGrid();
        SaveSettings();
        RunTool();
    }
    return buttonCode;
}

void ToolDialog::OnButton(wxCommandEvent& event)
{
    EndModal(Perform(event.GetId()));
}
