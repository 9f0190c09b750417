#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The rows of a list box, also of another process (read with the W messages, which cross processes);
// none when the list is not there, or went or changed its number of rows while it was read.
std::vector<std::u16string> ListBoxRows(HWND list);
