#pragma once
#include <windows.h>

#include <string>
#include <vector>

// The rows of a list box, also of another process's: read with the W messages, which Wine carries
// across processes (the A forms come back wrong). Empty for a null window.
std::vector<std::u16string> ListBoxRows(HWND list);
