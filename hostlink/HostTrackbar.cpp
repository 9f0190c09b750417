#include "hostlink/HostTrackbar.h"

#include <commctrl.h>

namespace {

int Position(HWND trackbar)
{
    return static_cast<int>(SendMessageW(trackbar, TBM_GETPOS, 0, 0));
}

} // namespace

void SetHostTrackbarPos(int target, HWND trackbar)
{
    if (!trackbar || !IsWindow(trackbar) || target < kHostTrackbarMin || target > kHostTrackbarMax)
        return;
    int position = Position(trackbar);
    const bool rightward = target >= position;
    const WPARAM key = rightward ? VK_RIGHT : VK_LEFT;
    const DWORD start = GetTickCount();
    for (int presses = 0; position != target && presses < kHostTrackbarMaxPresses; ++presses) {
        if (GetTickCount() - start >= kHostTrackbarMaxMillis)
            return;
        SendMessageW(trackbar, WM_KEYDOWN, key, 0);
        const int moved = Position(trackbar);
        const bool passed = rightward ? moved > target : moved < target;
        if (moved == position || passed)
            return;
        position = moved;
    }
}
