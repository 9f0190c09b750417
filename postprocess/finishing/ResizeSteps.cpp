#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishSteps.h"

#include <string>

namespace {

// The resampling filters in the order of the options dialog's list.
constexpr MagickCore::FilterTypes kFilters[] = {
    MagickCore::PointFilter,     MagickCore::BoxFilter,     MagickCore::TriangleFilter, MagickCore::HermiteFilter,
    MagickCore::HanningFilter,   MagickCore::HammingFilter, MagickCore::BlackmanFilter, MagickCore::GaussianFilter,
    MagickCore::QuadraticFilter, MagickCore::CubicFilter,   MagickCore::CatromFilter,   MagickCore::MitchellFilter,
    MagickCore::LanczosFilter,   MagickCore::JincFilter,    MagickCore::SincFilter,
};

// The box of the resize for an image of that size: the width, then "x" and the height, a 0 dimension
// left out.
std::string ResizeGeometry(PixelSize size, const PostParams& params)
{
    const int columns = size.width;
    const int rows = size.height;
    int width = params.ResizeWidth;
    int height = params.ResizeHeight;
    if (params.ResizeKeepRatio == 1) {
        if (params.ResizeUnit == 0) {
            if (width != 0)
                height = Nearest(static_cast<double>(width) * rows / columns);
            else
                width = Nearest(static_cast<double>(height) * columns / rows);
        } else if (width != 0) {
            height = width;
        } else {
            width = height;
        }
    }
    if (params.ResizeUnit == 1) {
        width = Nearest(static_cast<double>(columns) * width / 100.0);
        height = Nearest(static_cast<double>(rows) * height / 100.0);
    }
    return (width ? std::to_string(width) : "") + "x" + (height ? std::to_string(height) : "");
}

} // namespace

PixelSize ResizeTarget(PixelSize size, const PostParams& params)
{
    // The library's own rule, as its resize applies it: the largest size within the box with the
    // image's aspect ratio, a 0 dimension left free.
    ssize_t x = 0, y = 0;
    size_t width = static_cast<size_t>(size.width), height = static_cast<size_t>(size.height);
    MagickCore::ParseMetaGeometry(ResizeGeometry(size, params).c_str(), &x, &y, &width, &height);
    return {static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> ReducedJpegReadSize(PixelSize stored, const PostParams& params)
{
    if (!params.ResizeEnable || !params.ResizeFirst)
        return std::nullopt;
    const PixelSize target = ResizeTarget(stored, params);
    if (target.width <= 0 || target.height <= 0 || stored.width < 2 * target.width || stored.height < 2 * target.height)
        return std::nullopt;
    return PixelSize{2 * target.width, 2 * target.height};
}

void ApplyResize(Magick::Image& image, const PostParams& params)
{
    const PixelSize size{static_cast<int>(image.columns()), static_cast<int>(image.rows())};
    image.filterType(kFilters[params.ResizeMethod]);
    image.resize(Magick::Geometry(ResizeGeometry(size, params)));
}

void ApplyResize(Magick::Image& image, const PostParams& params, PixelSize stored)
{
    // Read at a reduced size, the image goes to the size the whole one would have been given.
    const PixelSize target = ResizeTarget(stored, params);
    Magick::Geometry exact(static_cast<size_t>(target.width), static_cast<size_t>(target.height));
    exact.aspect(true);
    image.filterType(kFilters[params.ResizeMethod]);
    image.resize(exact);
}

void ApplySharpen(Magick::Image& image, const PostParams& params)
{
    if (params.ResizeSharpeningLevel != 0)
        image.sharpen(1.0, params.ResizeSharpeningLevel / 10.0);
}
