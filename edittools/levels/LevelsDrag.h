#pragma once
#include <windows.h>

// Moving the handles of the host's levels control with a sent press, move and release, as a user's
// drag would. Every operation scans the control first and sends nothing when the scan fails, and a
// drag sends nothing more after a message the host left unanswered (HostSend.h).

// Drags the black handle to x (client coordinate) when left end <= x <= white x. True when the drag
// was sent and answered.
bool DragBlackPointTo(HWND control, int x);
// Drags the white handle to x when black x <= x <= right end. True when the drag was sent.
bool DragWhitePointTo(HWND control, int x);

// Opens the full range: white to the control's right edge, black to its left edge, twice each.
void OpenLevelsFullRange(HWND control);

// One step of a handle. The cursor is first parked on `parkButton`'s centre (screen coordinates),
// where the user's eye is. The leftward steps move one pixel; the rightward ones keep the button
// pressed and step one more pixel at a time until the handle shows at a new place. Moving the white
// handle left and the black handle right needs the handles at least 10 pixels apart.
void NudgeWhitePointLeft(HWND control, HWND parkButton);
void NudgeWhitePointRight(HWND control, HWND parkButton);
void NudgeBlackPointLeft(HWND control, HWND parkButton);
void NudgeBlackPointRight(HWND control, HWND parkButton);
