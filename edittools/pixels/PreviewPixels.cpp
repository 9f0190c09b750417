#include "edittools/pixels/PreviewPixels.h"

#include "edittools/pixels/PreviewState.h"

#include <algorithm>

namespace {

BYTE* PixelAt(BYTE* bits, int width, int height, int x, int y)
{
    return bits + (static_cast<size_t>(height - 1 - y) * width + x) * 4;
}

BYTE* PreviewPixelAt(int x, int y)
{
    return g_pPreviewBits ? PixelAt(g_pPreviewBits, g_nPreviewWidth, g_nPreviewHeight, x, y) : nullptr;
}

COLORREF ColourOf(const BYTE* pixel)
{
    return pixel ? RGB(pixel[2], pixel[1], pixel[0]) : 0;
}

void SetPixelBytes(BYTE* pixel, int red, int green, int blue)
{
    pixel[0] = static_cast<BYTE>(blue);
    pixel[1] = static_cast<BYTE>(green);
    pixel[2] = static_cast<BYTE>(red);
}

// The byte of the selected channel: red, green or blue for channels 0, 1, 2.
int ChannelByteIndex(int channel)
{
    return 2 - channel;
}

bool IsAlertHit(int value)
{
    return (value == 0 && g_bAlertShadows) || (value == 255 && g_bAlertHighlights);
}

bool IsSurround(COLORREF colour)
{
    return colour == RGB(64, 64, 64);
}

bool RowHoldsPicture(int y, int left, int right)
{
    return !IsSurround(GetPreviewPixel(left, y)) || !IsSurround(GetPreviewPixel(right, y)) ||
           !IsSurround(GetPreviewPixel((left + right) / 2, y));
}

bool ColumnHoldsPicture(int x, int top, int bottom)
{
    return !IsSurround(GetPreviewPixel(x, top)) || !IsSurround(GetPreviewPixel(x, bottom)) ||
           !IsSurround(GetPreviewPixel(x, (top + bottom) / 2));
}

bool LooksFiltered(COLORREF colour)
{
    const int r = GetRValue(colour), g = GetGValue(colour), b = GetBValue(colour);
    const bool white = colour == RGB(255, 255, 255);
    if (g_bPreviewGray)
        return (r == g && g == b) || colour == RGB(255, 0, 0) || colour == RGB(0, 0, 255);
    switch (g_nPreviewChannel) {
    case kPreviewRed: return (g == 0 && b == 0) || white || colour == RGB(0, 255, 255);
    case kPreviewGreen: return (r == 0 && b == 0) || white || colour == RGB(255, 0, 255);
    case kPreviewBlue: return (r == 0 && g == 0) || white || colour == RGB(255, 255, 0);
    default: return false;
    }
}

} // namespace

int PreviewLuma(int red, int green, int blue)
{
    return static_cast<int>(green * 0.587 + red * 0.299 + blue * 0.114 + 0.5);
}

COLORREF GetPreviewPixel(int x, int y)
{
    return ColourOf(PreviewPixelAt(x, y));
}

COLORREF GetLevelsPixel(int x, int y)
{
    return g_pLevelsBits ? ColourOf(PixelAt(g_pLevelsBits, g_nLevelsWidth, g_nLevelsHeight, x, y)) : 0;
}

void FilterPreviewPixel(int x, int y)
{
    const bool alerts = g_bAlertHighlights || g_bAlertShadows;
    if (g_bPreviewGray && alerts)
        ShowChannelGrayAlertPixel(x, y);
    else if (g_bPreviewGray)
        ShowChannelGrayPixel(x, y);
    else if (alerts)
        ShowChannelAlertPixel(x, y);
    else
        ShowChannelPixel(x, y);
}

void ShowChannelPixel(int x, int y)
{
    BYTE* pixel = PreviewPixelAt(x, y);
    if (!pixel || g_nPreviewChannel < kPreviewRed || g_nPreviewChannel > kPreviewBlue)
        return;
    const int kept = ChannelByteIndex(g_nPreviewChannel);
    for (int i = 0; i < 3; ++i)
        if (i != kept)
            pixel[i] = 0;
}

void ShowChannelGrayPixel(int x, int y)
{
    BYTE* pixel = PreviewPixelAt(x, y);
    if (!pixel)
        return;
    const int value = g_nPreviewChannel >= kPreviewRed && g_nPreviewChannel <= kPreviewBlue
                          ? pixel[ChannelByteIndex(g_nPreviewChannel)]
                          : PreviewLuma(pixel[2], pixel[1], pixel[0]);
    SetPixelBytes(pixel, value, value, value);
}

void ShowChannelAlertPixel(int x, int y)
{
    BYTE* pixel = PreviewPixelAt(x, y);
    if (!pixel || g_nPreviewChannel < kPreviewRed || g_nPreviewChannel > kPreviewBlue)
        return;
    const int kept = ChannelByteIndex(g_nPreviewChannel);
    const BYTE others = IsAlertHit(pixel[kept]) ? 255 : 0;
    for (int i = 0; i < 3; ++i)
        if (i != kept)
            pixel[i] = others;
}

void ShowChannelGrayAlertPixel(int x, int y)
{
    BYTE* pixel = PreviewPixelAt(x, y);
    if (!pixel)
        return;
    const COLORREF colour = ColourOf(pixel);
    if (colour == RGB(255, 0, 0) || colour == RGB(0, 0, 255))
        return;
    const int value = g_nPreviewChannel >= kPreviewRed && g_nPreviewChannel <= kPreviewBlue
                          ? pixel[ChannelByteIndex(g_nPreviewChannel)]
                          : PreviewLuma(pixel[2], pixel[1], pixel[0]);
    if (value == 0 && g_bAlertShadows)
        SetPixelBytes(pixel, 0, 0, 255);
    else if (value == 255 && g_bAlertHighlights)
        SetPixelBytes(pixel, 255, 0, 0);
    else
        SetPixelBytes(pixel, value, value, value);
}

bool NeedsPreviewFilter(int left, int top, int right, int bottom)
{
    if (g_nPreviewChannel == kPreviewAllChannels && !g_bPreviewGray)
        return false;
    if (left >= right || top >= bottom)
        return true;
    // A fifth of the area, but never 0: a narrow area would otherwise never advance.
    const int stepX = std::max(1, (right - left) / 5);
    const int stepY = std::max(1, (bottom - top) / 5);
    for (int x = left; x <= right; x += stepX)
        for (int y = top; y <= bottom; y += stepY)
            if (!LooksFiltered(GetPreviewPixel(x, y)))
                return true;
    return false;
}

void FindPreviewImageBounds(int& left, int& top, int& right, int& bottom)
{
    for (int y = top; y <= bottom; ++y)
        if (RowHoldsPicture(y, left, right)) {
            top = y;
            break;
        }
    for (int y = bottom; y >= top; --y)
        if (RowHoldsPicture(y, left, right)) {
            bottom = y;
            break;
        }
    for (int x = left; x <= right; ++x)
        if (ColumnHoldsPicture(x, top, bottom)) {
            left = x;
            break;
        }
    for (int x = right; x >= left; --x)
        if (ColumnHoldsPicture(x, top, bottom)) {
            right = x;
            break;
        }
}
