#include "postprocess/finishing/WatermarkImage.h"

#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/FinishMessages.h"
#include "postprocess/finishing/ImageFile.h"

#include "framework/text/TextConvert.h"

#include <windows.h>

#include <optional>
#include <stdexcept>

namespace {

struct WatermarkKey
{
    TString path;
    ULONGLONG size = 0;
    ULONGLONG writeTime = 0;
    int orientation = 0;
    bool operator==(const WatermarkKey&) const = default;
};

struct KeptWatermark
{
    WatermarkKey key;
    Magick::Image mark;
};

// Guarded by the image lock. Never destroyed: at the process's end the library may be gone before
// the static objects are.
std::optional<KeptWatermark>& Kept()
{
    static auto* kept = new std::optional<KeptWatermark>;
    return *kept;
}

ULONGLONG Combined(DWORD high, DWORD low)
{
    return (ULONGLONG{high} << 32) | low;
}

std::optional<WatermarkKey> KeyOf(const TString& path, int orientation)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesEx(path.c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return WatermarkKey{path, Combined(data.nFileSizeHigh, data.nFileSizeLow),
                        Combined(data.ftLastWriteTime.dwHighDateTime, data.ftLastWriteTime.dwLowDateTime), orientation};
}

void RefuseIfTooLarge(const TString& path, const Magick::Geometry& size, bool french)
{
    if (uint64_t{size.width()} * size.height() <= kMaxWatermarkPixels)
        return;
    const TString text = TString(kWatermarkTooLarge.Text(french)) + TEXT("\"") + path + TEXT("\", ") +
                         FromUtf8(std::to_string(size.width()) + " x " + std::to_string(size.height())) +
                         TEXT(" pixels.");
    throw std::runtime_error(ToUtf8(text));
}

// The box that shows a failure is about the image being finished: a failure of its mark says that it
// is the watermark's, and which file.
[[noreturn]] void RefuseWatermark(const TString& path, const std::string& reason, bool french)
{
    throw std::runtime_error(ToUtf8(TString(kWatermarkUnusable.Text(french)) + TEXT("\"") + path + TEXT("\"\n")) +
                             reason);
}

EncodedImage ReadWatermarkFile(const TString& path, bool french)
{
    std::string bytes;
    try {
        bytes = ReadWholeFile(path);
    } catch (const std::exception& failure) {
        RefuseWatermark(path, failure.what(), french);
    }
    std::string format = FormatFromContent(bytes);
    if (format.empty())
        RefuseWatermark(path, ToUtf8(kWatermarkNotAnImage.Text(french)), french);
    return {Magick::Blob(bytes.data(), bytes.size()), std::move(format)};
}

Magick::Image ReadWatermark(const TString& path, int orientation, bool french)
{
    const EncodedImage encoded = ReadWatermarkFile(path, french);
    Magick::Geometry size;
    try {
        size = PingImage(encoded);
    } catch (const std::exception& failure) {
        RefuseWatermark(path, failure.what(), french);
    }
    RefuseIfTooLarge(path, size, french);
    try {
        Magick::Image mark = DecodeImage(encoded.bytes, encoded.format);
        mark.rotate(OrientationDegrees(orientation));
        return mark;
    } catch (const std::exception& failure) {
        RefuseWatermark(path, failure.what(), french);
    }
}

} // namespace

Magick::Image LoadWatermark(const TString& path, int orientation, bool french)
{
    std::optional<KeptWatermark>& kept = Kept();
    const std::optional<WatermarkKey> key = KeyOf(path, orientation);
    if (key && kept && kept->key == *key)
        return kept->mark;
    // The mark kept so far goes first: two of them at once could be twice the bound.
    kept.reset();
    Magick::Image mark = ReadWatermark(path, orientation, french);
    if (key)
        kept = KeptWatermark{*key, mark};
    return mark;
}
