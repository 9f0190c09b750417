#pragma once
#include <string>
#include <vector>

#include <windows.h>

// Looks at a dialog as the user sees it: every visible control inside the client area, inside one group
// box or outside all of them, clear of its neighbours and of the group captions, and wide and tall enough
// for its text in the font it is drawn with. Returns one line per fault, empty when the layout is clean.
std::vector<std::string> FindLayoutFaults(HWND dialog);
