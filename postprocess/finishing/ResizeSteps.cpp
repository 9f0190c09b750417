#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishSteps.h"

#include <string>

namespace {

// The resampling filters in the order of the options dialog's list.
constexpr MagickCore::FilterTypes kFilters[] = {
    MagickCore::PointFilter,    MagickCore::BoxFilter,      MagickCore::TriangleFilter, MagickCore::HermiteFilter,
    MagickCore::HanningFilter,  MagickCore::HammingFilter,  MagickCore::BlackmanFilter, MagickCore::GaussianFilter,
    MagickCore::QuadraticFilter, MagickCore::CubicFilter,   MagickCore::CatromFilter,   MagickCore::MitchellFilter,
    MagickCore::LanczosFilter,  MagickCore::JincFilter,     MagickCore::SincFilter,
};

} // namespace

void ApplyResize(Magick::Image& image, const PostParams& params)
{
    const int columns = static_cast<int>(image.columns());
    const int rows = static_cast<int>(image.rows());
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
    // The library fits the image within the box keeping its aspect ratio; a 0 dimension is left free.
    const std::string geometry = (width ? std::to_string(width) : "") + "x" + (height ? std::to_string(height) : "");
    image.filterType(kFilters[params.ResizeMethod]);
    image.resize(Magick::Geometry(geometry));
}

void ApplySharpen(Magick::Image& image, const PostParams& params)
{
    if (params.ResizeSharpeningLevel != 0)
        image.sharpen(1.0, params.ResizeSharpeningLevel / 10.0);
}
