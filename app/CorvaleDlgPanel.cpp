#include "app/CorvaleDlg.h"

#include "resources/MainWindowIds.h"

#include <algorithm>
#include <iterator>

namespace {

// The levels and copy buttons that give way to the panel in the copy-buttons mode 1.
constexpr int kCopyButtons[] = {
    IDC_PASTE,
    IDC_COPY,
    IDC_LEVELS_FULL_RANGE,
    IDC_BLACK_POINT_LEFT,
    IDC_WHITE_POINT_RIGHT,
    IDC_BLACK_POINT_RIGHT,
    IDC_WHITE_POINT_LEFT,
};
constexpr DWORD kHistogramChangeWait = 3000;

} // namespace

void CCorvaleDlg::ShowHistogramPanel()
{
    if (m_nCopyButtonsMode == 1)
        for (int id : kCopyButtons) {
            CWnd* button = GetDlgItem(id);
            button->MoveWindow(-10, -10, -5, -5);
            button->ShowWindow(SW_HIDE);
        }
    m_histogram.Show(this, true);
}

void CCorvaleDlg::HideHistogramPanel()
{
    if (m_nCopyButtonsMode == 1 && m_bPanelArmed)
        for (int id : kCopyButtons)
            GetDlgItem(id)->ShowWindow(SW_SHOW);
    m_histogram.Show(this, false);
}

bool CCorvaleDlg::WaitForHistogramChange(HWND view)
{
    if (!view)
        return true;
    int before[3][256];
    std::copy(&m_histogram.m_nNorm[0][0], &m_histogram.m_nNorm[0][0] + 3 * 256, &before[0][0]);
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < kHistogramChangeWait) {
        // Without a capture the curves are not the view's: the caller must not go on from them.
        if (!m_histogram.Capture(view))
            return false;
        if (!std::equal(&before[0][0], &before[0][0] + 3 * 256, &m_histogram.m_nNorm[0][0]))
            return true;
    }
    return true;
}
