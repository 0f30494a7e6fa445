#include "framework/tool_dialog.h"

#include <wx/sizer.h>

#include "framework/executable_name.h"
#include "framework/grid_keys.h"
#include "framework/grid_tooltips.h"
#include "framework/row_edit.h"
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

ToolDialog::~ToolDialog()
{
    // The preview computes from this tool's members, gone once the base
    // destroys the grid.
    if (m_preview)
        m_preview->StopFollowing();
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
    AddCommandPreview();
    ShowCutTextAsToolTips(*Grid());
    AddGridKeys(*Grid());
    SelectFirstRow(*Grid());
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
    m_binding.Build(*Grid(), GridRows(), m_record);
}

void ToolDialog::ReadGrid()
{
    // A row the user is still typing in counts as typed: pressing the button
    // does not commit it before this runs.
    ReadGridWith(PendingValueOf(*Grid()));
}

void ToolDialog::ReadGridWith(const PendingValue& pending)
{
    if (ReadGridStartsFromZero())
        m_record.Clear();
    m_binding.Read(m_record, pending);
}

void ToolDialog::AddCommandPreview()
{
    m_preview = new CommandPreview(this);
    m_preview->PlaceUnder(*Grid());
    m_preview->FollowGrid(*Grid(), [this](const PendingValue& pending) { return PendingCommandText(pending); });
    Layout();
    GetSizer()->Fit(this);
}

std::string ToolDialog::PendingCommandText(const PendingValue& pending)
{
    const SettingsRecord kept = m_record;
    ReadGridWith(pending);
    BeforeSave();
    const std::string text = CommandLine(CommandProgramPath(BinFolder(), m_identity.program)).DisplayText();
    m_record = kept;
    return text;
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
    // The row being typed in goes through the grid's checks first: a text
    // the row refuses keeps the dialog open, so nothing runs with a value
    // the user did not see.
    if (event.GetId() == kNextCode && !TakeRowEdit(*Grid()))
        return;
    DropRowEdit(*Grid());
    EndModal(Perform(event.GetId()));
}
