// What the window manager reads from the main window's X properties, on the
// GTK port: its class, which the desktop entry names so that docks group the
// window with its launcher, and the Motif hints that ask for no minimise or
// maximise box.
#include <gdk/gdk.h>
#include <gtk/gtk.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/gui_fixture.h"
#include "support/main_window.h"

namespace {

// A property of the window's X window, as the bytes or 32-bit items it holds.
struct Property {
    std::vector<unsigned char> bytes;
    std::vector<long> items;
};

Property ReadProperty(wxWindow& window, const char* name)
{
    Property property;
    GdkWindow* gdkWindow = gtk_widget_get_window(window.GetHandle());
    if (!gdkWindow)
        return property;
    GdkAtom type = GDK_NONE;
    gint format = 0, length = 0;
    guchar* data = nullptr;
    if (!gdk_property_get(gdkWindow, gdk_atom_intern(name, FALSE), GDK_NONE, 0, 1024, FALSE, &type, &format, &length,
                          &data))
        return property;
    if (format == 8)
        property.bytes.assign(data, data + length);
    else if (format == 32)  // GDK hands 32-bit items over as longs
        property.items.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + length / sizeof(long));
    g_free(data);
    return property;
}

std::string DesktopEntryValue(const std::string& key)
{
    std::ifstream entry(TINTRA_DESKTOP_ENTRY);
    std::string line;
    while (std::getline(entry, line))
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return {};
}

MainWindow ShownMainWindow(const wxString& workingFolder, const wxString& binFolder)
{
    MainWindow frame = OpenMainWindowWithBinFolder(workingFolder, binFolder);
    frame->Show();
    Settle();
    return frame;
}

}  // namespace

using WindowManagerHintsTest = GuiTest;

TEST_F(WindowManagerHintsTest, TheDesktopEntryNamesTheMainWindowsClass)
{
    MainWindow frame = ShownMainWindow(workingFolder, binFolder);
    // WM_CLASS holds the instance name and the class, each ending in a zero.
    const Property wmClass = ReadProperty(*frame, "WM_CLASS");
    const std::string both(wmClass.bytes.begin(), wmClass.bytes.end());
    const std::size_t end = both.find('\0');
    ASSERT_NE(end, std::string::npos) << both;
    const std::string windowClass = both.substr(end + 1, both.find('\0', end + 1) - end - 1);
    EXPECT_FALSE(windowClass.empty());
    EXPECT_EQ(DesktopEntryValue("StartupWMClass"), windowClass);
}

TEST_F(WindowManagerHintsTest, TheMainWindowAsksForNoMinimiseOrMaximiseBox)
{
    // The Motif hints: flags, functions, decorations, input mode, status.
    constexpr long kFunctionsGiven = 1, kDecorationsGiven = 2;
    constexpr long kResize = 2, kMove = 4, kMinimise = 8, kMaximise = 16, kClose = 32;
    constexpr long kDecorMinimise = 32, kDecorMaximise = 64;
    MainWindow frame = ShownMainWindow(workingFolder, binFolder);
    const Property hints = ReadProperty(*frame, "_MOTIF_WM_HINTS");
    ASSERT_GE(hints.items.size(), 3u);
    const long flags = hints.items[0], functions = hints.items[1], decorations = hints.items[2];
    ASSERT_EQ(flags & (kFunctionsGiven | kDecorationsGiven), kFunctionsGiven | kDecorationsGiven);
    EXPECT_EQ(functions & (kMinimise | kMaximise), 0) << functions;
    EXPECT_EQ(functions & (kResize | kMove | kClose), kResize | kMove | kClose) << functions;
    EXPECT_EQ(decorations & (kDecorMinimise | kDecorMaximise), 0) << decorations;
}
