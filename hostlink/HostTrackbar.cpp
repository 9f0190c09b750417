#include "hostlink/HostTrackbar.h"

#include "hostlink/HostSend.h"

#include <commctrl.h>

namespace {

std::optional<int> AsPosition(std::optional<LRESULT> answer)
{
    if (!answer)
        return std::nullopt;
    return static_cast<int>(*answer);
}

std::optional<int> Position(HostSequence& sends, HWND trackbar, const HostDeadline& deadline)
{
    return AsPosition(sends.Send(trackbar, TBM_GETPOS, 0, 0, deadline));
}

} // namespace

std::optional<int> ReadHostTrackbarPos(HWND trackbar)
{
    return AsPosition(SendToHost(trackbar, TBM_GETPOS, 0, 0));
}

void SetHostTrackbarPos(int target, HWND trackbar)
{
    if (!trackbar || !IsWindow(trackbar) || target < kHostTrackbarMin || target > kHostTrackbarMax)
        return;
    const HostDeadline deadline(kHostTrackbarMaxMillis);
    HostSequence sends;
    std::optional<int> position = Position(sends, trackbar, deadline);
    if (!position)
        return;
    const bool rightward = target >= *position;
    const WPARAM key = rightward ? VK_RIGHT : VK_LEFT;
    for (int presses = 0; *position != target && presses < kHostTrackbarMaxPresses; ++presses) {
        if (deadline.Passed() || !sends.Send(trackbar, WM_KEYDOWN, key, 0, deadline))
            return;
        const std::optional<int> moved = Position(sends, trackbar, deadline);
        if (!moved)
            return;
        const bool passed = rightward ? *moved > target : *moved < target;
        if (*moved == *position || passed)
            return;
        position = moved;
    }
}
