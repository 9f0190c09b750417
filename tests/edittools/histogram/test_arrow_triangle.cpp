#include "tests/support/gtest_native.h"

#include "edittools/histogram/ArrowTriangle.h"

namespace {
// A 32-bit white bitmap to draw on, read back pixel by pixel.
class Canvas
{
public:
    Canvas()
    {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = kSize;
        info.bmiHeader.biHeight = -kSize;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        m_dc = CreateCompatibleDC(nullptr);
        m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, nullptr, nullptr, 0);
        m_old = SelectObject(m_dc, m_bitmap);
        RECT all{0, 0, kSize, kSize};
        FillRect(m_dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Canvas()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    COLORREF at(int x, int y) const { return GetPixel(m_dc, x, y); }
    int countOf(COLORREF colour) const
    {
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                n += at(x, y) == colour;
        return n;
    }
    static constexpr int kSize = 40;

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_old;
};

struct ArrowCase
{
    TCHAR direction;
    POINT inside; // well inside the triangle: filled
    POINT outside; // inside the rectangle but beside the triangle: untouched
    POINT tip; // the point the arrow points with
};

TEST(DrawArrowTriangle, FillsTheTrianglePointingTheWayAsked)
{
    const COLORREF red = RGB(200, 10, 10);
    // Rectangle (10, 10) - (30, 30): mx = my = 20.
    const ArrowCase cases[] = {
        {TEXT('L'), {26, 20}, {12, 12}, {10, 20}},
        {TEXT('R'), {14, 20}, {28, 12}, {30, 20}},
        {TEXT('U'), {20, 26}, {12, 12}, {20, 10}},
        {TEXT('D'), {20, 14}, {12, 28}, {20, 30}},
    };
    for (const auto& c : cases) {
        Canvas canvas;
        DrawArrowTriangle(10, 10, 30, 30, c.direction, canvas.dc(), red);
        EXPECT_EQ(canvas.at(c.inside.x, c.inside.y), red) << char(c.direction);
        EXPECT_EQ(canvas.at(c.tip.x, c.tip.y), red) << char(c.direction);
        EXPECT_EQ(canvas.at(c.outside.x, c.outside.y), RGB(255, 255, 255)) << char(c.direction);
        EXPECT_EQ(canvas.at(35, 35), RGB(255, 255, 255)) << char(c.direction);
    }
}

TEST(DrawArrowTriangle, OtherDirectionCharactersDrawNothing)
{
    for (TCHAR direction : {TEXT('l'), TEXT('r'), TEXT('u'), TEXT('d'), TEXT('X'), TEXT('\0')}) {
        Canvas canvas;
        DrawArrowTriangle(10, 10, 30, 30, direction, canvas.dc(), RGB(0, 0, 0));
        EXPECT_EQ(canvas.countOf(RGB(255, 255, 255)), Canvas::kSize * Canvas::kSize) << int(direction);
    }
}

TEST(DrawArrowTriangle, LeavesTheDeviceContextAsItWas)
{
    Canvas canvas;
    HGDIOBJ pen = GetCurrentObject(canvas.dc(), OBJ_PEN);
    HGDIOBJ brush = GetCurrentObject(canvas.dc(), OBJ_BRUSH);
    DrawArrowTriangle(10, 10, 30, 30, TEXT('U'), canvas.dc(), RGB(0, 0, 255));
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), brush);
}

} // namespace
