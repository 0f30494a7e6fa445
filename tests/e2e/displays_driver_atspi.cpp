// Drives the real Linux program through the Displays workflow from outside:
// finds each window and button through the accessibility tree and clicks it
// with the mouse. Starts it in a working folder, presses "Displays", "Next"
// in the first three steps and "Ok" in the last, cancels the save dialog
// that follows, then ends the program. The same steps as displays_driver_msw.cpp on Windows.
//   displays_driver_atspi PROGRAM WORKING_FOLDER
// Runs inside a D-Bus session of its own (dbus-run-session), on a display
// where xdotool can click. Exits 0 once every window was found and pressed.
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/atspi_tree.h"

namespace {

constexpr auto kWait = std::chrono::seconds(60);

// The program's shown window of that title, at the top of the tree.
AtspiAccessible* WindowOf(const std::string& application, const std::string& title)
{
    AtspiAccessible* desktop = atspi_get_desktop(0);
    AtspiAccessible* window = nullptr;
    const int count = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < count && !window; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && Take(atspi_accessible_get_name(app, nullptr)) == application) {
            const int windows = atspi_accessible_get_child_count(app, nullptr);
            for (int w = 0; w < windows && !window; ++w) {
                AtspiAccessible* candidate = atspi_accessible_get_child_at_index(app, w, nullptr);
                if (candidate && Take(atspi_accessible_get_name(candidate, nullptr)) == title &&
                    Has(candidate, ATSPI_STATE_SHOWING) && Has(candidate, ATSPI_STATE_SENSITIVE))
                    window = static_cast<AtspiAccessible*>(g_object_ref(candidate));
                if (candidate)
                    g_object_unref(candidate);
            }
        }
        if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return window;
}

// The program's windows as the tree shows them, for a failure's message.
std::string WindowsShown(const std::string& application)
{
    std::string shown;
    AtspiAccessible* desktop = atspi_get_desktop(0);
    const int count = atspi_accessible_get_child_count(desktop, nullptr);
    for (int i = 0; i < count; ++i) {
        AtspiAccessible* app = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (app && Take(atspi_accessible_get_name(app, nullptr)) == application) {
            const int windows = atspi_accessible_get_child_count(app, nullptr);
            for (int w = 0; w < windows; ++w) {
                AtspiAccessible* window = atspi_accessible_get_child_at_index(app, w, nullptr);
                if (!window)
                    continue;
                shown += " \"" + Take(atspi_accessible_get_name(window, nullptr)) + "\" (" +
                    Take(atspi_accessible_get_role_name(window, nullptr)) +
                    (Has(window, ATSPI_STATE_SHOWING) ? ", showing" : "") +
                    (Has(window, ATSPI_STATE_SENSITIVE) ? ", sensitive" : "") + ")";
                g_object_unref(window);
            }
        }
        if (app)
            g_object_unref(app);
    }
    g_object_unref(desktop);
    return shown.empty() ? " nothing" : shown;
}

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "displays_driver: %s\n", why.c_str());
    std::exit(1);
}

AtspiAccessible* WaitForWindow(const std::string& title)
{
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (std::chrono::steady_clock::now() < deadline) {
        // The client library learns of new windows from bus signals.
        while (g_main_context_iteration(nullptr, FALSE)) {}
        if (AtspiAccessible* window = WindowOf("tintracms", title)) {
            // Past the double-click time, so that the press is not taken for
            // the second half of one made on the window before.
            std::this_thread::sleep_for(std::chrono::milliseconds(800));
            return window;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    Fail("no window \"" + title + "\" appeared; the program shows " + WindowsShown("tintracms"));
}

// Clicks the middle of what the tree names there with the mouse, as a user
// does: the tree's own "click" action runs the button's handler, and so the
// next modal window, inside the accessibility bus's call, which the program
// does not survive.
void Press(AtspiAccessible* window, AtspiRole role, const std::string& name)
{
    AtspiAccessible* target = Find(window, role, name);
    if (!target)
        Fail("nothing named \"" + name + "\" to press");
    AtspiComponent* component = atspi_accessible_get_component_iface(target);
    AtspiRect* box = component ? atspi_component_get_extents(component, ATSPI_COORD_TYPE_SCREEN, nullptr) : nullptr;
    if (!box || box->width <= 0)
        Fail("\"" + name + "\" has no place on the screen");
    const std::string click = "xdotool mousemove --sync " + std::to_string(box->x + box->width / 2) + " " +
        std::to_string(box->y + box->height / 2) + " click 1";
    if (std::system(click.c_str()) != 0)
        Fail("cannot click \"" + name + "\" (" + click + ")");
    std::printf("displays_driver: %s\n", name.c_str());
    std::fflush(stdout);
    g_free(box);
    g_object_unref(component);
    g_object_unref(target);
    g_object_unref(window);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: displays_driver_atspi PROGRAM WORKING_FOLDER\n");
        return 2;
    }
    if (atspi_init() != 0)
        Fail("no accessibility bus");
    gchar* programArgv[] = {argv[1], nullptr};
    GPid pid = 0;
    GError* error = nullptr;
    if (!g_spawn_async(argv[2], programArgv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid, &error))
        Fail(std::string("cannot start the program: ") + (error ? error->message : ""));

    Press(WaitForWindow("Tintra CMS GUI"), ATSPI_ROLE_PUSH_BUTTON, "Displays");
    Press(WaitForWindow("Display Calibration"), ATSPI_ROLE_PUSH_BUTTON, "Next");
    Press(WaitForWindow("Target Generation"), ATSPI_ROLE_PUSH_BUTTON, "Next");
    Press(WaitForWindow("Display Read"), ATSPI_ROLE_PUSH_BUTTON, "Next");
    Press(WaitForWindow("Profile"), ATSPI_ROLE_PUSH_BUTTON, "Ok");
    // The new profile stays where the simulator wrote it.
    Press(WaitForWindow("Name and Save New ICC Profile"), ATSPI_ROLE_PUSH_BUTTON, "Cancel");
    // Nothing is written at the end: the program is stopped once the workflow
    // has given its main window back.
    g_object_unref(WaitForWindow("Tintra CMS GUI"));
    kill(pid, SIGTERM);

    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kWait;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            Fail("the program did not end when asked to");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return WIFEXITED(status) || (WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) ? 0 : 1;
}
