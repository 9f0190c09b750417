// Opens the running program's tray menu as a right click on its notification-area icon does, for the
// screenshot of scripts/run: the cursor goes to the icon in Wine's system tray and the icon's
// notification is posted to the program's main window. (A synthetic click would not do: Wine hands
// injected input to the topmost overlay, colour key or not.)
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
    HWND tray = FindWindowW(u"__winex11_standalone_tray", nullptr);
    if (HWND icon = tray ? FindWindowExW(tray, nullptr, u"__winex11_tray_icon", nullptr) : nullptr)
    {
        RECT area{};
        GetWindowRect(icon, &area);
        SetCursorPos((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    }
    constexpr UINT kTrayNotify = WM_USER + 1;
    constexpr WPARAM kIconId = 1;
    PostMessageW(overlay, kTrayNotify, kIconId, WM_RBUTTONDOWN);
    return 0;
}
