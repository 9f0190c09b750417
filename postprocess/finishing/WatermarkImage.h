#pragma once
#include "framework/text/TString.h"
#include "postprocess/finishing/MagickHeaders.h"

#include <cstdint>
#include <string>

// The largest watermark taken, in pixels. A mark is decoded and turned at full size, at 8 bytes a
// pixel: a 20000 x 20000 one took 6 GB and 40 s for every image.
inline constexpr uint64_t kMaxWatermarkPixels = 100'000'000;

// The watermark of that file, turned by the angle of the orientation. It is read once and kept while
// the file (its size and time) and the orientation stay the same, so that a batch reads it once. A
// mark of more than kMaxWatermarkPixels is refused from its header, before it is decoded. Throws
// std::runtime_error whose message names the watermark file and the reason it cannot be used (in
// French when french). Call it under the image lock, which guards what is kept.
Magick::Image LoadWatermark(const TString& path, int orientation, bool french);
