#include "edittools/loupe/LoupePixels.h"

#include "edittools/capture/ForeignPixels.h"

namespace {

COLORREF PixelAt(const CapturedPixels& pixels, int x, int y)
{
    const BYTE* bgr = pixels.Bits() + (static_cast<size_t>(pixels.Height() - 1 - y) * pixels.Width() + x) * 4;
    return RGB(bgr[2], bgr[1], bgr[0]);
}

} // namespace

std::optional<LoupePixels> ReadLoupePixels(HWND view, CPoint pixel)
{
    CapturedPixels captured;
    if (!CaptureWindowPixels(view, captured))
        return std::nullopt;
    LoupePixels colours{};
    for (int n = 0; n < 9; ++n)
        colours[static_cast<size_t>(n)] = PixelAt(captured, pixel.x + n % 3 - 1, pixel.y + n / 3 - 1);
    return colours;
}

void ShowOverlayPaintNow()
{
    // Wine keeps a window's painting in memory and hands it to the display when the thread is idle; a
    // zero wait for messages is such a moment, and the display then needs a moment of its own. On
    // Windows the paint is on the screen already, and this costs a millisecond.
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
    Sleep(1);
}
