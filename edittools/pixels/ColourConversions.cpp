#include "edittools/pixels/ColourConversions.h"

#include <algorithm>
#include <cmath>

HueChroma RgbToHueChroma(int a, int b, int c)
{
    // The constants as the tools have always used them: c60 comes out slightly above 0.5, which is
    // what gives every gray a hue of 180.
    const double c60 = std::cos(1.04719755);
    const double s60 = std::sin(1.04719755);
    const double x = a - b * c60 - c * c60;
    const double y = (b - c) * s60;
    const int chroma = std::clamp(static_cast<int>(std::sqrt(x * x + y * y) + 0.5), 0, 255);
    double angle = 0;
    if (x > 0)
        angle = std::atan(y / x) + (y < 0 ? 6.2831853 : 0);
    else if (x < 0)
        angle = std::atan(y / x) + 3.14159265;
    else
        angle = y > 0 ? 1.570796325 : y < 0 ? 4.712388975 : 0;
    return {static_cast<int>(angle * 180 / 3.14159265 + 0.5), chroma};
}

Hsl RgbToHsl(int red, int green, int blue)
{
    const double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    const double mx = Max3(r, g, b), mn = Min3(r, g, b);
    const double d = mx - mn;
    const double l = (mx + mn) * 0.5;
    double h = 0, s = 0;
    if (d != 0) {
        s = l < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
        const double dr = ((mx - r) / 6 + d / 2) / d;
        const double dg = ((mx - g) / 6 + d / 2) / d;
        const double db = ((mx - b) / 6 + d / 2) / d;
        if (mx == r)
            h = db - dg;
        else if (mx == g)
            h = 1.0 / 3 + dr - db;
        else
            h = 2.0 / 3 + dg - dr;
        if (h < 0)
            h += 1;
        if (h > 1)
            h -= 1;
    }
    return {static_cast<int>(h * 255 + 0.5), static_cast<int>(s * 255 + 0.5), static_cast<int>(l * 255 + 0.5)};
}

int Min3(int a, int b, int c)
{
    return std::min({a, b, c});
}

double Min3(double a, double b, double c)
{
    return std::min({a, b, c});
}

double Max3(double a, double b, double c)
{
    return std::max({a, b, c});
}
