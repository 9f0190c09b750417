#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishSteps.h"

#include <algorithm>

Magick::Color MagickColor(int colorref)
{
    const auto channel = [&](int shift) {
        return static_cast<MagickCore::Quantum>(((colorref >> shift) & 0xFF) * 257);
    };
    return Magick::Color(channel(0), channel(8), channel(16));
}

void ApplyBorder(Magick::Image& image, const PostParams& params, int s)
{
    if (params.BorderThickness == 0)
        return;
    image.borderColor(MagickColor(params.BorderColor));
    const int b = std::max(1, PerMilleToPixels(s, params.BorderThickness));
    image.border(Magick::Geometry(b, b, -(b / 2), -(b / 2)));
}

void ApplyCanvas(Magick::Image& image, const PostParams& params, int s)
{
    const int left = PerMilleToPixels(s, params.CanevasLeft);
    const int top = PerMilleToPixels(s, params.CanevasTop);
    const int right = PerMilleToPixels(s, params.CanevasRight);
    const int bottom = PerMilleToPixels(s, params.CanevasBottom);
    image.backgroundColor(MagickColor(params.CanevasColor));
    image.extent(Magick::Geometry(image.columns() + left + right, image.rows() + top + bottom, -left, -top));
}

void ApplyFrame(Magick::Image& image, const PostParams& params, int s)
{
    image.matteColor(MagickColor(params.FrameColor));
    const FrameWidths widths = ComputeFrameWidths(s, params.FrameSize, params.FrameInnerSize, params.FrameOuterSize);
    image.frame(widths.total, widths.total, widths.inner, widths.outer);
}
