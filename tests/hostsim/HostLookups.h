#pragma once
// Helpers of the simulator's own tests. The lookups are written here again, the way the program makes
// them: the tests must not trust the simulator's view of itself.
#include "tests/hostsim/HostSimSession.h"

#include <windows.h>

#include <initializer_list>
#include <string>

std::string Utf8Of(const std::u16string& text);
std::u16string Utf16Of(const std::string& text);

HWND FindTopLevelDialogHolding(std::initializer_list<int> ids);
HWND FindMainWindowByTitle();
// Page 1..3 of the docked palette: the n-th "#32770" child of the edit window's first "#32770" child.
HWND EditPalettePage(int page);
