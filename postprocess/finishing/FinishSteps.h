#pragma once
#include "postprocess/finishing/FinishGeometry.h"
#include "postprocess/finishing/MagickHeaders.h"
#include "postprocess/options/PostParams.h"

#include <optional>
#include <string>

// The finishing steps. Each works on the image in place; s is the size scale fixed once per image.
// A failing library call throws (Magick::Exception or std::runtime_error) and ends the image.
// Problems a step can live with (no watermark file, a font not found) are shown in a message box in
// the language chosen by french, and the step goes on.

void ApplyResize(Magick::Image& image, const PostParams& params);
// The resize of an image that was read at a reduced size: to the size that the image as stored
// (stored) is given by the resize above, so that everything after it is as for the whole image.
void ApplyResize(Magick::Image& image, const PostParams& params, PixelSize stored);
// The size the resize gives an image of that size.
PixelSize ResizeTarget(PixelSize size, const PostParams& params);
// When the resize runs first and shrinks an image of that stored size at least twice in each
// dimension, the least size to decode a JPEG at: twice the resize's result. Nothing otherwise.
std::optional<PixelSize> ReducedJpegReadSize(PixelSize stored, const PostParams& params);
void ApplySharpen(Magick::Image& image, const PostParams& params);
void ApplyBorder(Magick::Image& image, const PostParams& params, int s);
void ApplyCanvas(Magick::Image& image, const PostParams& params, int s);
void ApplyFrame(Magick::Image& image, const PostParams& params, int s);

// The drop shadow works on the image as it would be written in format (so it carries the extra
// encoding generation of a written file) and decodes the result back into image. On failure the
// image is left unchanged.
void ApplyShadow(Magick::Image& image, const PostParams& params, const std::string& format);

void ApplyWatermark(Magick::Image& image, const PostParams& params, int s, bool french);
void ApplyDateStamp(Magick::Image& image, const PostParams& params, int s, bool french);
void ApplyLegend(Magick::Image& image, const PostParams& params, int s, bool french);

// A settings colour (red in the low byte) as the library's 16-bit colour.
Magick::Color MagickColor(int colorref);

// The point size of a text in that font drawn onto that image.
double ComputeTextPointSize(const Magick::Image& image, const LOGFONTA& font);
// A font height (lfHeight) in typographic points on the screen of window.
int FontHeightToPoints(HWND window, LONG height);
