#include "hostsim/ClipFigures.h"

#include "hostsim/Host.h"
#include "hostsim/ImageView.h"

#include <cstdio>
#include <functional>

namespace sim {

namespace {

struct Clipping
{
    double lum0 = 0, lum255 = 0, black = 0, white = 0;
};

Clipping Measure(const Adjustments& adjustments)
{
    const Host& host = Host::Get();
    const RgbImage picture =
        RenderPicture(host.picture, adjustments, ImageView::kPictureWidth, ImageView::kPictureHeight);
    unsigned lum0 = 0, lum255 = 0, black = 0, white = 0;
    for (size_t i = 0; i + 2 < picture.rgb.size(); i += 3) {
        const int r = picture.rgb[i], g = picture.rgb[i + 1], b = picture.rgb[i + 2];
        const int lum = int(g * 0.587 + r * 0.299 + b * 0.114 + 0.5);
        lum0 += lum == 0;
        lum255 += lum == 255;
        black += r == 0 && g == 0 && b == 0;
        white += r == 255 && g == 255 && b == 255;
    }
    const double area = double(picture.width) * picture.height;
    return {lum0 * 100.0 / area, lum255 * 100.0 / area, black * 100.0 / area, white * 100.0 / area};
}

std::string Figure(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

std::string Series(int from, int to, const std::function<std::string(int)>& figure)
{
    std::string out;
    for (int v = from; v <= to; ++v)
        out += (v > from ? "," : "") + figure(v);
    return out;
}

} // namespace

std::string ClipFigures(const std::string& series)
{
    const Adjustments now = Host::Get().adjustments;
    if (series == "now") {
        const Clipping c = Measure(now);
        return Figure(c.lum0) + "," + Figure(c.lum255) + "," + Figure(c.black) + "," + Figure(c.white);
    }
    if (series == "white")
        return Series(0, 255, [&](int v) {
            if (v < now.inBlack + 2)
                return std::string("-");
            Adjustments a = now;
            a.inWhite = v;
            return Figure(Measure(a).lum255);
        });
    if (series == "black")
        return Series(0, 255, [&](int v) {
            if (v > now.inWhite - 2)
                return std::string("-");
            Adjustments a = now;
            a.inBlack = v;
            return Figure(Measure(a).lum0);
        });
    if (series == "brightness")
        return Series(-12, 12, [&](int v) {
            Adjustments a = now;
            a.brightness = v;
            return Figure(Measure(a).black);
        });
    return {};
}

} // namespace sim
