#include "app/mainwindow/CorvaleDlg.h"

#include "edittools/pixels/PreviewState.h"
#include "hostlink/HostRepaint.h"
#include "hostlink/HostWindows.h"

// The preview buttons: each asks the host to repaint its image view, then changes the preview; once
// the host's unfiltered repaint is on screen, one capture filters it under the new preview, so the
// change shows at once instead of at the next capture.

namespace {

constexpr DWORD kHostRepaintWait = 3000;

} // namespace

void CCorvaleDlg::ChangePreview(void (*change)())
{
    const HWND view = FindHostEditWindow() ? FindHostImageView() : nullptr;
    if (view)
        ::InvalidateRect(view, nullptr, TRUE);
    change();
    if (view && WaitForHostRepaint(view, kHostRepaintWait))
        m_histogram.Update(this);
}

void CCorvaleDlg::OnBnClickedGray()
{
    ChangePreview([] { g_bPreviewGray = !g_bPreviewGray; });
}

void CCorvaleDlg::OnBnClickedAllChannels()
{
    ChangePreview([] { g_nPreviewChannel = kPreviewAllChannels; });
}

void CCorvaleDlg::OnBnClickedRedChannel()
{
    ChangePreview([] { g_nPreviewChannel = kPreviewRed; });
}

void CCorvaleDlg::OnBnClickedGreenChannel()
{
    ChangePreview([] { g_nPreviewChannel = kPreviewGreen; });
}

void CCorvaleDlg::OnBnClickedBlueChannel()
{
    ChangePreview([] { g_nPreviewChannel = kPreviewBlue; });
}

void CCorvaleDlg::OnBnClickedAlertPlus()
{
    ChangePreview([] { g_bAlertHighlights = !g_bAlertHighlights; });
}

void CCorvaleDlg::OnBnClickedAlertMinus()
{
    ChangePreview([] { g_bAlertShadows = !g_bAlertShadows; });
}
