#include "edittools/histogram/HistogramPanel.h"

#include "edittools/capture/ForeignPixels.h"
#include "edittools/pixels/PreviewPixels.h"
#include "edittools/pixels/PreviewState.h"
#include "hostlink/HostWindows.h"

#include <cstring>

bool HistogramPanel::Capture(HWND view)
{
    if (!view)
        return false;
    m_stats.m_nBlackPixels = 0;
    m_stats.m_nWhitePixels = 0;
    std::memset(m_nCount, 0, sizeof(m_nCount));

    CapturedPixels pixels;
    if (!CaptureWindowPixels(view, pixels))
        return false;
    const CaptureGlobalsScope scope(pixels, g_pPreviewBits, g_nPreviewWidth, g_nPreviewHeight);
    int left = 0, top = 0, right = pixels.Width() - 1, bottom = pixels.Height() - 1;
    FindPreviewImageBounds(left, top, right, bottom);
    const bool showFilter = NeedsPreviewFilter(left, top, right, bottom);
    CountPreviewCapture(left, top, right, bottom);
    if (showFilter)
        PaintOverWindow(view, pixels);
    return true;
}

void HistogramPanel::Update(CWnd* mainWindow)
{
    const HWND editWindow = FindHostEditWindow();
    if (!editWindow)
        return;
    const HWND view = FindHostImageView();
    if (!view || !FindHostEditPalette().palette)
        return;
    if (Capture(view))
        Paint(mainWindow);
}
