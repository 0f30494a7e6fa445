// Starts the real program and reads its window the way a screen reader
// does: through the AT-SPI accessibility tree, from another process. Runs
// inside a D-Bus session of its own (dbus-run-session, see CMakeLists.txt).
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <map>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_settings.h"
#include "support/atspi_tree.h"
#include "support/temp_folder.h"

// Last: its macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace {

struct Button {
    std::string description;
};

void CollectButtons(AtspiAccessible* node, std::map<std::string, Button>& buttons, int depth)
{
    if (!node || depth > 30)
        return;
    if (atspi_accessible_get_role(node, nullptr) == ATSPI_ROLE_PUSH_BUTTON) {
        const std::string name = Take(atspi_accessible_get_name(node, nullptr));
        buttons[name] = {Take(atspi_accessible_get_description(node, nullptr))};
    }
    const int count = atspi_accessible_get_child_count(node, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, nullptr);
        CollectButtons(child, buttons, depth + 1);
        if (child)
            g_object_unref(child);
    }
}

// The push buttons of the running application of that name, by name.
std::map<std::string, Button> ButtonsOf(const std::string& application)
{
    std::map<std::string, Button> buttons;
    AtspiAccessible* desktop = atspi_get_desktop(0);
    const int count = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && Take(atspi_accessible_get_name(app, nullptr)) == application)
            CollectButtons(app, buttons, 0);
        if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return buttons;
}

// The shown, sensitive push button of that name in a window of the running
// application, or nullptr; the caller unrefs it.
AtspiAccessible* UsableButton(const std::string& application, const std::string& name)
{
    AtspiAccessible* button = nullptr;
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop)
        return nullptr;  // the registry is not up yet
    const int count = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < count && !button; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && Take(atspi_accessible_get_name(app, nullptr)) == application) {
            button = Find(app, ATSPI_ROLE_PUSH_BUTTON, name);
            if (button && !(Has(button, ATSPI_STATE_SHOWING) && Has(button, ATSPI_STATE_SENSITIVE))) {
                g_object_unref(button);
                button = nullptr;
            }
        }
        if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return button;
}

// The program started in a working folder whose bin folder is the
// simulator's, ended when this goes.
class RunningProgram {
public:
    RunningProgram()
    {
        // A virtual X server resets when its last client leaves, as the
        // program of a test before this one did, and refuses connections
        // meanwhile. Held open, this one keeps it up for the program's start.
        for (int attempt = 0; attempt < 50 && !m_display; ++attempt) {
            m_display = XOpenDisplay(nullptr);
            if (!m_display)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!m_display)
            ADD_FAILURE() << "no X display to start the program on";
        AppSettings settings(m_folder.Path());
        settings.SetBinFolder(TOOLSIM_BIN_DIR);
        settings.Save();
        // The program remembers its working folder in a list of this test's own.
        g_setenv("XDG_CONFIG_HOME", m_configHome.Path().utf8_str(), TRUE);
        gchar* argv[] = {const_cast<gchar*>(TINTRACMS_EXE), nullptr};
        GError* error = nullptr;
        if (!g_spawn_async(m_folder.Path().utf8_str(), argv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
                           &m_pid, &error))
            ADD_FAILURE() << "cannot start the program: " << (error ? error->message : "");
    }
    ~RunningProgram()
    {
        if (m_pid) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
            g_spawn_close_pid(m_pid);
        }
        if (m_display)
            XCloseDisplay(m_display);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return m_display && m_pid != 0; }
    // Whether the program is still running (it is not reaped here).
    bool Running() const { return waitpid(m_pid, nullptr, WNOHANG) == 0; }

private:
    TempFolder m_folder;
    TempFolder m_configHome;
    Display* m_display = nullptr;
    GPid m_pid = 0;
};

// Waits for the usable push button of that name in the program's windows;
// nullptr once the time is up.
AtspiAccessible* WaitForButton(const std::string& name, std::chrono::seconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < deadline) {
        // The client library learns of new windows from bus signals,
        // handled in this thread's main context.
        while (g_main_context_iteration(nullptr, FALSE)) {}
        if (AtspiAccessible* button = UsableButton("tintracms", name))
            return button;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return nullptr;
}

// Does the button's action ("click"), as a screen reader does when its user
// presses it.
bool PressByAction(AtspiAccessible* button)
{
    AtspiAction* action = atspi_accessible_get_action_iface(button);
    GError* error = nullptr;
    const bool done = action && atspi_action_do_action(action, 0, &error);
    if (error)
        g_error_free(error);
    if (action)
        g_object_unref(action);
    g_object_unref(button);
    return done;
}

// The text of the first node at or below this one with that role whose
// text holds the part, or "".
std::string TextHolding(AtspiAccessible* node, AtspiRole role, const std::string& part, int depth = 0)
{
    if (!node || depth > 30)
        return {};
    if (atspi_accessible_get_role(node, nullptr) == role) {
        std::string text;
        if (AtspiText* iface = atspi_accessible_get_text_iface(node)) {
            text = Take(atspi_text_get_text(iface, 0, -1, nullptr));
            g_object_unref(iface);
        }
        if (text.find(part) != std::string::npos)
            return text;
    }
    const int count = atspi_accessible_get_child_count(node, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(node, i, nullptr);
        const std::string found = TextHolding(child, role, part, depth + 1);
        if (child)
            g_object_unref(child);
        if (!found.empty())
            return found;
    }
    return {};
}

// The text of a label of the running application that holds the part.
std::string LabelHolding(const std::string& application, const std::string& part)
{
    std::string text;
    AtspiAccessible* desktop = atspi_get_desktop(0);
    const int count = desktop ? atspi_accessible_get_child_count(desktop, nullptr) : 0;
    for (int i = 0; i < count && text.empty(); ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && Take(atspi_accessible_get_name(app, nullptr)) == application)
            text = TextHolding(app, ATSPI_ROLE_LABEL, part);
        if (app)
            g_object_unref(app);
    }
    if (desktop)
        g_object_unref(desktop);
    return text;
}

}  // namespace

TEST(PictureButtonsAtspi, ScreenReadersHearTheCaptions)
{
    ASSERT_EQ(atspi_init(), 0);
    RunningProgram program;
    ASSERT_TRUE(program.Started());

    // The program registers with the accessibility bus once its window is up.
    std::map<std::string, Button> buttons;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        // The client library learns of new applications and windows from
        // bus signals, handled in this thread's main context.
        while (g_main_context_iteration(nullptr, FALSE)) {}
        buttons = ButtonsOf("tintracms");
        if (buttons.count("Link"))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    for (const char* caption : {"Displays", "Scanners", "Printers", "Link"}) {
        ASSERT_TRUE(buttons.count(caption)) << "no push button named \"" << caption << "\" in the tree";
        EXPECT_EQ(buttons[caption].description, caption) << "the tool tip";
    }
}

// A workflow button pressed through the accessibility tree starts its chain,
// and the program goes on answering the tree while the chain's modal dialogs
// are open: their buttons can be pressed the same way, and the chain ended.
struct ChainByAction {
    const char* button;
    // The buttons pressed in turn in the chain's dialogs, by name; the last
    // one ends the chain.
    std::vector<const char*> presses;
};

void PrintTo(const ChainByAction& chain, std::ostream* out)
{
    *out << chain.button;
}

class WorkflowButtonsAtspi : public testing::TestWithParam<ChainByAction> {};

TEST_P(WorkflowButtonsAtspi, ClickActionStartsTheChainWhoseDialogsAnswerTheTree)
{
    ASSERT_EQ(atspi_init(), 0);
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    const ChainByAction& chain = GetParam();

    AtspiAccessible* workflow = WaitForButton(chain.button, std::chrono::seconds(30));
    ASSERT_TRUE(workflow) << "no usable button \"" << chain.button << "\" in the main window";
    // Up and answering: from now on a program that stops answering keeps
    // each call waiting 10 seconds, not the bus's default 25.
    atspi_set_timeout(10000, 15000);
    ASSERT_TRUE(PressByAction(workflow));
    for (const char* name : chain.presses) {
        AtspiAccessible* button = WaitForButton(name, std::chrono::seconds(20));
        ASSERT_TRUE(button) << "no usable button \"" << name << "\" after pressing \"" << chain.button << "\"";
        ASSERT_TRUE(PressByAction(button)) << name;
    }
    // The chain has ended: the main window takes presses again.
    AtspiAccessible* again = WaitForButton(chain.button, std::chrono::seconds(20));
    EXPECT_TRUE(again) << "the main window's \"" << chain.button << "\" is not usable again";
    if (again)
        g_object_unref(again);
    EXPECT_TRUE(program.Running());
}

INSTANTIATE_TEST_SUITE_P(, WorkflowButtonsAtspi,
                         testing::Values(ChainByAction{"Displays", {"Cancel"}}, ChainByAction{"Scanners", {"Cancel"}},
                                         ChainByAction{"Printers", {"Create Target", "Cancel"}},
                                         ChainByAction{"Link", {"Cancel"}}),
                         [](const testing::TestParamInfo<ChainByAction>& info) {
                             return std::string(info.param.button);
                         });

// A screen reader reads the command preview as the text that will run.
TEST(CommandPreviewAtspi, ThePreviewReadsAsTheCommand)
{
    ASSERT_EQ(atspi_init(), 0);
    RunningProgram program;
    ASSERT_TRUE(program.Started());
    AtspiAccessible* displays = WaitForButton("Displays", std::chrono::seconds(30));
    ASSERT_TRUE(displays);
    atspi_set_timeout(10000, 15000);
    ASSERT_TRUE(PressByAction(displays));
    AtspiAccessible* cancel = WaitForButton("Cancel", std::chrono::seconds(20));
    ASSERT_TRUE(cancel) << "the calibration dialog did not open";

    const std::string programPath = std::string(TOOLSIM_BIN_DIR) + "/dispcal";
    EXPECT_EQ(LabelHolding("tintracms", programPath), programPath + " -v -qm -yc -p0.50,0.50,1.00 -K \"tintracal\"");
    EXPECT_TRUE(PressByAction(cancel));
    EXPECT_TRUE(program.Running());
}
