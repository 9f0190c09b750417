#include "edittools/histogram/ArrowTriangle.h"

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
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HBRUSH brush = CreateSolidBrush(colour);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    MoveToEx(dc, outline[0].x, outline[0].y, nullptr);
    LineTo(dc, outline[1].x, outline[1].y);
    LineTo(dc, outline[2].x, outline[2].y);
    LineTo(dc, outline[0].x, outline[0].y);
    FloodFill(dc, seed.x, seed.y, colour);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}
