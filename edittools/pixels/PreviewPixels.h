#pragma once
#include <windows.h>

// Pixel access and the preview filters over the captures of PreviewState.h. Coordinates count from the
// top-left corner and must lie inside the capture: nothing here tests them.

// The colour of a pixel, 0 when there is no capture.
COLORREF GetPreviewPixel(int x, int y);
COLORREF GetLevelsPixel(int x, int y);

// Rewrites a pixel of the view's capture as the current preview shows it. A filtered pixel filters to
// itself, so a capture of a view that already shows the filter stays as it is.
void FilterPreviewPixel(int x, int y);
void ShowChannelPixel(int x, int y);
void ShowChannelGrayPixel(int x, int y);
void ShowChannelAlertPixel(int x, int y);
void ShowChannelGrayAlertPixel(int x, int y);

// Whether the area (inclusive bounds) still shows pixels the current preview would change, judged on a
// grid of about 6 x 6 samples.
bool NeedsPreviewFilter(int left, int top, int right, int bottom);

// Trims the area (inclusive bounds, in and out) to the picture inside the host's (64, 64, 64) surround.
void FindPreviewImageBounds(int& left, int& top, int& right, int& bottom);

// Luma of a pixel as the filters and the histogram count it, 0 to 255.
int PreviewLuma(int red, int green, int blue);
