#pragma once
#include <windows.h>

#include <array>

// The wheel's walk through the snapshot restore buttons "1->" to "5->", once one of them was used.
using RestoreButtons = std::array<HWND, 5>;

// Every restore button back to a plain push button.
void ResetRestoreButtonStyles(const RestoreButtons& buttons);
// Steps from button `current` (1 to 5; any other value as from none) to the next enabled button,
// upward or downward and round, marks it as the default button and clicks it.
void CycleRestoreButtons(const RestoreButtons& buttons, int current, bool up);
