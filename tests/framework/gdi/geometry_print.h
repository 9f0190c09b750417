#pragma once
#include "framework/gdi/Geometry.h"

#include <ostream>

// Readable failure messages for the geometry classes.
inline void PrintTo(const CRect& r, std::ostream* out)
{
    *out << "(" << r.left << "," << r.top << ")-(" << r.right << "," << r.bottom << ")";
}
inline void PrintTo(const CPoint& p, std::ostream* out)
{
    *out << "(" << p.x << "," << p.y << ")";
}
inline void PrintTo(const CSize& s, std::ostream* out)
{
    *out << s.cx << "x" << s.cy;
}
