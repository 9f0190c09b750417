#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sim {

class Scenario;

// The synthetic source picture. Values may lie outside 0..255 before the pipeline clamps them, so a
// negative dark strip stays black for some brightness steps and not for others.
struct PictureBase
{
    int rampLo = 0;
    int rampHi = 255;
    int dark = -25;
    int bright = 250;
    bool patches = true;

    // Pure black exists at brightness p exactly when the darkest base value (ramp_lo, dark, and 0 with
    // the colour patches) plus 10 p is at most 0.
    static PictureBase FromScenario(const Scenario& scenario);
};

// The host-side adjustment state of one image.
struct Adjustments
{
    int brightness = 0; // trackbar 2500, -12..12
    int style = 0; // index into the style list; 0..5 are the built-ins
    std::array<int, 3> styleTint{}; // loaded styles: added per channel
    int hue = 0; // colour cast, degrees 0..360
    int strength = 0; // colour cast, 0..255
    int inBlack = 0, inWhite = 255, outBlack = 0, outWhite = 255;
    bool alertOver = false, alertUnder = false;

    bool operator==(const Adjustments&) const = default;
};

struct RgbImage
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb; // width * height * 3, rows top to bottom
};

// Renders the picture at any size (the layout scales from 600 x 400); byte for byte reproducible.
RgbImage RenderPicture(const PictureBase& base, const Adjustments& adjustments, int width, int height);

uint32_t Crc32(const std::vector<uint8_t>& bytes);

} // namespace sim
