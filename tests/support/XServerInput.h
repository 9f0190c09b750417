#pragma once
#include <windows.h>

// Input made on the X server itself (XTest), as from the user's keyboard and mouse: the X server hands
// it to the X window under the pointer or with the keyboard focus, and Wine takes it up from there as
// it takes up the user's. libX11 and libXtst are loaded at run time: the test programs are Windows
// programs and link no X library. Every call returns false when the X server cannot be reached.
namespace XServerInput {

// Keys: VK_LCONTROL, VK_RCONTROL, VK_MENU, letters, digits, the arrows, F1 to F12 and the space bar;
// false for any other.
bool Key(WORD key, bool down);
// The pointer to a point of the screen (Wine's screen coordinates are the X server's).
bool MovePointer(POINT screen);
bool LeftButton(bool down);

} // namespace XServerInput
