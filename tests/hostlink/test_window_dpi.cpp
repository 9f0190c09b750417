#include "tests/support/gtest_native.h"

#include "hostlink/WindowDpi.h"

#include <windows.h>

namespace {

struct SpaceCase
{
    WindowDpi dpi;
    POINT physical;
    POINT expected;
};

// clang-format off
constexpr SpaceCase kSpaceCases[] = {
    // Per-monitor aware, or a 100 % display: as measured.
    {{96, 96},   {150, 20},  {150, 20}},
    {{144, 144}, {150, 20},  {150, 20}},
    // Unaware at 125 %, 150 % and 200 %: rounded to the nearest pixel of its 96-DPI space.
    {{96, 120},  {125, 20},  {100, 16}},
    {{96, 144},  {150, 30},  {100, 20}},
    {{96, 144},  {151, 1},   {101, 1}},
    {{96, 192},  {0, 199},   {0, 100}},
    {{96, 144},  {-3, 0},    {-2, 0}},
    // System-aware at 120 DPI, on a 150 % monitor and on a 100 % one.
    {{120, 144}, {144, 288}, {120, 240}},
    {{120, 96},  {100, 8},   {125, 10}},
};
// clang-format on

} // namespace

TEST(WindowDpi, PhysicalPointsGoIntoTheWindowsSpace)
{
    for (const SpaceCase& c : kSpaceCases) {
        const POINT point = PhysicalToWindowSpace(c.physical, c.dpi);
        EXPECT_EQ(point.x, c.expected.x) << c.dpi.space << " on " << c.dpi.physical << ", x " << c.physical.x;
        EXPECT_EQ(point.y, c.expected.y) << c.dpi.space << " on " << c.dpi.physical << ", y " << c.physical.y;
    }
}

// Wine makes every window per-monitor aware: its points go as measured.
TEST(WindowDpi, PerMonitorAwareWindowTakesPhysicalPoints)
{
    const HWND window =
        CreateWindowEx(0, TEXT("STATIC"), TEXT(""), WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    const WindowDpi dpi = DpiOfWindow(window);
    EXPECT_EQ(dpi.space, dpi.physical);
    EXPECT_EQ(PhysicalClientPointParam(window, 151, 7), MAKELPARAM(151, 7));
    DestroyWindow(window);
    EXPECT_EQ(DpiOfWindow(nullptr), WindowDpi{});
}
