#pragma once
#include <windows.h>

#include <algorithm>

// POINT, SIZE and RECT with their usual operations. The classes add no members, so a CRect* is a RECT*
// and the Win32 calls take them directly. A rectangle's right and bottom edges lie outside it.

class CSize : public SIZE
{
public:
    CSize() : SIZE{0, 0} {}
    CSize(int cx, int cy) : SIZE{cx, cy} {}
    CSize(const SIZE& size) : SIZE(size) {}

    friend bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
    CSize operator+(const CSize& other) const { return {cx + other.cx, cy + other.cy}; }
    CSize operator-(const CSize& other) const { return {cx - other.cx, cy - other.cy}; }
    CSize operator-() const { return {-cx, -cy}; }
};

class CPoint : public POINT
{
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x, int y) : POINT{x, y} {}
    CPoint(const POINT& point) : POINT(point) {}
    // The packed coordinates of a mouse message's lParam or of GetMessagePos(); both halves are signed.
    explicit CPoint(DWORD packed) : POINT{static_cast<short>(LOWORD(packed)), static_cast<short>(HIWORD(packed))} {}

    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    void Offset(const POINT& by) { Offset(by.x, by.y); }

    friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
    CPoint& operator+=(const SIZE& by)
    {
        Offset(by.cx, by.cy);
        return *this;
    }
    CPoint& operator-=(const SIZE& by)
    {
        Offset(-by.cx, -by.cy);
        return *this;
    }
    CPoint& operator+=(const POINT& by)
    {
        Offset(by.x, by.y);
        return *this;
    }
    CPoint& operator-=(const POINT& by)
    {
        Offset(-by.x, -by.y);
        return *this;
    }
    CPoint operator+(const SIZE& by) const { return {x + by.cx, y + by.cy}; }
    CPoint operator-(const SIZE& by) const { return {x - by.cx, y - by.cy}; }
    CPoint operator+(const POINT& by) const { return {x + by.x, y + by.y}; }
    // The distance between two points.
    CSize operator-(const POINT& other) const { return {x - other.x, y - other.y}; }
    CPoint operator-() const { return {-x, -y}; }
};

class CRect : public RECT
{
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& rect) : RECT(rect) {}
    CRect(const RECT* rect) : RECT(rect ? *rect : RECT{0, 0, 0, 0}) {}
    CRect(const POINT& topLeft, const SIZE& size) : RECT{topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy}
    {}
    CRect(const POINT& topLeft, const POINT& bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    CPoint CenterPoint() const { return {left + Width() / 2, top + Height() / 2}; }

    // Empty: no area (zero or negative width or height). Null: all four edges zero.
    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    bool PtInRect(const POINT& point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void OffsetRect(const POINT& by) { OffsetRect(by.x, by.y); }
    void OffsetRect(const SIZE& by) { OffsetRect(by.cx, by.cy); }
    // Grows every edge outwards; negative amounts shrink.
    void InflateRect(int dx, int dy) { InflateRect(dx, dy, dx, dy); }
    void InflateRect(const SIZE& by) { InflateRect(by.cx, by.cy); }
    void InflateRect(int l, int t, int r, int b)
    {
        left -= l;
        top -= t;
        right += r;
        bottom += b;
    }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    // False, and this rectangle emptied, when the two do not overlap.
    bool IntersectRect(const RECT& a, const RECT& b) { return ::IntersectRect(this, &a, &b) != FALSE; }
    bool UnionRect(const RECT& a, const RECT& b) { return ::UnionRect(this, &a, &b) != FALSE; }

    friend bool operator==(const CRect& a, const CRect& b)
    {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    CRect& operator+=(const POINT& by)
    {
        OffsetRect(by);
        return *this;
    }
    CRect& operator-=(const POINT& by)
    {
        OffsetRect(-by.x, -by.y);
        return *this;
    }
    CRect& operator+=(const SIZE& by)
    {
        OffsetRect(by);
        return *this;
    }
    CRect& operator-=(const SIZE& by)
    {
        OffsetRect(-by.cx, -by.cy);
        return *this;
    }
    CRect operator+(const POINT& by) const
    {
        CRect r(*this);
        return r += by;
    }
    CRect operator-(const POINT& by) const
    {
        CRect r(*this);
        return r -= by;
    }
    CRect operator+(const SIZE& by) const
    {
        CRect r(*this);
        return r += by;
    }
    CRect operator-(const SIZE& by) const
    {
        CRect r(*this);
        return r -= by;
    }
    CRect& operator&=(const RECT& other) { return *this = *this & other; }
    CRect& operator|=(const RECT& other) { return *this = *this | other; }
    CRect operator&(const RECT& other) const
    {
        CRect r;
        r.IntersectRect(*this, other);
        return r;
    }
    CRect operator|(const RECT& other) const
    {
        CRect r;
        r.UnionRect(*this, other);
        return r;
    }
};

static_assert(sizeof(CRect) == sizeof(RECT) && sizeof(CPoint) == sizeof(POINT) && sizeof(CSize) == sizeof(SIZE));
