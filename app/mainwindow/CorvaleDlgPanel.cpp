#include "app/mainwindow/CorvaleDlg.h"

#include "resources/MainWindowIds.h"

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
    return m_histogram.WaitForChange(view);
}
