#pragma once
#include "postprocess/finishing/MagickHeaders.h"

// The library's progress monitor that stops an operation once the image work is abandoned
// (ImageWorkAbandon.h).
MagickCore::MagickBooleanType GoOnUnlessAbandoned(const char*, MagickCore::MagickOffsetType, MagickCore::MagickSizeType,
                                                  void*);

// The library's operations on this image, on the images made from it and on those read into it give
// up once the work is abandoned.
void StopWhenAbandoned(Magick::Image& image);
