#include "hostsim/Picture.h"

#include "hostsim/Scenario.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sim {

namespace {

constexpr int kReferenceWidth = 600;
constexpr int kReferenceHeight = 400;

struct Rgb
{
    int r, g, b;
};

// Layout in reference coordinates: ramp on top, colour ramps in the third quarter, and along the
// bottom the dark strip, five pure squares and the highlight strip.
Rgb BaseAt(const PictureBase& base, int x, int y)
{
    auto ramp = [&] { return base.rampLo + (base.rampHi - base.rampLo) * x / (kReferenceWidth - 1); };
    if (y >= 300 && x < 100)
        return {base.dark, base.dark, base.dark};
    if (y >= 300 && x >= 500)
        return {base.bright, base.bright, base.bright};
    if (base.patches && y >= 200 && y < 300) {
        int v = 255 * x / (kReferenceWidth - 1);
        int band = std::min(2, (y - 200) / 34);
        return {band == 0 ? v : 0, band == 1 ? v : 0, band == 2 ? v : 0};
    }
    if (base.patches && y >= 300) {
        static constexpr Rgb squares[5] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}, {0, 0, 0}};
        return squares[std::clamp((x - 100) / 80, 0, 4)];
    }
    int v = ramp();
    return {v, v, v};
}

int Clamp(int v)
{
    return std::clamp(v, 0, 255);
}

Rgb ApplyStyle(const Adjustments& a, Rgb c)
{
    switch (a.style) {
    case 0: return c;
    case 1: return {c.r + 6, c.g, c.b};
    case 2: return {c.r, c.g + 6, c.b + 6};
    case 3: return {128 + (c.r - 128) * 7 / 8, 128 + (c.g - 128) * 7 / 8, 128 + (c.b - 128) * 7 / 8};
    case 4: return {128 + (c.r - 128) * 15 / 16, 128 + (c.g - 128) * 15 / 16, 128 + (c.b - 128) * 15 / 16};
    case 5: {
        int luma = (299 * c.r + 587 * c.g + 114 * c.b) / 1000;
        return {luma, luma, luma};
    }
    default: return {c.r + a.styleTint[0], c.g + a.styleTint[1], c.b + a.styleTint[2]};
    }
}

int Levels(const Adjustments& a, int v)
{
    int in = (v - a.inBlack) * 255 / std::max(1, a.inWhite - a.inBlack);
    return a.outBlack + in * (a.outWhite - a.outBlack) / 255;
}

} // namespace

PictureBase PictureBase::FromScenario(const Scenario& scenario)
{
    PictureBase base;
    base.rampLo = int(scenario.GetInt("image.ramp_lo", base.rampLo));
    base.rampHi = int(scenario.GetInt("image.ramp_hi", base.rampHi));
    base.dark = int(scenario.GetInt("image.dark", base.dark));
    base.bright = int(scenario.GetInt("image.bright", base.bright));
    base.patches = scenario.GetFlag("image.patches", base.patches);
    return base;
}

RgbImage RenderPicture(const PictureBase& base, const Adjustments& a, int width, int height)
{
    RgbImage image{width, height, std::vector<uint8_t>(size_t(std::max(0, width * height * 3)))};
    std::array<int, 3> cast{};
    for (int channel = 0; channel < 3; ++channel) {
        double angle = (a.hue - 120.0 * channel) * std::numbers::pi / 180.0;
        cast[size_t(channel)] = int(std::lround(a.strength / 8.0 * std::cos(angle)));
    }
    uint8_t* out = image.rgb.data();
    for (int y = 0; y < height; ++y) {
        int refY = y * kReferenceHeight / std::max(1, height);
        for (int x = 0; x < width; ++x) {
            Rgb c = BaseAt(base, x * kReferenceWidth / std::max(1, width), refY);
            int step = 10 * a.brightness;
            c = ApplyStyle(a, {Clamp(c.r + step), Clamp(c.g + step), Clamp(c.b + step)});
            int v[3] = {Clamp(Levels(a, c.r + cast[0])), Clamp(Levels(a, c.g + cast[1])),
                        Clamp(Levels(a, c.b + cast[2]))};
            bool over = v[0] >= 255 || v[1] >= 255 || v[2] >= 255;
            bool under = v[0] <= 0 || v[1] <= 0 || v[2] <= 0;
            if (a.alertOver && over) {
                v[0] = 255, v[1] = 0, v[2] = 255;
            } else if (a.alertUnder && under) {
                v[0] = 0, v[1] = 255, v[2] = 255;
            }
            *out++ = uint8_t(v[0]);
            *out++ = uint8_t(v[1]);
            *out++ = uint8_t(v[2]);
        }
    }
    return image;
}

uint32_t Crc32(const std::vector<uint8_t>& bytes)
{
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

} // namespace sim
