#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishSteps.h"
#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImageWorkMonitor.h"

#include "framework/native/native_begin.h"
#include <wand/MagickWand.h>
#include "framework/native/native_end.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct WandDeleter
{
    void operator()(MagickCore::MagickWand* wand) const { MagickCore::DestroyMagickWand(wand); }
    void operator()(MagickCore::PixelWand* wand) const { MagickCore::DestroyPixelWand(wand); }
};
using Wand = std::unique_ptr<MagickCore::MagickWand, WandDeleter>;
using ColorWand = std::unique_ptr<MagickCore::PixelWand, WandDeleter>;

[[noreturn]] void ThrowWandError(MagickCore::MagickWand* wand, const char* call)
{
    std::string message = std::string("Magick: ") + call + " failed";
    if (wand) {
        MagickCore::ExceptionType severity;
        char* description = MagickCore::MagickGetException(wand, &severity);
        if (description && *description)
            message = std::string("Magick: ") + description + " (" + call + ")";
        MagickCore::MagickRelinquishMemory(description);
    }
    throw std::runtime_error(message);
}

void Check(MagickCore::MagickBooleanType status, MagickCore::MagickWand* wand, const char* call)
{
    if (status == MagickCore::MagickFalse)
        ThrowWandError(wand, call);
}

Wand Checked(MagickCore::MagickWand* wand, MagickCore::MagickWand* source, const char* call)
{
    if (!wand)
        ThrowWandError(source, call);
    return Wand(wand);
}

ColorWand ColorOf(int colorref)
{
    ColorWand color(MagickCore::NewPixelWand());
    if (!color)
        throw std::runtime_error("Magick: NewPixelWand failed");
    const std::string text = "rgb(" + std::to_string(colorref & 0xFF) + "," + std::to_string((colorref >> 8) & 0xFF) +
                             "," + std::to_string((colorref >> 16) & 0xFF) + ")";
    if (MagickCore::PixelSetColor(color.get(), text.c_str()) == MagickCore::MagickFalse)
        throw std::runtime_error("Magick: unrecognised colour " + text);
    return color;
}

} // namespace

void ApplyShadow(Magick::Image& image, const PostParams& params, const std::string& format)
{
    if (params.ShadowDistance == 0 || params.ShadowTransparency == 10)
        return;
    // The wand interface shares the core that the object interface has started; it is never ended
    // here, since ending it would end the core for everything that follows.
    static const bool started = (MagickCore::MagickWandGenesis(), true);
    (void)started;

    const ColorWand shadowColor = ColorOf(params.ShadowColor);
    const ColorWand canvasColor = ColorOf(params.CanevasColor);
    Magick::Blob encoded = EncodeImage(image, format);

    const Wand photo = Checked(MagickCore::NewMagickWand(), nullptr, "NewMagickWand");
    // The shadow's layers are made from the photo read here, and take its monitor with them.
    MagickCore::MagickSetProgressMonitor(photo.get(), GoOnUnlessAbandoned, nullptr);
    Check(MagickCore::MagickSetFormat(photo.get(), format.c_str()), photo.get(), "MagickSetFormat");
    Check(MagickCore::MagickReadImageBlob(photo.get(), encoded.data(), encoded.length()), photo.get(),
          "MagickReadImageBlob");

    const int width = static_cast<int>(MagickCore::MagickGetImageWidth(photo.get()));
    const int height = static_cast<int>(MagickCore::MagickGetImageHeight(photo.get()));
    const int diagonal = Diagonal(width, height);
    int distance = params.ShadowDistance;
    if (params.ShadowRelative == 1)
        distance = PerMilleToPixels(diagonal, params.ShadowDistance);
    distance = std::max(distance, 1);
    const PixelOffset offset = ShadowOffset(params.ShadowAngle, distance);
    const double opacity = (10 - params.ShadowTransparency) * 10;
    // Below a diagonal of about 73 pixels the formula turns negative: no blur then.
    const double sigma =
        std::max(0.0, (diagonal * 0.0013752376329733446 - 0.10038506653723278) * params.ShadowBlur * 1.8);

    const Wand layers = Checked(MagickCore::CloneMagickWand(photo.get()), photo.get(), "CloneMagickWand");
    Check(MagickCore::MagickSetImageBackgroundColor(layers.get(), shadowColor.get()), layers.get(),
          "MagickSetImageBackgroundColor");
    Check(MagickCore::MagickShadowImage(layers.get(), opacity, sigma, offset.x, offset.y), layers.get(),
          "MagickShadowImage");
    Check(MagickCore::MagickAddImage(layers.get(), photo.get()), layers.get(), "MagickAddImage");
    MagickCore::MagickResetIterator(layers.get());
    Check(MagickCore::MagickSetImageBackgroundColor(layers.get(), canvasColor.get()), layers.get(),
          "MagickSetImageBackgroundColor");
    const Wand merged = Checked(MagickCore::MagickMergeImageLayers(layers.get(), MagickCore::MergeLayer), layers.get(),
                                "MagickMergeImageLayers");
    Check(MagickCore::MagickSetImageFormat(merged.get(), format.c_str()), merged.get(), "MagickSetImageFormat");

    size_t length = 0;
    unsigned char* result = MagickCore::MagickGetImageBlob(merged.get(), &length);
    if (!result || length == 0) {
        MagickCore::MagickRelinquishMemory(result);
        ThrowWandError(merged.get(), "MagickGetImageBlob");
    }
    const Magick::Blob shadowed(result, length);
    MagickCore::MagickRelinquishMemory(result);
    image = DecodeImage(shadowed, format);
}
