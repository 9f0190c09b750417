#include "tests/postprocess/PixelCompare.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
std::vector<unsigned short> Channels(const Magick::Image& image)
{
    std::vector<unsigned short> values(image.columns() * image.rows() * 4);
    const_cast<Magick::Image&>(image).write(0, 0, image.columns(), image.rows(), "RGBA", MagickCore::ShortPixel,
                                            values.data());
    return values;
}
} // namespace

PixelDifference ComparePixels(const Magick::Image& a, const Magick::Image& b)
{
    const std::vector<unsigned short> first = Channels(a), second = Channels(b);
    PixelDifference difference;
    for (size_t i = 0; i < first.size(); i += 4) {
        int largest = 0;
        for (size_t c = 0; c < 4; ++c)
            largest = std::max(largest, std::abs(static_cast<int>(first[i + c]) - static_cast<int>(second[i + c])));
        if (largest) {
            ++difference.differingPixels;
            difference.largestChannelDifference = std::max(difference.largestChannelDifference, largest);
        }
    }
    return difference;
}

double PeakSignalToNoiseRatio(const Magick::Image& a, const Magick::Image& b)
{
    const std::vector<unsigned short> first = Channels(a), second = Channels(b);
    double squares = 0;
    for (size_t i = 0; i < first.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            const double d = static_cast<double>(first[i + c]) - static_cast<double>(second[i + c]);
            squares += d * d;
        }
    }
    const double meanSquare = squares / (static_cast<double>(first.size()) / 4 * 3);
    return 10.0 * std::log10(65535.0 * 65535.0 / meanSquare);
}

int PixelColor(const Magick::Image& image, int x, int y)
{
    unsigned char rgb[3];
    const_cast<Magick::Image&>(image).write(x, y, 1, 1, "RGB", MagickCore::CharPixel, rgb);
    return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
}
