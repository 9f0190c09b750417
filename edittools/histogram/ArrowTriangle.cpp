#include "edittools/histogram/ArrowTriangle.h"

#include "framework/gdi/Gdi.h"

void DrawArrowTriangle(int left, int top, int right, int bottom, TCHAR direction, HDC dc, COLORREF colour)
{
    const int mx = (left + right) / 2;
    const int my = (top + bottom) / 2;
    POINT outline[3];
    POINT seed;
    switch (direction) {
    case TEXT('L'):
        outline[0] = {right, top};
        outline[1] = {right, bottom};
        outline[2] = {left, my};
        seed = {right - 4, my};
        break;
    case TEXT('R'):
        outline[0] = {left, top};
        outline[1] = {left, bottom};
        outline[2] = {right, my};
        seed = {left + 2, my};
        break;
    case TEXT('U'):
        outline[0] = {right, bottom};
        outline[1] = {left, bottom};
        outline[2] = {mx, top};
        seed = {mx, bottom - 2};
        break;
    case TEXT('D'):
        outline[0] = {right, top};
        outline[1] = {left, top};
        outline[2] = {mx, bottom};
        seed = {mx, top + 2};
        break;
    default: return;
    }
    CDC& canvas = *CDC::FromHandle(dc);
    const CPen pen(PS_SOLID, 1, colour);
    const CBrush brush(colour);
    const CSelection usePen(canvas, pen);
    const CSelection useBrush(canvas, brush);
    canvas.MoveTo(outline[0]);
    canvas.LineTo(outline[1]);
    canvas.LineTo(outline[2]);
    canvas.LineTo(outline[0]);
    canvas.FloodFill(seed.x, seed.y, colour);
}
