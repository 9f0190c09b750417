#pragma once
// The simulated host's image view as its own picture model describes it, for tests that check what the
// program reads and paints there.
#include "hostsim/HostSimSession.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

struct HostView
{
    HWND window = nullptr;
    RECT screen{}; // the client area on screen
    RECT picture{}; // the picture inside the client area, inclusive
    std::array<std::array<UINT, 256>, 4> counts{}; // red, green, blue, luminance
};

// Opens the host's edit window (when it is not open yet) and reads its view's dump.
HostView OpenHostView(hostsim::Session& host);

// Waits until the host has painted its view once more since `paintCount`, and the paint has reached
// the screen; false after five seconds.
bool WaitForHostViewPaint(hostsim::Session& host, int paintCount);

int HostViewPaintCount(hostsim::Session& host);

// The bytes of the picture area of a 32-bit bottom-up capture as red-green-blue rows from the top, as
// the host's picture model holds them.
std::vector<uint8_t> PictureBytes(const BYTE* bits, int width, int height, const RECT& picture);

// The colour at a point of the screen.
COLORREF ScreenPixel(int x, int y);
