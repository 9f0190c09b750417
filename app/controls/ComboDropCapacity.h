#pragma once
#include <windows.h>

// Visible rows of a combo box's drop-down list, less a margin of five; zero or negative when the
// drop-down is short.
int GetComboDropCapacity(HWND comboBox);
