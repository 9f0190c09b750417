#pragma once
#include "postprocess/finishing/MagickHeaders.h"

#include <cstddef>

struct PixelDifference
{
    size_t differingPixels = 0;
    int largestChannelDifference = 0; // in 16-bit units
};

// Both images must have the same size.
PixelDifference ComparePixels(const Magick::Image& a, const Magick::Image& b);

// Peak signal-to-noise ratio of the colour channels, in dB (infinite for equal images); same size.
double PeakSignalToNoiseRatio(const Magick::Image& a, const Magick::Image& b);

// The 8-bit colour of one pixel as a Windows colour value (red in the low byte).
int PixelColor(const Magick::Image& image, int x, int y);
