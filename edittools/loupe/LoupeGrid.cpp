#include "edittools/loupe/LoupeGrid.h"

#include "edittools/pixels/ColourConversions.h"

namespace {

constexpr const TCHAR* kCellLabels[9] = {
    TEXT("R..."),    TEXT("G..."), TEXT("B..."), TEXT("       "), TEXT("       "),
    TEXT("       "), TEXT("H..."), TEXT("S..."), TEXT("L..."),
};
constexpr int kLabelLeft = 5;
constexpr int kLabelTop = 15;

} // namespace

CRect LoupeGridArea(CPoint cursor, CPoint offset)
{
    const CPoint p = cursor + offset;
    return CRect(p.x - kLoupeCell, p.y - kLoupeCell, p.x + 2 * kLoupeCell, p.y + 2 * kLoupeCell);
}

CPoint LoupeCellOrigin(CPoint cursor, CPoint offset, int n)
{
    const int row = n / 3 - 1, column = n % 3 - 1;
    const CPoint p = cursor + offset;
    return CPoint(p.x + kLoupeCell * column, p.y + kLoupeCell * row);
}

bool LoupeNeighbourhoodInside(CPoint pixel, const CRect& viewBounds)
{
    return pixel.x - 1 >= viewBounds.left && pixel.x + 1 <= viewBounds.right && pixel.y - 1 >= viewBounds.top &&
           pixel.y + 1 <= viewBounds.bottom;
}

CPoint FlipLoupeOffset(CPoint offset, CPoint pixel, const CRect& viewBounds)
{
    // In this order: a flip away from the right or bottom edge may undo one away from the left or top.
    if (offset.x + pixel.x - kLoupeCell < viewBounds.left)
        offset.x = -offset.x;
    if (offset.y + pixel.y - kLoupeCell < viewBounds.top)
        offset.y = -offset.y;
    if (offset.x + pixel.x + 2 * kLoupeCell > viewBounds.right)
        offset.x = -offset.x;
    if (offset.y + pixel.y + 2 * kLoupeCell > viewBounds.bottom)
        offset.y = -offset.y;
    return offset;
}

void PaintLoupeCell(CDC& dc, CPoint origin, COLORREF colour, int n, CFont* font)
{
    CRect cell(origin, CSize(kLoupeCell, kLoupeCell));
    dc.FillSolidRect(&cell, colour == kOverlayColourKey ? kVisibleWhiteText : colour);
    CBrush white(kVisibleWhiteText), black(RGB(0, 0, 0));
    dc.FrameRect(&cell, &white);
    CRect inner(cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1);
    dc.FrameRect(&inner, &black);

    const Hsl hsl = RgbToHsl(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    CFont* previousFont = dc.SelectObject(font);
    dc.SetTextColor(hsl.lightness < 128 ? kVisibleWhiteText : RGB(0, 0, 0));
    // The label lies on the cell's colour: an opaque background would be the colour key, a hole.
    const int previousMode = dc.SetBkMode(TRANSPARENT);
    CRect label(cell.left + kLabelLeft, cell.top + kLabelTop, cell.right, cell.bottom);
    dc.DrawText(kCellLabels[n], -1, &label, 0);
    dc.SetBkMode(previousMode);
    dc.SelectObject(previousFont);
}
