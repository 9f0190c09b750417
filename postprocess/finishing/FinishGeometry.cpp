#include "postprocess/finishing/FinishGeometry.h"

#include <cmath>
#include <cstdint>
#include <numbers>

int Nearest(double x)
{
    return static_cast<int>(x + 0.5);
}

namespace {

// In 64 bits: the squares of the sides of a large image do not fit in an int.
double DiagonalLength(int columns, int rows)
{
    const int64_t squares = int64_t{columns} * columns + int64_t{rows} * rows;
    return std::sqrt(static_cast<double>(squares));
}

} // namespace

int Diagonal(int columns, int rows)
{
    return Nearest(DiagonalLength(columns, rows));
}

int SizeScale(int columns, int rows)
{
    return Nearest(DiagonalLength(columns, rows) * 0.25);
}

int PerMilleToPixels(int s, int perMille)
{
    return Nearest(static_cast<double>(int64_t{s} * perMille) / 999.0);
}

PixelOffset ShadowOffset(int angleIndex, int distance)
{
    static constexpr int kDegrees[] = {0, 45, 90, 135, 180, -135, -90, -45};
    const double radians = -(kDegrees[angleIndex] * std::numbers::pi / 180.0);
    return {Nearest(std::cos(radians) * distance), Nearest(std::sin(radians) * distance)};
}

FrameWidths ComputeFrameWidths(int s, int framePerMille, int innerPerMille, int outerPerMille)
{
    FrameWidths widths{PerMilleToPixels(s, innerPerMille), PerMilleToPixels(s, outerPerMille),
                       PerMilleToPixels(s, outerPerMille + framePerMille + innerPerMille)};
    if (widths.total < widths.inner + widths.outer)
        widths.total = widths.inner + widths.outer;
    return widths;
}

Placement PlacementFor(int position, int t)
{
    // NorthEast, East, SouthEast, South, SouthWest, West, NorthWest, North, Center.
    const Placement places[] = {
        {t, t, 0, -t, 3}, {t, 0, 0, 0, 6},   {t, t, 0, 0, 9},  {0, t, 0, 0, 8}, {t, t, -t, 0, 7},
        {t, 0, -t, 0, 4}, {t, t, -t, -t, 1}, {0, t, 0, -t, 2}, {0, 0, 0, 0, 5},
    };
    return places[position];
}

double OrientationDegrees(int orientation)
{
    static constexpr double kDegrees[] = {0.0, 270.0, 180.0, 90.0};
    return kDegrees[orientation];
}

TString DateText(std::string_view exif, int format, bool french)
{
    if (exif.size() < 10)
        return french ? TEXT("Pas de date") : TEXT("No date available");
    auto wide = [](std::string_view part) { return TString(part.begin(), part.end()); };
    const TString year = wide(format % 4 < 2 ? exif.substr(0, 4) : exif.substr(2, 2));
    const TString month = wide(exif.substr(5, 2));
    const TString day = wide(exif.substr(8, 2));
    const TString separator = format % 2 == 0 ? TEXT("/") : TEXT("-");
    if (format < 4)
        return day + separator + month + separator + year;
    return month + separator + day + separator + year;
}

PixelSize WatermarkTargetSize(int width, int height, int watermarkSize, int s)
{
    const int diagonal = Diagonal(width, height);
    const int target = Nearest(static_cast<double>(int64_t{watermarkSize} * s * 4) / 10.0);
    const float factor = static_cast<float>(target) / static_cast<float>(diagonal);
    return {Nearest(width * factor), Nearest(height * factor)};
}

double TextScaleFactor(int columns, int rows)
{
    return (DiagonalLength(columns, rows) * 0.05822633621976709 + 0.3303672738130672) / 50;
}
