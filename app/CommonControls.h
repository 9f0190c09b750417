#pragma once
#include <windows.h>

// Registers the common-control classes of the program's windows (the up-down controls and trackbars
// of the options dialog and the main window, the task list's progress bar, the hyperlinks' tooltips),
// at start, before the first dialog. On Windows nothing else makes sure that comctl32 is loaded and its
// classes known; Wine's own DLLs load it anyway. True when they are registered.
bool RegisterCommonControls();

// Draws the controls of a window keyed on pure white without the visual styles. Such a window lets
// the mouse through wherever it is pure white, and a themed control may paint its face so (a push
// button of Wine's own theme does): a click on it would land on the window below.
void DrawControlsWithoutVisualStyles(HWND window);
