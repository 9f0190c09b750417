// demo_user: what the user of the demo run does and sees, for scripts/run. It looks at the desktop only
// as a user does: visible top-level windows by their title, buttons by their caption, list rows by their
// text; and it presses a button with real mouse input at the point where the button is seen.
//   demo_user window <title> [--wait <ms>]     prints "x y w h" of the visible top-level window
//   demo_user button <caption> [--wait <ms>]   waits for a visible, enabled button; prints "x y w h"
//   demo_user click <caption> [--wait <ms>]    the same, then clicks the middle of the button
//   demo_user tasklist <title>                 the task-list window: "visible 0|1", "rect x y w h" and
//                                              one "row <file><TAB><status>" line per row
//   demo_user message <title>                  the texts of a visible dialog box with that title
// Exit code: 0 done, 1 not found (within the wait) or the click could not reach the button, 2 usage.
#include <windows.h>
#include <shellapi.h>

#include "resources/TaskListIds.h"
#include "tests/support/ListBoxRows.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr DWORD kPollMs = 50;

std::string Utf8(const std::u16string& text)
{
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), out.data(), size, nullptr, nullptr);
    return out;
}

std::u16string WindowText(HWND window)
{
    char16_t buffer[512] = {};
    GetWindowTextW(window, buffer, int(std::size(buffer)));
    return buffer;
}

std::u16string ClassName(HWND window)
{
    char16_t buffer[256] = {};
    GetClassNameW(window, buffer, int(std::size(buffer)));
    return buffer;
}

BOOL CALLBACK Collect(HWND window, LPARAM found)
{
    reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    return TRUE;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> Children(HWND parent)
{
    std::vector<HWND> children;
    EnumChildWindows(parent, Collect, reinterpret_cast<LPARAM>(&children));
    return children;
}

// The topmost window with that title, or the topmost visible one.
HWND FindTopLevel(const std::u16string& title, bool visibleOnly)
{
    HWND hidden = nullptr;
    for (HWND window : TopLevelWindows())
        if (WindowText(window) == title) {
            if (IsWindowVisible(window))
                return window;
            if (!hidden)
                hidden = window;
        }
    return visibleOnly ? nullptr : hidden;
}

// A button the user can press: visible, enabled, on a visible top-level window.
HWND FindUsableButton(const std::u16string& caption)
{
    for (HWND top : TopLevelWindows()) {
        if (!IsWindowVisible(top))
            continue;
        for (HWND child : Children(top))
            if (ClassName(child) == u"Button" && WindowText(child) == caption && IsWindowVisible(child) &&
                IsWindowEnabled(child))
                return child;
    }
    return nullptr;
}

template <typename Find>
HWND WaitFor(Find find, DWORD waitMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND found = find())
            return found;
        if (GetTickCount() - start >= waitMs)
            return nullptr;
        Sleep(kPollMs);
    }
}

void PrintRect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    std::printf("%d %d %d %d\n", int(r.left), int(r.top), int(r.right - r.left), int(r.bottom - r.top));
}

// Mouse input, as from the device: the system routes it to whatever window is under the cursor.
bool ClickMiddleOf(HWND button)
{
    RECT r{};
    GetWindowRect(button, &r);
    const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    if (WindowFromPoint(middle) != button) {
        std::fprintf(stderr, "demo_user: another window covers the button at %d,%d\n", int(middle.x), int(middle.y));
        return false;
    }
    SetCursorPos(middle.x, middle.y);
    INPUT presses[2] = {};
    presses[0].type = presses[1].type = INPUT_MOUSE;
    presses[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    presses[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    if (SendInput(2, presses, sizeof(INPUT)) != 2) {
        std::fprintf(stderr, "demo_user: the mouse input was refused (error %u)\n", unsigned(GetLastError()));
        return false;
    }
    return true;
}

int PrintTaskList(const std::u16string& title)
{
    HWND window = FindTopLevel(title, false);
    if (!window) {
        std::fprintf(stderr, "demo_user: no window \"%s\"\n", Utf8(title).c_str());
        return 1;
    }
    std::printf("visible %d\nrect ", IsWindowVisible(window) ? 1 : 0);
    PrintRect(window);
    const std::vector<std::u16string> files = ListBoxRows(GetDlgItem(window, IDC_TASKLIST_FILES));
    const std::vector<std::u16string> states = ListBoxRows(GetDlgItem(window, IDC_TASKLIST_STATUS));
    for (size_t i = 0; i < states.size(); ++i)
        std::printf("row %s\t%s\n", i < files.size() ? Utf8(files[i]).c_str() : "", Utf8(states[i]).c_str());
    return 0;
}

// A message box's text is a static control; read with WM_GETTEXT, which crosses processes.
int PrintMessage(const std::u16string& title)
{
    HWND box = FindTopLevel(title, true);
    if (!box || ClassName(box) != u"#32770")
        return 1;
    for (HWND child : Children(box))
        if (ClassName(child) == u"Static") {
            char16_t text[1024] = {};
            SendMessageW(child, WM_GETTEXT, WPARAM(std::size(text)), reinterpret_cast<LPARAM>(text));
            if (text[0])
                std::printf("%s\n", Utf8(text).c_str());
        }
    return 0;
}

int Usage()
{
    std::fprintf(stderr, "usage: demo_user window <title> | button <caption> | click <caption> [--wait <ms>]\n"
                         "       demo_user tasklist <title> | message <title>\n");
    return 2;
}

} // namespace

int main()
{
    int count = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::u16string> words;
    for (int i = 1; arguments && i < count; ++i)
        words.emplace_back(arguments[i]);
    LocalFree(arguments);

    DWORD waitMs = 0;
    if (words.size() == 4 && words[2] == u"--wait") {
        for (char16_t digit : words[3]) {
            if (digit < u'0' || digit > u'9')
                return Usage();
            waitMs = waitMs * 10 + DWORD(digit - u'0');
        }
    } else if (words.size() != 2)
        return Usage();
    const std::u16string& verb = words[0];
    const std::u16string& name = words[1];

    if (verb == u"tasklist")
        return PrintTaskList(name);
    if (verb == u"message")
        return PrintMessage(name);
    if (verb == u"window") {
        HWND window = WaitFor([&] { return FindTopLevel(name, true); }, waitMs);
        if (!window) {
            std::fprintf(stderr, "demo_user: no visible window \"%s\"\n", Utf8(name).c_str());
            return 1;
        }
        PrintRect(window);
        return 0;
    }
    if (verb == u"button" || verb == u"click") {
        HWND button = WaitFor([&] { return FindUsableButton(name); }, waitMs);
        if (!button) {
            std::fprintf(stderr, "demo_user: no visible, enabled button \"%s\"\n", Utf8(name).c_str());
            return 1;
        }
        PrintRect(button);
        return verb == u"click" && !ClickMiddleOf(button) ? 1 : 0;
    }
    return Usage();
}
