#include "hostsim/ImageEncoder.h"

#include "framework/native/native_begin.h"
#include <Magick++.h>
#include "framework/native/native_end.h"

#include <stdexcept>

namespace sim {

void InitializeImageLibrary()
{
    Magick::InitializeMagick(nullptr);
}

std::vector<uint8_t> EncodePicture(const RgbImage& image, OutputKind kind, const std::vector<uint8_t>& exif)
{
    try {
        Magick::Image picture(size_t(image.width), size_t(image.height), "RGB", Magick::CharPixel, image.rgb.data());
        if (kind == OutputKind::Jpeg) {
            picture.magick("JPEG");
            picture.quality(92);
        } else {
            picture.magick("TIFF");
            picture.depth(kind == OutputKind::Tiff16 ? 16 : 8);
            picture.compressType(Magick::NoCompression);
        }
        if (!exif.empty())
            picture.profile("EXIF", Magick::Blob(exif.data(), exif.size()));
        Magick::Blob blob;
        picture.write(&blob);
        const auto* bytes = static_cast<const uint8_t*>(blob.data());
        return std::vector<uint8_t>(bytes, bytes + blob.length());
    } catch (const Magick::Exception& error) {
        throw std::runtime_error(error.what());
    }
}

} // namespace sim
