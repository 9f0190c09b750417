// Opens the running program's tray menu as a right click on its notification-area icon does: the
// cursor goes to the icon and the icon's notification is posted to the program's main window.
// Used by scripts/run for its screenshot.
#include <windows.h>

#include <cstdio>

int main()
{
    HWND overlay = FindWindowW(u"#32770", u"Orvik");
    if (!overlay)
    {
        std::fprintf(stderr, "open_tray_menu: the program is not running\n");
        return 1;
    }
    constexpr UINT kTrayNotify = WM_USER + 1;
    constexpr WPARAM kIconId = 1;
    if (HWND tray = FindWindowW(u"Shell_TrayWnd", nullptr))
    {
        RECT area{};
        GetWindowRect(tray, &area);
        SetCursorPos(area.left + 12, area.top + 12);
    }
    PostMessageW(overlay, kTrayNotify, kIconId, WM_RBUTTONDOWN);
    return 0;
}
