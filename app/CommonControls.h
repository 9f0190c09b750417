#pragma once

// Registers the common-control classes of the program's windows (the up-down controls and trackbars
// of the options dialog and the main window, the task list's progress bar, the hyperlinks' tooltips),
// at start, before the first dialog. On Windows nothing else makes sure that comctl32 is loaded and its
// classes known; Wine's own DLLs load it anyway. True when they are registered.
bool RegisterCommonControls();
