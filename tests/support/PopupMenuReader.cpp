#include "tests/support/PopupMenuReader.h"

#include "framework/app/WinThread.h"
#include "tests/support/WindowSearch.h"

#include <atomic>
#include <cstdio>

namespace {

constexpr LPCTSTR kPopupClass = TEXT("#32768");
constexpr int kOpenAttempts = 3;

HWND ShownPopup()
{
    HWND popup = FindWindow(kPopupClass, nullptr);
    return popup && IsWindowVisible(popup) ? popup : nullptr;
}

std::vector<PopupItem> ItemsOf(HMENU menu)
{
    std::vector<PopupItem> items;
    const UINT defaultItem = GetMenuDefaultItem(menu, FALSE, 0);
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        TCHAR text[128] = {};
        GetMenuString(menu, position, text, 128, MF_BYPOSITION);
        const bool submenu = GetSubMenu(menu, position) != nullptr;
        const UINT id = GetMenuItemID(menu, position);
        const UINT state = GetMenuState(menu, position, MF_BYPOSITION);
        items.push_back({text, id, (state & MF_GRAYED) != 0, !submenu && id == defaultItem, submenu});
    }
    return items;
}

// The position of the menu's highlighted item, or -1 for none.
int HighlightedItem(HMENU menu)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
        if (GetMenuState(menu, position, MF_BYPOSITION) & MF_HILITE)
            return position;
    return -1;
}

// Presses Down once on the menu's own loop and waits, within about two seconds, until the highlight
// has moved: the next key then finds the loop running. False when it never moved.
bool PressDown(HWND popup, HMENU menu)
{
    const int before = HighlightedItem(menu);
    PostMessage(popup, WM_KEYDOWN, VK_DOWN, 0);
    for (int i = 0; i < 200; ++i) {
        if (HighlightedItem(menu) != before)
            return true;
        Sleep(10);
    }
    return false;
}

} // namespace

PopupSeen ReadPopupMenu(const std::function<void()>& open, int downPresses)
{
    // The menu a previous read closed may still be on its way out; a new one cannot open meanwhile.
    for (int i = 0; i < 200 && ShownPopup(); ++i) {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        Sleep(10);
    }
    PopupSeen result;
    // Wine ends a menu whose window loses the X server's focus (the focus-out sends WM_CANCELMODE),
    // and without a window manager a window of an earlier test going away can move that focus just
    // as the menu opens. Each attempt first waits for a steady foreground; a menu that never opens
    // fails every attempt.
    for (int attempt = 0; attempt < kOpenAttempts && !result.seen; ++attempt) {
        WaitForSteadyForeground();
        std::atomic<bool> done{false};
        WinThread reader([&] {
            for (int i = 0; i < 500 && !done; ++i) {
                HWND popup = ShownPopup();
                HMENU menu = popup ? reinterpret_cast<HMENU>(SendMessage(popup, MN_GETHMENU, 0, 0)) : nullptr;
                if (!menu) {
                    Sleep(10);
                    continue;
                }
                result.items = ItemsOf(menu);
                RECT rect{};
                GetWindowRect(popup, &rect);
                result.topLeft = {rect.left, rect.top};
                result.seen = true;
                done = true;
                for (int press = 0; press < downPresses; ++press)
                    if (!PressDown(popup, menu))
                        break;
                PostMessage(popup, WM_KEYDOWN, downPresses > 0 ? VK_RETURN : VK_ESCAPE, 0);
            }
        });
        open();
        // The menu's loop runs inside `open` on this thread: once it has returned, the menu is over.
        done = true;
        reader.Join();
        if (!result.seen)
            std::fprintf(stderr, "the menu was not seen at attempt %d of %d\n", attempt + 1, kOpenAttempts);
    }
    return result;
}
