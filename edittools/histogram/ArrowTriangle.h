#pragma once
#include <windows.h>

// A filled triangle inside the rectangle pointing 'L', 'R', 'U' or 'D'; any other character draws
// nothing.
void DrawArrowTriangle(int left, int top, int right, int bottom, TCHAR direction, HDC dc, COLORREF colour);
