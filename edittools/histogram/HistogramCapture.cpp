#include "edittools/histogram/HistogramPanel.h"

#include "edittools/capture/ForeignPixels.h"
#include "edittools/pixels/PreviewPixels.h"
#include "edittools/pixels/PreviewState.h"
#include "hostlink/HostWindows.h"

#include <cstring>

namespace {

// The view's capture as the pixel functions see it, for as long as one capture runs.
class PreviewCaptureScope
{
public:
    explicit PreviewCaptureScope(const CapturedPixels& pixels)
    {
        g_pPreviewBits = pixels.Bits();
        g_nPreviewWidth = pixels.Width();
        g_nPreviewHeight = pixels.Height();
    }
    ~PreviewCaptureScope()
    {
        g_pPreviewBits = nullptr;
        g_nPreviewWidth = g_nPreviewHeight = 0;
    }
    PreviewCaptureScope(const PreviewCaptureScope&) = delete;
    PreviewCaptureScope& operator=(const PreviewCaptureScope&) = delete;
};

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
    const PreviewCaptureScope scope(pixels);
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
