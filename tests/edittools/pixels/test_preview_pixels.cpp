#include "tests/support/gtest_native.h"

#include "edittools/pixels/ColourConversions.h"
#include "edittools/pixels/PreviewPixels.h"
#include "tests/edittools/PreviewFixture.h"

namespace {

struct Preview
{
    int channel;
    bool gray, highlights, shadows;
};

COLORREF Filtered(const Preview& preview, COLORREF colour)
{
    PreviewFixture capture(1, 1, colour);
    PreviewFixture::SetPreview(preview.channel, preview.gray, preview.highlights, preview.shadows);
    FilterPreviewPixel(0, 0);
    return GetPreviewPixel(0, 0);
}

} // namespace

TEST(PreviewPixels, EachFilterRewritesAPixelAsThePreviewShowsIt)
{
    const Preview red{kPreviewRed, false, false, false};
    const Preview redHigh{kPreviewRed, false, true, false};
    const Preview redBoth{kPreviewRed, false, true, true};
    const Preview green{kPreviewGreen, false, false, false};
    const Preview blueGray{kPreviewBlue, true, false, false};
    const Preview allGray{kPreviewAllChannels, true, false, false};
    const Preview allGrayBoth{kPreviewAllChannels, true, true, true};
    const Preview allBoth{kPreviewAllChannels, false, true, true};
    const Preview greenGrayBoth{kPreviewGreen, true, true, true};
    const struct
    {
        Preview preview;
        COLORREF in, out;
    } cases[] = {
        {red, RGB(120, 10, 20), RGB(120, 0, 0)},
        {green, RGB(120, 10, 20), RGB(0, 10, 0)},
        {redHigh, RGB(255, 10, 20), RGB(255, 255, 255)},
        {redHigh, RGB(0, 10, 20), RGB(0, 0, 0)},
        {redBoth, RGB(0, 10, 20), RGB(0, 255, 255)},
        {redHigh, RGB(120, 10, 20), RGB(120, 0, 0)},
        {blueGray, RGB(120, 10, 20), RGB(20, 20, 20)},
        {allGray, RGB(120, 10, 20), RGB(44, 44, 44)}, // 5.87 + 35.88 + 2.28 + 0.5
        {allGrayBoth, RGB(255, 255, 255), RGB(255, 0, 0)},
        {allGrayBoth, RGB(0, 0, 0), RGB(0, 0, 255)},
        {allGrayBoth, RGB(1, 0, 0), RGB(0, 0, 255)}, // luma 0.799 truncates to 0
        {allGrayBoth, RGB(255, 0, 0), RGB(255, 0, 0)}, // pure red of the photograph stays
        {allGrayBoth, RGB(0, 0, 255), RGB(0, 0, 255)},
        {allGrayBoth, RGB(100, 100, 100), RGB(100, 100, 100)},
        {greenGrayBoth, RGB(9, 255, 9), RGB(255, 0, 0)},
        {greenGrayBoth, RGB(9, 0, 9), RGB(0, 0, 255)},
        {allBoth, RGB(255, 255, 255), RGB(255, 255, 255)}, // alerts show nothing on the full picture
        {allBoth, RGB(0, 0, 0), RGB(0, 0, 0)},
    };
    int index = 0;
    for (const auto& c : cases) {
        const COLORREF once = Filtered(c.preview, c.in);
        EXPECT_EQ(once, c.out) << index;
        EXPECT_EQ(Filtered(c.preview, once), once) << "filtered twice, case " << index;
        ++index;
    }
}

TEST(PreviewPixels, ReadersGiveZeroWithoutACaptureAndTheFiltersLeaveNothingToWrite)
{
    EXPECT_EQ(GetPreviewPixel(3, 3), 0u);
    EXPECT_EQ(GetLevelsPixel(3, 3), 0u);
    PreviewFixture::SetPreview(kPreviewRed, true, true, true);
    FilterPreviewPixel(3, 3); // must not write through a null capture
    PreviewFixture::SetPreview(kPreviewAllChannels, false, false, false);
}

TEST(PreviewPixels, ThePixelAtYCountsFromTheTopOfABottomUpCapture)
{
    PreviewFixture capture(3, 2, RGB(0, 0, 0));
    capture.Set(2, 0, RGB(1, 2, 3));
    EXPECT_EQ(GetPreviewPixel(2, 0), RGB(1, 2, 3));
    EXPECT_EQ(GetPreviewPixel(2, 1), RGB(0, 0, 0));
}

TEST(PreviewPixels, NeedsPreviewFilterSamplesAFifthOfTheAreaAndNeverStalls)
{
    // Column 1 holds an unfiltered pixel; with right - left = 10 the samples fall on even columns only.
    PreviewFixture capture(11, 11, RGB(9, 0, 0));
    capture.Fill(1, 0, 1, 10, RGB(9, 9, 9));
    PreviewFixture::SetPreview(kPreviewRed, false, false, false);
    EXPECT_FALSE(NeedsPreviewFilter(0, 0, 10, 10));
    capture.Set(2, 4, RGB(9, 9, 9));
    EXPECT_TRUE(NeedsPreviewFilter(0, 0, 10, 10));

    const struct
    {
        int left, top, right, bottom;
        bool expected;
    } cases[] = {
        {5, 5, 5, 9, true}, // left >= right
        {0, 3, 10, 3, true}, // top >= bottom
        {3, 5, 6, 8, false}, // narrower than 5: every pixel sampled, and the sampling ends
        {1, 5, 3, 8, true}, // a 3-wide area still reaches column 1
        {3, 0, 10, 3, false}, // lower than 5 likewise
    };
    for (const auto& c : cases)
        EXPECT_EQ(NeedsPreviewFilter(c.left, c.top, c.right, c.bottom), c.expected)
            << c.left << "," << c.top << "," << c.right << "," << c.bottom;

    PreviewFixture::SetPreview(kPreviewAllChannels, false, true, true);
    EXPECT_FALSE(NeedsPreviewFilter(0, 0, 10, 10)); // alerts without gray change nothing on all channels
}

TEST(PreviewPixels, ALookFilteredDependsOnTheChannelAndGray)
{
    const struct
    {
        Preview preview;
        COLORREF sample;
        bool filtered;
    } cases[] = {
        {{kPreviewRed, false, false, false}, RGB(80, 0, 0), true},
        {{kPreviewRed, false, false, false}, RGB(255, 255, 255), true},
        {{kPreviewRed, false, false, false}, RGB(0, 255, 255), true},
        {{kPreviewRed, false, false, false}, RGB(80, 1, 0), false},
        {{kPreviewGreen, false, false, false}, RGB(255, 0, 255), true},
        {{kPreviewGreen, false, false, false}, RGB(0, 80, 1), false},
        {{kPreviewBlue, false, false, false}, RGB(255, 255, 0), true},
        {{kPreviewBlue, false, false, false}, RGB(0, 0, 80), true},
        {{kPreviewAllChannels, true, false, false}, RGB(7, 7, 7), true},
        {{kPreviewAllChannels, true, false, false}, RGB(255, 0, 0), true},
        {{kPreviewAllChannels, true, false, false}, RGB(0, 0, 255), true},
        {{kPreviewRed, true, false, false}, RGB(80, 0, 0), false},
    };
    int index = 0;
    for (const auto& c : cases) {
        PreviewFixture capture(2, 2, c.sample);
        PreviewFixture::SetPreview(c.preview.channel, c.preview.gray, c.preview.highlights, c.preview.shadows);
        EXPECT_EQ(NeedsPreviewFilter(0, 0, 1, 1), !c.filtered) << index++;
    }
}

TEST(PreviewPixels, ImageBoundsTrimTheSurroundAndKeepAnAllSurroundArea)
{
    PreviewFixture capture(40, 30, RGB(64, 64, 64));
    struct Bounds
    {
        int left, top, right, bottom;
        bool operator==(const Bounds&) const = default;
    };
    Bounds bounds{0, 0, 39, 29};
    FindPreviewImageBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
    EXPECT_TRUE((bounds == Bounds{0, 0, 39, 29}));

    capture.Fill(5, 4, 33, 25, RGB(64, 64, 65));
    FindPreviewImageBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
    EXPECT_TRUE((bounds == Bounds{5, 4, 33, 25}))
        << bounds.left << "," << bounds.top << "," << bounds.right << "," << bounds.bottom;
}

TEST(ColourConversions, HueAndChromaOfThePrimariesAndGrays)
{
    const struct
    {
        int r, g, b, hue, chroma;
    } cases[] = {
        {255, 0, 0, 0, 255},   {0, 255, 0, 120, 255},   {0, 0, 255, 240, 255}, {255, 255, 0, 60, 255},
        {255, 0, 1, 360, 255}, {255, 255, 255, 180, 0}, {1, 1, 1, 180, 0},     {0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const HueChroma result = RgbToHueChroma(c.r, c.g, c.b);
        EXPECT_EQ(result.hue, c.hue) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(result.chroma, c.chroma) << c.r << "," << c.g << "," << c.b;
    }
}

TEST(ColourConversions, HslOfRedAndGray)
{
    const struct
    {
        int r, g, b;
        Hsl hsl;
    } cases[] = {
        {255, 0, 0, {0, 255, 128}}, {128, 128, 128, {0, 0, 128}}, {0, 0, 255, {170, 255, 128}},
        {0, 0, 0, {0, 0, 0}},       {255, 255, 255, {0, 0, 255}},
    };
    for (const auto& c : cases) {
        const Hsl hsl = RgbToHsl(c.r, c.g, c.b);
        EXPECT_EQ(hsl.hue, c.hsl.hue) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(hsl.saturation, c.hsl.saturation) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(hsl.lightness, c.hsl.lightness) << c.r << "," << c.g << "," << c.b;
    }
    EXPECT_EQ(Min3(3, -1, 2), -1);
    EXPECT_DOUBLE_EQ(Min3(0.3, 0.1, 0.2), 0.1);
    EXPECT_DOUBLE_EQ(Max3(0.3, 0.1, 0.2), 0.3);
}
