#pragma once
#include <windows.h>

// The program is per-monitor DPI-aware (its manifest says so): it reads the host's windows, paints over
// them and captures them in physical pixels. A window that is not per-monitor aware itself lays itself
// out, and reads the coordinates inside a message, in a DPI space of its own that Windows stretches over
// the physical pixels: 96 DPI for an unaware window, the system's DPI for a system-aware one.
struct WindowDpi
{
    // The DPI of the window's own space, and of the monitor it is shown on.
    UINT space = 96;
    UINT physical = 96;

    friend bool operator==(const WindowDpi&, const WindowDpi&) = default;
};

// A point of the window's client area given in physical pixels, in the window's space.
POINT PhysicalToWindowSpace(POINT physical, WindowDpi dpi);

// Windows tells a window's awareness from Windows 10 on; before that, for a per-monitor aware window and
// when the window is gone, both DPIs are equal (on older systems the manifest's system-aware fallback
// keeps both sides in one space).
WindowDpi DpiOfWindow(HWND window);

// A client point measured in physical pixels (a scan of the window's capture, its client rectangle) as
// the lParam of a mouse message to the window. Points of the host's own layout are in its space already.
LPARAM PhysicalClientPointParam(HWND window, int x, int y);
