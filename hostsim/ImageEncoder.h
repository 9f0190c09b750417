#pragma once
#include "hostsim/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sim {

enum class OutputKind
{
    Jpeg,
    Tiff8,
    Tiff16
};

// Encodes in memory, so that the writer can hand the file out in chunks. Empty exif: no profile.
// Throws std::runtime_error with the image library's message on failure.
std::vector<uint8_t> EncodePicture(const RgbImage& image, OutputKind kind, const std::vector<uint8_t>& exif);

void InitializeImageLibrary();

} // namespace sim
