#pragma once
#include <windows.h>

// Commands of the host's edit window that the histogram panel's "O" and "U" send as accelerators:
// the host's own highlight and shadow alerts.
inline constexpr WORD kHostCommandHighlightAlert = 31240;
inline constexpr WORD kHostCommandShadowAlert = 31241;
