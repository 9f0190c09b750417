#pragma once
#include "framework/text/TString.h"
#include "postprocess/options/PostParams.h"

// Settings with every step off: the image is only read and written back.
PostParams NothingEnabled();

// Every step on, with a watermark, the date on the photo and the legend on the canvas, and values
// away from the defaults (filter, sharpening, directions, places, orientations, colours).
PostParams AllStepsOn(const TString& watermark, bool resizeFirst);

// The slowest finishing there is for a camera-size image: the shadow over the whole image, then the
// resize. A 24-megapixel image takes minutes to the end.
PostParams SlowestSettings();
