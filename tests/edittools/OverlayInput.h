#pragma once
// Mouse input and screen reads for the tests of the tools drawn on the overlay. The input comes from a
// thread of its own, as from the device: the main window's thread runs the drags, which take no
// messages while the button is held.
#include "framework/gdi/Geometry.h"

#include <windows.h>

#include <functional>
#include <string>

// The colour the screen shows at a point (screen coordinates), overlay included.
COLORREF ScreenPixel(CPoint point);

// Presses the left button at `from`, moves the cursor to `to`, waits until the screen shows `colour` at
// `to` and no longer at `from` (what the drag draws), then releases; meanwhile this thread takes its
// messages until `done` holds. True when the screen showed the drag and `done` held. Screen
// coordinates.
bool DragWithMouse(CPoint from, CPoint to, COLORREF colour, const std::function<bool()>& done);

// A press and release at one point, from the device.
void ClickWithMouse(CPoint at);

// Writes what the screen shows inside the rectangle as a 24-bit bottom-up BMP file.
bool SaveScreenBmp(const CRect& area, const std::u16string& path);
