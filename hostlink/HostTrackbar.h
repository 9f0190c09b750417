#pragma once
#include <windows.h>

#include <optional>

// Targets the host's brightness trackbar can stand at.
inline constexpr int kHostTrackbarMin = -12;
inline constexpr int kHostTrackbarMax = 12;
// Twice the full -12..12 travel: a trackbar that needs more is not stepping one position per key.
inline constexpr int kHostTrackbarMaxPresses = 2 * (kHostTrackbarMax - kHostTrackbarMin);
inline constexpr DWORD kHostTrackbarMaxMillis = 3000;

// The trackbar's position, or nothing when it gave no answer within kHostAnswerMs (HostSend.h).
std::optional<int> ReadHostTrackbarPos(HWND trackbar);

// Moves a host trackbar to `target` by sent arrow keys, one step per key, in the direction fixed by
// the first reading. Does nothing for a missing control or a target outside -12..12. Gives up when a
// key leaves the position unchanged, when the position passes the target, or after
// kHostTrackbarMaxPresses keys or kHostTrackbarMaxMillis milliseconds, and sends nothing more once the
// trackbar leaves a message unanswered within what is left of that time.
void SetHostTrackbarPos(int target, HWND trackbar);
