#pragma once
#include "framework/text/TString.h"

#include <string>
#include <string_view>

// The arithmetic of the finishing steps: how settings become pixels, offsets and texts. Sizes in
// per mille refer to the size scale s, a quarter of the photo's diagonal fixed once per image.

// x + 0.5 truncated toward zero: 2.5 gives 3, -2.5 gives -2.
int Nearest(double x);

// A quarter of the diagonal, to the nearest pixel.
int SizeScale(int columns, int rows);

// The diagonal to the nearest pixel.
int Diagonal(int columns, int rows);

// Pixels of a per-mille size. The divisor is 999: the largest entry, 999, gives exactly s.
int PerMilleToPixels(int s, int perMille);

struct PixelOffset
{
    int x;
    int y;
    bool operator==(const PixelOffset&) const = default;
};

// Offset of the drop shadow for one of the eight directions 0°, 45°, ... -45° (y pointing down).
PixelOffset ShadowOffset(int angleIndex, int distance);

struct FrameWidths
{
    int inner;
    int outer;
    int total; // the frame's width on each side, at least inner + outer
    bool operator==(const FrameWidths&) const = default;
};
FrameWidths ComputeFrameWidths(int s, int framePerMille, int innerPerMille, int outerPerMille);

// One of the nine places of the overlays: the margins given to the element and the gravity
// (ImageMagick's numbering) with which it is laid onto the image.
struct Placement
{
    int extraWidth;
    int extraHeight;
    int xOffset;
    int yOffset;
    int gravity;
    bool operator==(const Placement&) const = default;
};
Placement PlacementFor(int position, int shiftPixels);

// Clockwise rotation of an element for the orientations "0°", "90°", "180°", "-90°".
double OrientationDegrees(int orientation);

// The EXIF capture date (YYYY:MM:DD HH:MM:SS) in one of the eight patterns, or "No date available".
TString DateText(std::string_view exifDate, int format, bool french);

// The size of the watermark once scaled to watermarkSize tenths of the photo's diagonal.
struct PixelSize
{
    int width;
    int height;
    bool operator==(const PixelSize&) const = default;
};
PixelSize WatermarkTargetSize(int width, int height, int watermarkSize, int s);

// How much larger than its font size a text is drawn onto an image of this size.
double TextScaleFactor(int columns, int rows);
