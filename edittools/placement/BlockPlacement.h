#pragma once
#include <windows.h>

#include <optional>
#include <vector>

// Where a block of the overlay's controls goes beside a host window, in screen coordinates.
//
// The block keeps clear of every area it must not cover (the host's image view and tool palette: the
// program reads the view's pixels through the screen, so whatever lies over it would be read as
// picture) and stays on the virtual screen. Places are tried in this order: right of the window,
// below it, left of it, above it, each aligned with the window's top or left edge and pushed back onto
// the screen; then any place on the screen, the nearest to the window's top-right corner first.
// Nothing when no place is free.
std::optional<POINT> PlaceBlockBeside(SIZE block, const RECT& window, const std::vector<RECT>& keepClear,
                                      const RECT& screen);
