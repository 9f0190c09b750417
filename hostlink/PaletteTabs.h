#pragma once
#include "hostlink/HostCommand.h"
#include "hostlink/HostWindows.h"

// The edit palette's three tabs answer clicks at these points of the tab control.
inline constexpr POINT kPaletteTabPoints[3] = {{5, 5}, {50, 5}, {100, 5}};

// Clicks the tab of page 1, 2 or 3.
void ClickPaletteTab(HWND tabs, int page, Delivery delivery);

// The page showing now, judged by the visibility of pages 1 and 2: 1, 2, or else 3.
int ShownPalettePage(const EditPaletteLookup& palette);
