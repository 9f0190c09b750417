#pragma once
#include <windows.h>

#include <functional>
#include <string>

// The first top-level window, in z-order, for which `match` holds: of one thread when `thread` is
// given, else of the whole desktop.
HWND FindTopLevelWindow(const std::function<bool(HWND)>& match, DWORD thread = 0);

// The process that owns a window.
DWORD ProcessOf(HWND window);
// The class name of a window ("#32770" for a dialog).
std::u16string ClassOf(HWND window);

// Waits, within about five seconds, until the foreground window has stayed the same for 300 ms,
// dispatching this thread's messages meanwhile: a focus change still on its way from the display would
// close the menu opened next.
void WaitForSteadyForeground();
