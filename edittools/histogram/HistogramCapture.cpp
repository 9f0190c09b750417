#include "edittools/histogram/HistogramPanel.h"

#include "edittools/capture/ForeignPixels.h"
#include "edittools/pixels/PreviewPixels.h"
#include "edittools/pixels/PreviewState.h"
#include "hostlink/HostWindows.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr DWORD kHistogramChangeWait = 3000;

} // namespace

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

bool HistogramPanel::WaitForChange(HWND view)
{
    if (!view)
        return true;
    int before[3][256];
    std::copy(&m_nNorm[0][0], &m_nNorm[0][0] + 3 * 256, &before[0][0]);
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < kHistogramChangeWait) {
        // Without a capture the curves are not the view's: the caller must not go on from them.
        if (!Capture(view))
            return false;
        if (!std::equal(&before[0][0], &before[0][0] + 3 * 256, &m_nNorm[0][0]))
            return true;
    }
    return true;
}
