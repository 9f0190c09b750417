#pragma once
#include "edittools/loupe/LoupeGrid.h"

#include <windows.h>

#include <optional>

// The 3 x 3 pixels about `pixel` (client coordinates of the view) as the screen shows the view; the
// neighbourhood must lie inside the view. Nothing when the view cannot be read.
std::optional<LoupePixels> ReadLoupePixels(HWND view, CPoint pixel);

// Puts what the overlay has just painted on the screen: the loupe reads the screen, and must not find
// its own earlier grid there.
void ShowOverlayPaintNow();
