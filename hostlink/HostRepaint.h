#pragma once
#include <windows.h>

// Waits until the host has repainted a window it was asked to repaint: no part of the window is left
// to paint and the host's thread has come back to its messages, so the new paint is on screen. Polls
// without processing this thread's messages; false when `timeoutMs` passes first.
bool WaitForHostRepaint(HWND window, DWORD timeoutMs);
