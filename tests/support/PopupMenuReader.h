#pragma once
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

struct PopupItem
{
    std::u16string text; // "" for a separator
    UINT id;
    bool grayed;
    bool isDefault;
    bool isSubmenu;
};

struct PopupSeen
{
    bool seen = false;
    std::vector<PopupItem> items;
    POINT topLeft{};
};

// Does `open` on this thread and reads the popup menu it shows, from a thread of its own while the
// menu's loop runs. Then the menu is closed with Esc or, when `downPresses` is above 0, the item that
// many Down presses reach is chosen with Enter: each key waits until the menu has taken the one
// before. Each opening waits for a steady foreground first, and a menu that the window system closed
// before it could be read is opened again, a few times; a menu that never opens leaves `seen` false.
PopupSeen ReadPopupMenu(const std::function<void()>& open, int downPresses = 0);
