// Starts the real program and reads its window the way a screen reader
// does: through the AT-SPI accessibility tree, from another process. Runs
// inside a D-Bus session of its own (dbus-run-session, see CMakeLists.txt).
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <map>
#include <string>
#include <thread>

#include <atspi/atspi.h>
#include <gtest/gtest.h>

#include "app/app_settings.h"
#include "support/temp_folder.h"

namespace {

struct Button {
    std::string description;
};

std::string Take(gchar* text)
{
    std::string taken = text ? text : "";
    g_free(text);
    return taken;
}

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

}  // namespace

TEST(PictureButtonsAtspi, ScreenReadersHearTheCaptions)
{
    TempFolder folder;
    AppSettings settings(folder.Path());
    settings.SetBinFolder(TOOLSIM_BIN_DIR);
    settings.Save();
    // The program remembers its working folder in a list of this test's own.
    TempFolder configHome;
    g_setenv("XDG_CONFIG_HOME", configHome.Path().utf8_str(), TRUE);

    ASSERT_EQ(atspi_init(), 0);
    gchar* argv[] = {const_cast<gchar*>(TINTRACMS_EXE), nullptr};
    GPid pid = 0;
    GError* error = nullptr;
    ASSERT_TRUE(g_spawn_async(folder.Path().utf8_str(), argv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr,
                              &pid, &error))
        << (error ? error->message : "");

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
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    g_spawn_close_pid(pid);

    for (const char* caption : {"Displays", "Scanners", "Printers", "Link"}) {
        ASSERT_TRUE(buttons.count(caption)) << "no push button named \"" << caption << "\" in the tree";
        EXPECT_EQ(buttons[caption].description, caption) << "the tool tip";
    }
}
