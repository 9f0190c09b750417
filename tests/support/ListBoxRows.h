#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The rows of a list box, also of another process (read with the W messages, which cross processes).
std::vector<std::u16string> ListBoxRows(HWND list);
