#include "edittools/levels/LevelsDrag.h"

#include "edittools/levels/LevelsScan.h"
#include "hostlink/HostSend.h"
#include "hostlink/WindowDpi.h"

namespace {

// The handles must stay this far apart for the inward nudges.
constexpr int kNudgeMinGap = 10;

// The points come from the control's capture and client rectangle, in physical pixels.
void Press(HostSequence& sends, HWND control, int x, int y)
{
    sends.Send(control, WM_LBUTTONDOWN, 0, PhysicalClientPointParam(control, x, y));
}

bool MoveTo(HostSequence& sends, HWND control, int x, int y)
{
    return sends.Send(control, WM_MOUSEMOVE, 0, PhysicalClientPointParam(control, x, y)).has_value();
}

void Release(HostSequence& sends, HWND control)
{
    sends.Send(control, WM_LBUTTONUP, 0, 0);
}

// False when the host left one of its messages unanswered; what would have followed is not sent.
bool Drag(HWND control, int fromX, int y, int toX)
{
    HostSequence sends;
    Press(sends, control, fromX, y);
    MoveTo(sends, control, toX, y);
    Release(sends, control);
    return !sends.Broken();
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
    return Drag(control, scan.blackX, scan.blackY, x);
}

bool DragWhitePointTo(HWND control, int x)
{
    LevelsScan scan;
    if (!FindLevelsHandles(control, scan) || x < scan.blackX || x > scan.rightEnd)
        return false;
    return Drag(control, scan.whiteX, scan.whiteY, x);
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
        if (!Drag(control, scan.whiteX, scan.whiteY, client.right - 1) || !FindLevelsHandles(control, scan) ||
            !Drag(control, scan.blackX, scan.blackY, client.left))
            return;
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
    HostSequence sends;
    Press(sends, control, start, row);
    for (int n = 1; !sends.Broken() && start + n < client.right - 1; ++n) {
        if (!MoveTo(sends, control, start + n, row) || !FindLevelsHandles(control, scan) || scan.whiteX != start)
            break;
    }
    Release(sends, control);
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
    HostSequence sends;
    Press(sends, control, start, row);
    for (int n = 1; !sends.Broken() && start + n < scan.whiteX; ++n) {
        if (!MoveTo(sends, control, start + n, row) || !FindLevelsHandles(control, scan) || scan.blackX != start)
            break;
    }
    Release(sends, control);
}
