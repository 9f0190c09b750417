#pragma once
#include <windows.h>

#include <string>

namespace sim {

// Command ids of the simulator's own menu items (none of them is an id the program sends).
enum : int
{
    kCmdOpenBatch = 30990,
    kCmdExit = 30999,
    kCmdCloseEdit = 31990,
};

// Position of the recipe item whose state is decided only when the menu is initialised.
constexpr int kEditMenu = 1;
constexpr int kSaveRecipeItem = 13;

// Builds a menu bar in the host's language; `item0` (when not empty) is the exact text of bar item 0.
HMENU BuildMenuBar(bool french, const std::u16string& item0, bool mainWindow);

std::u16string MenuItemText(HMENU menu, int position);

// Sets submenu 1, item 13 from "enabled" / "grayed".
void ApplySaveRecipeState(HMENU bar, const std::string& state);

} // namespace sim
