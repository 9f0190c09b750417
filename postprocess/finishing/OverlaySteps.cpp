#include "postprocess/options/FileSize.h"
#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishMessages.h"
#include "postprocess/finishing/FinishSteps.h"
#include "postprocess/finishing/FontFile.h"
#include "postprocess/finishing/WatermarkImage.h"

#include "framework/native/NativePath.h"
#include "framework/text/TextConvert.h"

#include <cstring>
#include <stdexcept>

namespace {

// Gives the element its margins toward the image's edges and lays it onto the image.
void PlaceElement(Magick::Image& image, Magick::Image& element, int shift, int position, int s)
{
    const Placement place = PlacementFor(position, PerMilleToPixels(s, shift));
    element.backgroundColor(Magick::Color("none"));
    element.extent(Magick::Geometry(element.columns() + place.extraWidth, element.rows() + place.extraHeight,
                                    place.xOffset, place.yOffset));
    image.composite(element, static_cast<MagickCore::GravityType>(place.gravity), MagickCore::OverCompositeOp);
}

// A transparent image of that size, made without going through an image format.
Magick::Image TransparentLayer(size_t columns, size_t rows)
{
    MagickCore::ExceptionInfo* exception = MagickCore::AcquireExceptionInfo();
    MagickCore::MagickPixelPacket none;
    MagickCore::GetMagickPixelPacket(nullptr, &none);
    MagickCore::QueryMagickColor("none", &none, exception);
    MagickCore::ImageInfo* info = MagickCore::AcquireImageInfo();
    MagickCore::Image* layer = MagickCore::NewMagickImage(info, columns, rows, &none);
    MagickCore::DestroyImageInfo(info);
    if (!layer) {
        const std::string reason = exception->reason ? exception->reason : "cannot allocate a text layer";
        MagickCore::DestroyExceptionInfo(exception);
        throw std::runtime_error("Magick: " + reason);
    }
    MagickCore::DestroyExceptionInfo(exception);
    return Magick::Image(layer);
}

TString FaceName(const LOGFONTA& font)
{
    std::string face(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    if (font.lfWeight == FW_BOLD)
        face += " Bold";
    if (font.lfItalic)
        face += " Italic";
    return FromAnsi(face);
}

std::string FontFileFor(const LOGFONTA& font, const FinishMessage& notFound, bool french)
{
    TString name, file;
    if (FindFontFile(FaceName(font), name, file))
        return ToNativeFontPath(FontFilePath(file));
    ShowFinishMessage(notFound.Text(french));
    return ToNativeFontPath(FallbackFontPath());
}

struct TextElement
{
    TString text;
    const LOGFONTA& font;
    int color;
    int orientation;
    int shift;
    int position;
    const FinishMessage& fontNotFound;
};

void DrawText(Magick::Image& image, const TextElement& element, int s, bool french)
{
    Magick::Image layer = TransparentLayer(image.columns(), image.rows());
    layer.font(FontFileFor(element.font, element.fontNotFound, french));
    layer.fontPointsize(ComputeTextPointSize(image, element.font));
    layer.strokeColor(Magick::Color("none"));
    layer.fillColor(MagickColor(element.color));
    layer.annotate(ToUtf8(element.text), MagickCore::CenterGravity);
    layer.crop(layer.boundingBox());
    layer.rotate(OrientationDegrees(element.orientation));
    PlaceElement(image, layer, element.shift, element.position, s);
}

} // namespace

int FontHeightToPoints(HWND window, LONG height)
{
    HDC dc = GetWindowDC(window);
    const int resolution = GetDeviceCaps(dc, LOGPIXELSY);
    int points;
    if (height < 0) {
        points = -MulDiv(height, 72, resolution);
    } else {
        // The leading of the context's current font: the described font is not selected into it.
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        points = MulDiv(height - metrics.tmInternalLeading, 72, resolution);
    }
    ReleaseDC(window, dc);
    return points;
}

double ComputeTextPointSize(const Magick::Image& image, const LOGFONTA& font)
{
    const int points = FontHeightToPoints(GetDesktopWindow(), font.lfHeight);
    return points * TextScaleFactor(static_cast<int>(image.columns()), static_cast<int>(image.rows()));
}

void ApplyWatermark(Magick::Image& image, const PostParams& params, int s, bool french)
{
    const TString path = PostParams::GetText(params.WatermarkFilename);
    if (GetFileSize64(path.c_str()) == 0) {
        ShowFinishMessage(kWatermarkMissing.Text(french));
        return;
    }
    Magick::Image mark = LoadWatermark(path, params.WatermarkOrientation, french);
    if (params.WatermarkSize != 0) {
        const PixelSize size = WatermarkTargetSize(static_cast<int>(mark.columns()), static_cast<int>(mark.rows()),
                                                   params.WatermarkSize, s);
        mark.filterType(MagickCore::LanczosFilter);
        mark.resize(Magick::Geometry(size.width, size.height));
    }
    PlaceElement(image, mark, params.WatermarkShift, params.WatermarkPosition, s);
}

void ApplyDateStamp(Magick::Image& image, const PostParams& params, int s, bool french)
{
    const std::string exifDate = image.attribute("EXIF:DateTimeOriginal");
    DrawText(image,
             {DateText(exifDate, params.DateFormat, french), params.DateFont, params.DateColor, params.DateOrientation,
              params.DateShift, params.DatePosition, kDateFontMissing},
             s, french);
}

void ApplyLegend(Magick::Image& image, const PostParams& params, int s, bool french)
{
    // Nothing drawn leaves an empty layer, which the library refuses to crop.
    if (params.LegendString[0] == '\0')
        return;
    DrawText(image,
             {PostParams::GetText(params.LegendString), params.LegendFont, params.LegendColor, params.LegendOrientation,
              params.LegendShift, params.LegendPosition, kLegendFontMissing},
             s, french);
}
