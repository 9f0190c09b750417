#pragma once
#include <windows.h>

// The main window's overlay is layered with a colour key: pixels of this colour are holes through
// which the desktop shows and the mouse passes; painting them erases.
inline constexpr COLORREF kOverlayColourKey = RGB(255, 255, 255);
// Whites that must stay visible are drawn one step off the key: this one for surfaces (the panel's
// strip, the rule, the controls' backgrounds) ...
inline constexpr COLORREF kVisibleWhite = RGB(254, 255, 255);
// ... and this one for the loupe's cells and texts and the searches' progress texts.
inline constexpr COLORREF kVisibleWhiteText = RGB(255, 255, 254);
