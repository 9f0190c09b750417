#include "tests/support/gtest_native.h"

#include "framework/gdi/Geometry.h"
#include "tests/framework/gdi/geometry_print.h"

TEST(CRect, ExcludesTheRightAndBottomEdges)
{
    const CRect rect(10, 20, 30, 40);
    const struct
    {
        CPoint point;
        bool inside;
    } cases[] = {
        {{10, 20}, true}, {{29, 39}, true},  {{30, 39}, false}, {{29, 40}, false},
        {{9, 25}, false}, {{15, 19}, false}, {{-1, -1}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rect.PtInRect(c.point), c.inside) << testing::PrintToString(c.point);
    EXPECT_EQ(rect.Width(), 20);
    EXPECT_EQ(rect.Height(), 20);
    EXPECT_FALSE(CRect(5, 5, 5, 9).PtInRect(CPoint(5, 5))) << "a zero-width rectangle holds no point";
    EXPECT_EQ(rect.PtInRect(CPoint(29, 39)), PtInRect(rect, POINT{29, 39}) != FALSE);
}

TEST(CRect, MovesGrowsAndShrinks)
{
    const struct
    {
        CRect actual;
        CRect expected;
    } cases[] = {
        {[] {
             CRect r(0, 0, 10, 10);
             r.OffsetRect(5, -5);
             return r;
         }(),
         {5, -5, 15, 5}},
        {[] {
             CRect r(0, 0, 10, 10);
             r.OffsetRect(CPoint(1, 2));
             return r;
         }(),
         {1, 2, 11, 12}},
        {[] {
             CRect r(0, 0, 10, 10);
             r.OffsetRect(CSize(-1, -2));
             return r;
         }(),
         {-1, -2, 9, 8}},
        {[] {
             CRect r(10, 10, 20, 20);
             r.InflateRect(2, 3);
             return r;
         }(),
         {8, 7, 22, 23}},
        {[] {
             CRect r(10, 10, 20, 20);
             r.InflateRect(-6, 0);
             return r;
         }(),
         {16, 10, 14, 20}},
        {[] {
             CRect r(10, 10, 20, 20);
             r.InflateRect(1, 2, 3, 4);
             return r;
         }(),
         {9, 8, 23, 24}},
        {[] {
             CRect r(10, 10, 20, 20);
             r.DeflateRect(1, 1);
             return r;
         }(),
         {11, 11, 19, 19}},
        {[] {
             CRect r(20, 30, 10, 5);
             r.NormalizeRect();
             return r;
         }(),
         {10, 5, 20, 30}},
        {CRect(0, 0, 10, 10) + CPoint(3, 4), {3, 4, 13, 14}},
        {CRect(0, 0, 10, 10) - CSize(3, 4), {-3, -4, 7, 6}},
        {CRect(CPoint(2, 3), CSize(4, 5)), {2, 3, 6, 8}},
        {CRect(CPoint(2, 3), CPoint(4, 5)), {2, 3, 4, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    EXPECT_TRUE(CRect(16, 10, 14, 20).IsRectEmpty()) << "shrunk past itself";
}

TEST(CRect, IntersectsAndUnites)
{
    const struct
    {
        CRect a;
        CRect b;
        CRect both;
        CRect either;
    } cases[] = {
        {{0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, {0, 0, 15, 15}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 0, 0}, {0, 0, 20, 10}},
        {{0, 0, 10, 10}, {2, 2, 4, 4}, {2, 2, 4, 4}, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {}, {0, 0, 0, 0}, {0, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a & c.b, c.both);
        EXPECT_EQ(c.a | c.b, c.either);
        CRect a = c.a;
        a &= c.b;
        EXPECT_EQ(a, c.both);
    }
}

TEST(CRect, PassesItselfToTheSystemAsARect)
{
    CRect rect;
    EXPECT_TRUE(rect.IsRectNull());
    EXPECT_TRUE(rect.IsRectEmpty());
    SetRect(rect, 1, 2, 3, 4);
    EXPECT_EQ(rect, CRect(1, 2, 3, 4));
    const RECT plain = rect;
    EXPECT_EQ(CRect(&plain), rect);
    EXPECT_EQ(CRect(static_cast<const RECT*>(nullptr)), CRect());
    LPRECT pointer = rect;
    EXPECT_EQ(pointer->right, 3);

    HWND window = CreateWindowExW(0, u"STATIC", u"", WS_POPUP, 40, 50, 120, 80, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    CRect client;
    GetClientRect(window, client);
    CPoint origin;
    ClientToScreen(window, &origin);
    DestroyWindow(window);
    EXPECT_EQ(client, CRect(0, 0, 120, 80));
    EXPECT_EQ(origin, CPoint(40, 50));
    EXPECT_EQ(client.CenterPoint(), CPoint(60, 40));
    EXPECT_EQ(client.Size(), CSize(120, 80));
    EXPECT_EQ(client.BottomRight() - client.TopLeft(), CSize(120, 80));
}

TEST(CPoint, UnpacksSignedMouseCoordinates)
{
    const struct
    {
        DWORD packed;
        CPoint expected;
    } cases[] = {
        {0x00040003, {3, 4}},
        {0x0000FFFE, {-2, 0}},
        {0xFFFFFED4, {-300, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPoint(c.packed), c.expected) << std::hex << c.packed;
    CPoint point(1, 1);
    point += CSize(2, 3);
    point -= CPoint(1, 0);
    EXPECT_EQ(point, CPoint(2, 4));
    EXPECT_EQ(-point, CPoint(-2, -4));
}
