#include "tests/support/gtest_native.h"

#include "edittools/placement/BlockPlacement.h"

TEST(BlockPlacement, TheFirstFreeSideOnTheScreenElseTheNearestFreePlaceElseNothing)
{
    const RECT screen{0, 0, 1920, 1200};
    const struct
    {
        SIZE block;
        RECT window;
        std::vector<RECT> keepClear;
        bool placed;
        POINT expected;
    } cases[] = {
        // Right of the edit window, level with its top.
        {{640, 380}, {0, 0, 1100, 800}, {{10, 10, 650, 490}, {790, 0, 1080, 760}}, true, {1104, 0}},
        // A window at the right edge: right would be pushed back over its view, so below it.
        {{640, 380}, {820, 0, 1920, 800}, {{830, 10, 1470, 490}, {1610, 0, 1900, 760}}, true, {820, 804}},
        // No side is free: the free place nearest the window's top-right corner, on the search grid.
        {{400, 150}, {0, 0, 1920, 1200}, {{0, 0, 1920, 1000}, {0, 1000, 300, 1200}}, true, {1520, 1000}},
        // Nothing is free, or the block is larger than the screen.
        {{400, 150}, {0, 0, 1920, 1200}, {{0, 0, 1920, 1200}}, false, {}},
        {{2000, 150}, {0, 0, 100, 100}, {}, false, {}},
    };
    int index = 0;
    for (const auto& c : cases) {
        const std::optional<POINT> place = PlaceBlockBeside(c.block, c.window, c.keepClear, screen);
        ASSERT_EQ(place.has_value(), c.placed) << index;
        if (place) {
            EXPECT_EQ(place->x, c.expected.x) << index;
            EXPECT_EQ(place->y, c.expected.y) << index;
        }
        ++index;
    }
}
