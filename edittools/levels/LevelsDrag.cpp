#include "edittools/levels/LevelsDrag.h"

#include "edittools/levels/LevelsScan.h"

namespace {

// The handles must stay this far apart for the inward nudges.
constexpr int kNudgeMinGap = 10;

LPARAM Point(int x, int y)
{
    return MAKELPARAM(x, y);
}

void Press(HWND control, int x, int y)
{
    SendMessageW(control, WM_LBUTTONDOWN, 0, Point(x, y));
}

void MoveTo(HWND control, int x, int y)
{
    SendMessageW(control, WM_MOUSEMOVE, 0, Point(x, y));
}

void Release(HWND control)
{
    SendMessageW(control, WM_LBUTTONUP, 0, 0);
}

void Drag(HWND control, int fromX, int y, int toX)
{
    Press(control, fromX, y);
    MoveTo(control, toX, y);
    Release(control);
}

void ParkCursorOn(HWND button)
{
    RECT rect{};
    if (button && GetWindowRect(button, &rect))
        SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

} // namespace

bool DragBlackPointTo(HWND control, int x)
{
    LevelsScan scan;
    if (!FindLevelsHandles(control, scan) || x < scan.leftEnd || x > scan.whiteX)
        return false;
    Drag(control, scan.blackX, scan.blackY, x);
    return true;
}

bool DragWhitePointTo(HWND control, int x)
{
    LevelsScan scan;
    if (!FindLevelsHandles(control, scan) || x < scan.blackX || x > scan.rightEnd)
        return false;
    Drag(control, scan.whiteX, scan.whiteY, x);
    return true;
}

void OpenLevelsFullRange(HWND control)
{
    RECT client{};
    if (!control || !GetClientRect(control, &client))
        return;
    for (int round = 0; round < 2; ++round) {
        LevelsScan scan;
        if (!FindLevelsHandles(control, scan))
            return;
        Drag(control, scan.whiteX, scan.whiteY, client.right - 1);
        if (!FindLevelsHandles(control, scan))
            return;
        Drag(control, scan.blackX, scan.blackY, client.left);
    }
}

void NudgeWhitePointLeft(HWND control, HWND parkButton)
{
    LevelsScan scan;
    if (!FindLevelsHandles(control, scan))
        return;
    ParkCursorOn(parkButton);
    if (scan.whiteX - scan.blackX >= kNudgeMinGap)
        Drag(control, scan.whiteX, scan.whiteY, scan.whiteX - 1);
}

void NudgeBlackPointLeft(HWND control, HWND parkButton)
{
    LevelsScan scan;
    if (!FindLevelsHandles(control, scan))
        return;
    ParkCursorOn(parkButton);
    Drag(control, scan.blackX, scan.blackY, scan.blackX - 1);
}

void NudgeWhitePointRight(HWND control, HWND parkButton)
{
    LevelsScan scan;
    RECT client{};
    if (!FindLevelsHandles(control, scan) || !GetClientRect(control, &client))
        return;
    ParkCursorOn(parkButton);
    const int start = scan.whiteX, row = scan.whiteY;
    Press(control, start, row);
    for (int n = 1; start + n < client.right - 1; ++n) {
        MoveTo(control, start + n, row);
        if (!FindLevelsHandles(control, scan) || scan.whiteX != start)
            break;
    }
    Release(control);
}

void NudgeBlackPointRight(HWND control, HWND parkButton)
{
    LevelsScan scan;
    if (!FindLevelsHandles(control, scan))
        return;
    ParkCursorOn(parkButton);
    if (scan.whiteX - scan.blackX < kNudgeMinGap)
        return;
    const int start = scan.blackX, row = scan.blackY;
    Press(control, start, row);
    for (int n = 1; start + n < scan.whiteX; ++n) {
        MoveTo(control, start + n, row);
        if (!FindLevelsHandles(control, scan) || scan.blackX != start)
            break;
    }
    Release(control);
}
