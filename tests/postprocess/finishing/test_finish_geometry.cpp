#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishGeometry.h"

TEST(FinishGeometry, NearestAddsAHalfAndTruncatesTowardZero)
{
    const struct
    {
        double x;
        int expected;
    } cases[] = {
        {2.5, 3}, {2.49, 2}, {-2.5, -2}, {-2.7, -2}, {-0.4, 0}, {0.0, 0}, {1249.5, 1250},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Nearest(c.x), c.expected) << c.x;
}

TEST(FinishGeometry, SizeScaleIsAQuarterOfTheDiagonal)
{
    const struct
    {
        int columns, rows, s;
    } cases[] = {
        {4000, 3000, 1250},
        {800, 600, 250},
        {6000, 4000, 1803},
        {1, 1, 0},
        {3, 4, 1},
        {7211, 0, 1803},
        // Squares beyond 32 bits: the library allows sides of 64 K pixels.
        {46341, 0, 11585},
        {60000, 45000, 18750},
        {65535, 65535, 23170},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SizeScale(c.columns, c.rows), c.s) << c.columns << "x" << c.rows;
        EXPECT_NEAR(Diagonal(c.columns, c.rows), 4 * c.s, 2) << c.columns << "x" << c.rows;
    }
}

TEST(FinishGeometry, PerMilleOfTheScaleRoundsToTheNearestPixel)
{
    const struct
    {
        int s, perMille, pixels;
    } cases[] = {
        {1250, 10, 13},
        {1250, 60, 75},
        {1250, 500, 626},
        {1250, 999, 1250},
        {1250, 0, 0},
        {250, 10, 3},
        {250, 30, 8},
        {250, 2, 1},
        {250, 1, 0},
        {1803, 130, 235},
        // Products beyond 32 bits.
        {23170, 2997, 69510},
        {2000000000, 999, 2000000000},
        {3000000, 999, 3000000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PerMilleToPixels(c.s, c.perMille), c.pixels) << c.s << " " << c.perMille;
}

TEST(FinishGeometry, ShadowOffsetsOfTheEightDirections)
{
    const struct
    {
        int angleIndex, distance;
        PixelOffset expected;
    } cases[] = {
        {0, 10, {10, 0}}, {1, 10, {7, -6}}, {2, 10, {0, -9}},   {3, 10, {-6, -6}},
        {4, 10, {-9, 0}}, {5, 10, {-6, 7}}, {6, 10, {0, 10}},   {7, 10, {7, 7}},
        {7, 1, {1, 1}},   {2, 1, {0, 0}},   {0, 361, {361, 0}}, {5, 361, {-254, 255}},
    };
    for (const auto& c : cases) {
        const PixelOffset offset = ShadowOffset(c.angleIndex, c.distance);
        EXPECT_EQ(offset, c.expected) << "angle " << c.angleIndex << " distance " << c.distance << " gave " << offset.x
                                      << "," << offset.y;
    }
}

TEST(FinishGeometry, FrameWidthIsTheSumConvertedOnceAndAtLeastBothBevels)
{
    EXPECT_EQ(ComputeFrameWidths(1250, 10, 60, 60), (FrameWidths{75, 75, 163}));
    // Converted one by one the bevels round up past the converted sum: the frame grows to hold them.
    EXPECT_EQ(ComputeFrameWidths(250, 0, 2, 2), (FrameWidths{1, 1, 2}));
    EXPECT_EQ(ComputeFrameWidths(250, 0, 0, 0), (FrameWidths{0, 0, 0}));
}

TEST(FinishGeometry, NinePlacesGiveMarginsTowardTheEdgesTheyFace)
{
    const int t = 63;
    const struct
    {
        int position;
        Placement expected;
    } cases[] = {
        {0, {t, t, 0, -t, 3}},  {1, {t, 0, 0, 0, 6}},  {2, {t, t, 0, 0, 9}},
        {3, {0, t, 0, 0, 8}},   {4, {t, t, -t, 0, 7}}, {5, {t, 0, -t, 0, 4}},
        {6, {t, t, -t, -t, 1}}, {7, {0, t, 0, -t, 2}}, {8, {0, 0, 0, 0, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlacementFor(c.position, t), c.expected) << "place " << c.position;
}

TEST(FinishGeometry, OrientationsTurnClockwise)
{
    EXPECT_EQ(OrientationDegrees(0), 0.0);
    EXPECT_EQ(OrientationDegrees(1), 270.0);
    EXPECT_EQ(OrientationDegrees(2), 180.0);
    EXPECT_EQ(OrientationDegrees(3), 90.0);
}

TEST(FinishGeometry, EightDatePatterns)
{
    const struct
    {
        int format;
        const char16_t* expected;
    } cases[] = {
        {0, u"31/12/2011"}, {1, u"31-12-2011"}, {2, u"31/12/11"}, {3, u"31-12-11"},
        {4, u"12/31/2011"}, {5, u"12-31-2011"}, {6, u"12/31/11"}, {7, u"12-31-11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateText("2011:12:31 10:00:00", c.format, false), c.expected) << "format " << c.format;
}

TEST(FinishGeometry, ShortOrMissingDateReadsNoDateAvailable)
{
    const struct
    {
        const char* exif;
        bool french;
        const char16_t* expected;
    } cases[] = {
        {"", false, u"No date available"},
        {"2011:12:3", false, u"No date available"},
        {"", true, u"Pas de date"},
        {"2011:12:31", false, u"31/12/2011"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateText(c.exif, 0, c.french), c.expected) << '"' << c.exif << '"';
}

TEST(FinishGeometry, WatermarkDiagonalBecomesTenthsOfThePhotoDiagonal)
{
    // s = 1250 (a 4000 x 3000 photo): one tenth gives a 500-pixel diagonal.
    EXPECT_EQ(WatermarkTargetSize(300, 400, 1, 1250), (PixelSize{300, 400}));
    EXPECT_EQ(WatermarkTargetSize(600, 800, 1, 1250), (PixelSize{300, 400}));
    EXPECT_EQ(WatermarkTargetSize(30, 40, 10, 1250), (PixelSize{3000, 4000}));
    EXPECT_EQ(WatermarkTargetSize(200, 100, 2, 250), (PixelSize{179, 89}));
    EXPECT_EQ(WatermarkTargetSize(300, 400, 10, 100000000), (PixelSize{240000000, 320000000}));
}

TEST(FinishGeometry, TextScaleIsOneAtADiagonalOfAbout853Pixels)
{
    EXPECT_NEAR(TextScaleFactor(682, 512), 1.0, 0.001);
    EXPECT_NEAR(TextScaleFactor(6000, 4000), 8.4, 0.01);
    EXPECT_NEAR(TextScaleFactor(60000, 40000), 84.0, 0.05);
}
