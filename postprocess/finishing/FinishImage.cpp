#include "postprocess/finishing/FinishImage.h"

#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishMessages.h"
#include "postprocess/finishing/FinishSteps.h"
#include "postprocess/finishing/ImageFile.h"
#include "postprocess/finishing/ImagePolicy.h"
#include "postprocess/finishing/ImageWorkAbandon.h"

#include "framework/text/TextConvert.h"

#include <stdexcept>

namespace {

// The library's messages are UTF-8 but may carry bytes of foreign file names: keep what decodes.
TString MessageText(const char* message)
{
    const std::string_view text(message);
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    TString wide(static_cast<size_t>(needed), TEXT('\0'));
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), needed);
    return wide;
}

void ResizeWithSharpening(Magick::Image& image, const PostParams& params)
{
    ApplyResize(image, params);
    ApplySharpen(image, params);
}

// The watermark, the date and the legend of one layer: 0 on the photograph, before the border, the
// shadow and the canvas; 1 on the canvas, after them.
void ApplyOverlays(Magick::Image& image, const PostParams& p, int s, int layer, bool french)
{
    if (p.WatermarkEnable && p.WatermarkOnPicture == layer)
        ApplyWatermark(image, p, s, french);
    if (p.DateEnable && p.DateOnPicture == layer)
        ApplyDateStamp(image, p, s, french);
    if (p.LegendEnable && p.LegendOnPicture == layer)
        ApplyLegend(image, p, s, french);
}

// stored: the size of the image in its file, larger than the image when it was read at a reduced size.
void ApplySteps(Magick::Image& image, PixelSize stored, const PostParams& p, const std::string& format, bool french)
{
    if (p.ResizeEnable && p.ResizeFirst) {
        if (stored == PixelSize{static_cast<int>(image.columns()), static_cast<int>(image.rows())})
            ApplyResize(image, p);
        else
            ApplyResize(image, p, stored);
        ApplySharpen(image, p);
    }
    const int s = SizeScale(static_cast<int>(image.columns()), static_cast<int>(image.rows()));
    ApplyOverlays(image, p, s, 0, french);
    if (p.BorderEnable)
        ApplyBorder(image, p, s);
    if (p.ShadowEnable)
        ApplyShadow(image, p, format);
    if (p.CanevasEnable)
        ApplyCanvas(image, p, s);
    ApplyOverlays(image, p, s, 1, french);
    if (p.FrameEnable)
        ApplyFrame(image, p, s);
    if (p.ResizeEnable && !p.ResizeFirst)
        ResizeWithSharpening(image, p);
}

// Thrown where the work gives up because it was abandoned; the library's own give-ups come as its errors.
struct Abandoned
{};

void ThrowIfAbandoned()
{
    if (ImageWorkAbandoned())
        throw Abandoned{};
}

} // namespace

FinishResult FinishImageFile(const TString& path, const PostParams& params, bool french)
{
    // Never without the program's policy: its limits and its formats are what keep a file from
    // making the library take the machine.
    if (!LoadImagePolicy())
        return {false, kPolicyNotInForce.Text(french) + ImagePolicyFailure(), path};
    try {
        ThrowIfAbandoned();
        RequireReplaceable(path);
        const std::string format = FormatFromExtension(path);
        if (format.empty())
            throw std::runtime_error("no image format for the name \"" + ToUtf8(path) + "\"");
        PixelSize stored{};
        Magick::Image image = ReadImageFile(
            path, [&](PixelSize size) { return ReducedJpegReadSize(size, params); }, stored);
        ApplySteps(image, stored, params, format, french);
        const Magick::Blob encoded = EncodeImage(image, format);
        // An operation that gave up may have left an empty or partial image without a word.
        ThrowIfAbandoned();
        ReplaceFileContent(path, encoded.data(), encoded.length());
        return {};
    } catch (const Abandoned&) {
    } catch (const Magick::Exception& failure) {
        if (!ImageWorkAbandoned())
            return {false, LibrarySentence(MessageText(failure.what()), MessageText(MagickCore::GetClientName())),
                    path};
    } catch (const std::exception& failure) {
        if (!ImageWorkAbandoned())
            return {false, MessageText(failure.what()), path};
    }
    return {false, {}, path, true};
}

TString FinishFailureText(const FinishResult& result, bool french)
{
    TString text = kFinishFailed.Text(french);
    if (!result.image.empty())
        text += result.image + TEXT("\n");
    return text + result.errorMessage;
}
