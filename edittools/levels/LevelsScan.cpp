#include "edittools/levels/LevelsScan.h"

#include "edittools/capture/ForeignPixels.h"
#include "edittools/pixels/PreviewPixels.h"
#include "edittools/pixels/PreviewState.h"

bool ScanLevelsCapture(const CapturedPixels& capture, LevelsScan& scan)
{
    scan.whiteX = scan.whiteY = scan.blackX = scan.blackY = -1;
    const int width = capture.Width();
    const int row = LevelsScanRow(0, capture.Height());
    scan.whiteY = scan.blackY = row;
    if (!capture.Bits() || row < 0 || row >= capture.Height())
        return false;
    const CaptureGlobalsScope scope(capture, g_pLevelsBits, g_nLevelsWidth, g_nLevelsHeight);
    auto onTrack = [](COLORREF pixel) { return pixel == kLevelsHandleColour || pixel == kLevelsTrackColour; };
    bool endFound = false;
    for (int x = 0; x < width; ++x) {
        const COLORREF pixel = GetLevelsPixel(x, row);
        if (!endFound && onTrack(pixel)) {
            scan.leftEnd = x;
            endFound = true;
        }
        if (pixel == kLevelsHandleColour) {
            scan.blackX = x;
            break;
        }
    }
    endFound = false;
    for (int x = width - 1; x >= 0; --x) {
        const COLORREF pixel = GetLevelsPixel(x, row);
        if (!endFound && onTrack(pixel)) {
            scan.rightEnd = x;
            endFound = true;
        }
        if (pixel == kLevelsHandleColour) {
            scan.whiteX = x;
            break;
        }
    }
    return scan.blackX >= 0 && scan.whiteX >= 0;
}

bool FindLevelsHandles(HWND control, LevelsScan& scan)
{
    if (!control)
        return false;
    scan.whiteX = scan.whiteY = scan.blackX = scan.blackY = -1;
    CapturedPixels capture;
    return CaptureWindowPixels(control, capture) && ScanLevelsCapture(capture, scan);
}
