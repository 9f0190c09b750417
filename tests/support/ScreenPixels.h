#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

// What the screen shows in a rectangle, as 32-bit BGR pixels row by row, read through the screen DC:
// what the user sees, whatever process owns the windows there.
std::vector<std::uint32_t> ScreenPixels(const RECT& rect);
