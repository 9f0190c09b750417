#pragma once
#include <windows.h>

class CapturedPixels;

// Where the host's levels control shows its two handles and its track, in the control's client
// coordinates; -1 where nothing was found. The scan reads one row of a capture of the control.
struct LevelsScan
{
    int whiteX = -1, whiteY = -1;
    int blackX = -1, blackY = -1;
    int leftEnd = -1, rightEnd = -1;
};

// The handles are this colour on the control; its track is pure white.
inline constexpr COLORREF kLevelsHandleColour = RGB(60, 60, 80);
inline constexpr COLORREF kLevelsTrackColour = RGB(255, 255, 255);

// The row the scan reads: 15 above the middle, truncating toward zero, so a control under 31 pixels
// high has none.
constexpr int LevelsScanRow(int top, int bottom)
{
    return (top + bottom - 1) / 2 - 15;
}

// Scans the row of a capture of the whole client area: from the left the first handle or track pixel
// is the left end and the first handle pixel the black handle, from the right likewise the right end
// and the white handle. The handle outputs start at -1, the ends are written only when found; true
// when both handles were found.
bool ScanLevelsCapture(const CapturedPixels& capture, LevelsScan& scan);

// Captures the control and scans it; false, with the handle outputs at -1, when there is no control
// or no capture.
bool FindLevelsHandles(HWND control, LevelsScan& scan);
