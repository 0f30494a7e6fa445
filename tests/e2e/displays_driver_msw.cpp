// Drives the real Windows program through the Displays workflow from
// outside, as a user does with the mouse: starts it in a working folder,
// presses "Displays", "Next" in the first three steps and "Ok" in the last,
// cancels the save dialog that follows, then chooses File > Exit.
//   displays_driver_msw PROGRAM WORKING_FOLDER
// Exits 0 once every window was found and the program has ended by itself.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr int kExitId = 5006;       // File > Exit
constexpr int kDisplaysId = 10001;  // the Displays button
constexpr DWORD kWaitMilliseconds = 60000;

DWORD g_process = 0;

std::wstring TextOf(HWND window)
{
    wchar_t text[512] = L"";
    GetWindowTextW(window, text, 512);
    return text;
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK MatchTopWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == g_process && IsWindowVisible(window) && IsWindowEnabled(window) && TextOf(window) == search->title) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The program's visible, enabled top-level window of that title.
HWND WaitForWindow(const std::wstring& title)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMilliseconds);
    while (std::chrono::steady_clock::now() < deadline) {
        Search search{title};
        EnumWindows(MatchTopWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) {
            // Past the double-click time, so that the click is not taken for
            // the second half of one made on the window before.
            std::this_thread::sleep_for(std::chrono::milliseconds(GetDoubleClickTime() + 300));
            return search.found;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    std::fwprintf(stderr, L"displays_driver: no window \"%ls\" appeared\n", title.c_str());
    std::exit(1);
}

// A label as it reads: "&Next" is "Next" with its key marked, "&&" an "&".
std::wstring WithoutMnemonic(const std::wstring& label)
{
    std::wstring read;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (label[i] == L'&' && i + 1 < label.size())
            ++i;
        read += label[i];
    }
    return read;
}

struct ChildSearch {
    std::wstring text;
    int id;
    HWND found = nullptr;
};

BOOL CALLBACK MatchChild(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<ChildSearch*>(data);
    const bool matches =
        search->id ? GetDlgCtrlID(window) == search->id : WithoutMnemonic(TextOf(window)) == search->text;
    if (matches && IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

void Click(HWND window, const std::wstring& text, int id = 0)
{
    ChildSearch search{text, id};
    EnumChildWindows(window, MatchChild, reinterpret_cast<LPARAM>(&search));
    if (!search.found) {
        std::fwprintf(stderr, L"displays_driver: no button \"%ls\" (%d) in \"%ls\"\n", text.c_str(), id,
                      TextOf(window).c_str());
        std::exit(1);
    }
    // Posted: the button's handler runs the next modal window and returns
    // only when that closes.
    PostMessageW(search.found, BM_CLICK, 0, 0);
    std::fwprintf(stdout, L"displays_driver: \"%ls\": %ls\n", TextOf(window).c_str(), text.c_str());
    std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3) {
        std::fwprintf(stderr, L"usage: displays_driver_msw PROGRAM WORKING_FOLDER\n");
        return 2;
    }
    std::wstring line = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[1], &line[0], nullptr, nullptr, FALSE, 0, nullptr, argv[2], &startup, &process)) {
        std::fwprintf(stderr, L"displays_driver: cannot start %ls (%lu)\n", argv[1], GetLastError());
        return 1;
    }
    g_process = process.dwProcessId;

    const HWND main = WaitForWindow(L"Tintra CMS GUI");
    Click(main, L"Displays", kDisplaysId);
    Click(WaitForWindow(L"Display Calibration"), L"Next");
    Click(WaitForWindow(L"Target Generation"), L"Next");
    Click(WaitForWindow(L"Display Read"), L"Next");
    Click(WaitForWindow(L"Profile"), L"Ok");
    // The new profile stays where the simulator wrote it.
    PostMessageW(WaitForWindow(L"Name and Save New ICC Profile"), WM_COMMAND, IDCANCEL, 0);

    WaitForWindow(L"Tintra CMS GUI");
    PostMessageW(main, WM_COMMAND, kExitId, 0);
    if (WaitForSingleObject(process.hProcess, kWaitMilliseconds) != WAIT_OBJECT_0) {
        std::fwprintf(stderr, L"displays_driver: the program did not end after File > Exit\n");
        TerminateProcess(process.hProcess, 1);
        return 1;
    }
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    return static_cast<int>(status);
}
