#include "tests/support/gtest_native.h"

#include "hostsim/Picture.h"

#include <algorithm>

namespace {

bool HasPureBlack(const sim::RgbImage& image)
{
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3)
        if (image.rgb[i] == 0 && image.rgb[i + 1] == 0 && image.rgb[i + 2] == 0)
            return true;
    return false;
}

struct BlackCase
{
    sim::PictureBase base;
    int lastBlackPosition; // black for p <= this, none above; -13 = never, 12 = always
};

sim::PictureBase Base(int rampLo, int dark, bool patches)
{
    sim::PictureBase base;
    base.rampLo = rampLo;
    base.dark = dark;
    base.patches = patches;
    return base;
}

TEST(Picture, PureBlackExistsExactlyWhileDarkestPlusTenStepsIsAtMostZero)
{
    const BlackCase cases[] = {
        {Base(0, -25, true), 2}, // the default picture
        {Base(130, 130, false), -13}, // never black
        {Base(0, -200, true), 12}, // always black
        {Base(40, 60, false), -4},
    };
    for (const BlackCase& c : cases)
        for (int p = -12; p <= 12; ++p) {
            sim::Adjustments a;
            a.brightness = p;
            EXPECT_EQ(HasPureBlack(sim::RenderPicture(c.base, a, 600, 400)), p <= c.lastBlackPosition)
                << "dark " << c.base.dark << " ramp_lo " << c.base.rampLo << " at p " << p;
        }
}

TEST(Picture, EveryHostAdjustmentChangesThePicture)
{
    sim::PictureBase base;
    const sim::Adjustments plain;
    const uint32_t plainCrc = sim::Crc32(sim::RenderPicture(base, plain, 600, 400).rgb);
    auto changed = [&](auto tweak) {
        sim::Adjustments a;
        tweak(a);
        return sim::Crc32(sim::RenderPicture(base, a, 600, 400).rgb) != plainCrc;
    };
    EXPECT_TRUE(changed([](sim::Adjustments& a) { a.brightness = 1; }));
    EXPECT_TRUE(changed([](sim::Adjustments& a) { a.brightness = -1; }));
    for (int style = 1; style <= 5; ++style)
        EXPECT_TRUE(changed([style](sim::Adjustments& a) { a.style = style; })) << style;
    EXPECT_TRUE(changed([](sim::Adjustments& a) { a.inBlack = 1; }));
    EXPECT_TRUE(changed([](sim::Adjustments& a) { a.inWhite = 254; }));
    EXPECT_TRUE(changed([](sim::Adjustments& a) { a.outBlack = 1; }));
    EXPECT_TRUE(changed([](sim::Adjustments& a) { a.outWhite = 254; }));
    EXPECT_TRUE(changed([](sim::Adjustments& a) { a.strength = 255; }));
    EXPECT_TRUE(changed([](sim::Adjustments& a) { a.alertOver = true; }));
    EXPECT_TRUE(changed([](sim::Adjustments& a) { a.alertUnder = true; }));
}

TEST(Picture, RendersTheSameBytesTwice)
{
    sim::PictureBase base;
    sim::Adjustments a;
    a.hue = 60;
    a.strength = 200;
    EXPECT_EQ(sim::RenderPicture(base, a, 123, 77).rgb, sim::RenderPicture(base, a, 123, 77).rgb);
}

} // namespace
