#include "tests/support/gtest_native.h"

#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishSteps.h"
#include "postprocess/finishing/ImageFile.h"
#include "tests/postprocess/PixelCompare.h"
#include "tests/postprocess/TestApplication.h"
#include "tests/postprocess/TestImages.h"

#include <climits>
#include <vector>

namespace {

Magick::Image Plain(int columns, int rows, const char* color)
{
    Magick::Image image = MakePhoto(columns, rows);
    image.backgroundColor(Magick::Color(color));
    image.erase();
    return image;
}

struct Box
{
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};

// The bounding box of the pixels whose colour is not background.
Box PixelsUnlike(const Magick::Image& image, int background)
{
    const int columns = static_cast<int>(image.columns()), rows = static_cast<int>(image.rows());
    std::vector<unsigned char> rgb(static_cast<size_t>(columns) * rows * 3);
    const_cast<Magick::Image&>(image).write(0, 0, columns, rows, "RGB", MagickCore::CharPixel, rgb.data());
    Box box;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) {
            const unsigned char* p = &rgb[(static_cast<size_t>(y) * columns + x) * 3];
            if ((p[0] | (p[1] << 8) | (p[2] << 16)) != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    return box;
}

PostParams WithResize(int unit, int keepRatio, int width, int height)
{
    PostParams p = PostParams::Defaults();
    p.ResizeUnit = unit;
    p.ResizeKeepRatio = keepRatio;
    p.ResizeWidth = width;
    p.ResizeHeight = height;
    return p;
}

} // namespace

TEST(FinishSteps, ResizeGeometryInPixelsAndPercent)
{
    const struct
    {
        int unit, keepRatio, width, height;
        size_t columns, rows;
    } cases[] = {
        {0, 1, 80, 0, 80, 60}, // the height follows from the width
        {0, 1, 0, 60, 80, 60}, // the width follows from the height
        {0, 1, 80, 80, 80, 60}, // keep ratio: the given width wins
        {0, 0, 80, 80, 80, 60}, // the largest size that fits in the box
        {0, 0, 300, 100, 133, 100}, {0, 0, 0, 150, 200, 150}, // a 0 dimension is left free
        {0, 0, 800, 0, 800, 600}, // enlarges too
        {1, 1, 50, 0, 200, 150},    {1, 1, 0, 25, 100, 75},   {1, 0, 50, 10, 40, 30}, {1, 0, 100, 100, 400, 300},
    };
    for (const auto& c : cases) {
        Magick::Image image = MakePhoto(400, 300);
        ApplyResize(image, WithResize(c.unit, c.keepRatio, c.width, c.height));
        EXPECT_EQ(image.columns(), c.columns) << c.unit << " " << c.keepRatio << " " << c.width << "x" << c.height;
        EXPECT_EQ(image.rows(), c.rows) << c.unit << " " << c.keepRatio << " " << c.width << "x" << c.height;
    }
}

TEST(FinishSteps, WatermarkLandsAtEachOfTheNinePlaces)
{
    TempFolder folder;
    Magick::Image mark = Plain(20, 20, "#FF0000");
    const Magick::Blob png = EncodeImage(mark, "PNG");
    WriteFileBytes(folder.File(u"mark.png"), std::string(static_cast<const char*>(png.data()), png.length()));
    PostParams p = PostParams::Defaults();
    PostParams::SetText(p.WatermarkFilename, folder.File(u"mark.png"));
    p.WatermarkSize = 0;
    p.WatermarkShift = 80; // 10 pixels at s = 125

    const int s = SizeScale(400, 300);
    ASSERT_EQ(PerMilleToPixels(s, p.WatermarkShift), 10);
    const struct
    {
        int position;
        int left, top;
    } cases[] = {
        {0, 370, 10}, {1, 370, 140}, {2, 370, 270}, {3, 190, 270}, {4, 10, 270},
        {5, 10, 140}, {6, 10, 10},   {7, 190, 10},  {8, 190, 140},
    };
    for (const auto& c : cases) {
        Magick::Image photo = Plain(400, 300, "white");
        p.WatermarkPosition = c.position;
        ApplyWatermark(photo, p, s, false);
        const Box box = PixelsUnlike(photo, 0xFFFFFF);
        EXPECT_EQ(box.left, c.left) << "place " << c.position;
        EXPECT_EQ(box.top, c.top) << "place " << c.position;
        EXPECT_EQ(box.right - box.left, 19) << "place " << c.position;
        EXPECT_EQ(box.bottom - box.top, 19) << "place " << c.position;
    }
}

TEST(FinishSteps, DateKeepsItsShiftFromTheEdgesItFaces)
{
    const struct
    {
        int position;
        int right, bottom;
    } cases[] = {
        {2, 13, 13}, // south-east: 13 pixels from the right and bottom edges at s = 250
        {8, -1, -1}, // centre: no margin, centred
    };
    for (const auto& c : cases) {
        Magick::Image photo = Plain(800, 600, "white");
        const std::string exif = ExifWithCaptureDate("2011:12:31 10:00:00");
        photo.profile("EXIF", Magick::Blob(exif.data(), exif.size()));
        PostParams p = PostParams::Defaults();
        p.DatePosition = c.position;
        p.DateColor = 0x000000;
        ApplyDateStamp(photo, p, SizeScale(800, 600), false);
        const Box box = PixelsUnlike(photo, 0xFFFFFF);
        ASSERT_GE(box.right, 0) << "nothing drawn";
        if (c.right >= 0) {
            EXPECT_EQ(800 - 1 - box.right, c.right);
            EXPECT_EQ(600 - 1 - box.bottom, c.bottom);
        } else {
            EXPECT_NEAR(box.left, 800 - 1 - box.right, 1);
            EXPECT_NEAR(box.top, 600 - 1 - box.bottom, 1);
        }
    }
}

TEST(FinishSteps, ColoursComeOutInTheirOrder)
{
    const struct
    {
        const char* step;
        int color;
        int x, y;
    } cases[] = {
        {"border", 0x0000FF, 0, 0},     {"border", 0xFF0000, 0, 0}, {"canvas", 0x00FF00, 1, 1},
        {"canvas", 0x123456, 1, 1},     {"frame", 0x0000FF, 1, 1},  {"shadow", 0x0000FF, 100, 115},
        {"shadow", 0xFF8000, 100, 115},
    };
    for (const auto& c : cases) {
        Magick::Image photo = Plain(200, 100, "white");
        PostParams p = PostParams::Defaults();
        const int s = SizeScale(200, 100);
        const std::string step = c.step;
        if (step == "border") {
            p.BorderColor = c.color;
            ApplyBorder(photo, p, s);
        } else if (step == "canvas") {
            p.CanevasColor = c.color;
            ApplyCanvas(photo, p, s);
        } else if (step == "frame") {
            p.FrameColor = c.color;
            p.FrameInnerSize = p.FrameOuterSize = 0;
            p.FrameSize = 100;
            ApplyFrame(photo, p, s);
        } else {
            p.ShadowColor = c.color;
            p.CanevasColor = 0xFFFFFF;
            p.ShadowBlur = 0;
            p.ShadowRelative = 0;
            p.ShadowDistance = 30;
            p.ShadowAngle = 6; // straight down
            ApplyShadow(photo, p, "PNG");
        }
        EXPECT_EQ(PixelColor(photo, c.x, c.y), c.color) << c.step << " " << std::hex << c.color;
    }
}

TEST(FinishSteps, ShadowWithoutDistanceOrFullyTransparentChangesNothing)
{
    const struct
    {
        int distance, transparency;
    } cases[] = {{0, 0}, {50, 10}};
    for (const auto& c : cases) {
        Magick::Image photo = MakePhoto(120, 80);
        const Magick::Image before = photo;
        PostParams p = PostParams::Defaults();
        p.ShadowDistance = c.distance;
        p.ShadowTransparency = c.transparency;
        ApplyShadow(photo, p, "JPEG");
        ASSERT_EQ(photo.columns(), 120u);
        EXPECT_EQ(ComparePixels(photo, before).differingPixels, 0u);
    }
}

TEST(FinishSteps, ShadowGrowsTheImageTowardItsDirection)
{
    // Every direction at distance 10 and no blur: the merged image holds the image and its offset shadow.
    for (int angle = 0; angle < 8; ++angle) {
        Magick::Image photo = Plain(100, 60, "white");
        PostParams p = PostParams::Defaults();
        p.ShadowBlur = 0;
        p.ShadowRelative = 0;
        p.ShadowDistance = 10;
        p.ShadowAngle = angle;
        ApplyShadow(photo, p, "PNG");
        const PixelOffset offset = ShadowOffset(angle, 10);
        EXPECT_EQ(photo.columns(), 100u + std::abs(offset.x)) << "angle " << angle;
        EXPECT_EQ(photo.rows(), 60u + std::abs(offset.y)) << "angle " << angle;
    }
}

TEST(FinishSteps, FrameAndBorderGrowTheImage)
{
    Magick::Image photo = MakePhoto(4000, 30);
    PostParams p = PostParams::Defaults();
    const int s = 1250;
    ApplyFrame(photo, p, s);
    EXPECT_EQ(photo.columns(), 4000u + 326);
    EXPECT_EQ(photo.rows(), 30u + 326);
    // At s = 250: a thickness whose pixels round to 0 still draws one pixel; 0 draws none.
    const struct
    {
        int thickness;
        size_t grows;
    } borders[] = {{0, 0}, {1, 2}, {10, 6}, {999, 500}};
    for (const auto& b : borders) {
        Magick::Image thumbnail = MakePhoto(50, 40);
        p.BorderThickness = b.thickness;
        ApplyBorder(thumbnail, p, 250);
        EXPECT_EQ(thumbnail.columns(), 50u + b.grows) << b.thickness;
        EXPECT_EQ(thumbnail.rows(), 40u + b.grows) << b.thickness;
    }
}
