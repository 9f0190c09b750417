#pragma once
#include "edittools/pixels/OverlayColours.h"
#include "framework/gdi/Gdi.h"

#include <array>

// The loupe's grid: 3 x 3 pixels of the host's view, each shown as a 40-pixel cell on the overlay
// beside the cursor.

inline constexpr int kLoupeCell = 40;

// The nine colours in reading order: rows top to bottom, each left to right.
using LoupePixels = std::array<COLORREF, 9>;

// The whole grid for a cursor at `cursor` (overlay client coordinates): the centre cell's top-left
// corner is at cursor + offset.
CRect LoupeGridArea(CPoint cursor, CPoint offset);
// The top-left corner of cell n (0 to 8).
CPoint LoupeCellOrigin(CPoint cursor, CPoint offset, int n);

// Whether the pixel and its eight neighbours lie inside the view (inclusive bounds); a pixel on the
// view's edge counts as outside.
bool LoupeNeighbourhoodInside(CPoint pixel, const CRect& viewBounds);

// Flips the offset away from the view's edges near `pixel` (view client coordinates; inclusive
// bounds), so the grid stays beside the cursor over the view.
CPoint FlipLoupeOffset(CPoint offset, CPoint pixel, const CRect& viewBounds);

// Cell n with its colour, its two frames and its fixed label, in `font`.
void PaintLoupeCell(CDC& dc, CPoint origin, COLORREF colour, int n, CFont* font);
