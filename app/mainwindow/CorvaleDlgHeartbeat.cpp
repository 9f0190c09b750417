#include "app/CorvaleApp.h"
#include "app/HostStart.h"
#include "app/mainwindow/CorvaleDlg.h"
#include "recipes/PictureStyleItems.h"
#include "resources/MainWindowIds.h"

int g_nTimerTicks = 0;
bool g_bHostMenuRead = false;

void CCorvaleDlg::OnTimer(UINT_PTR timerId)
{
    if (timerId == IDT_REFRESH) {
        OnRefresh();
        KillTimer(IDT_REFRESH);
        Default();
        return;
    }
    if (timerId == IDT_LOUPE) {
        DrawLoupe();
        return;
    }
    if (timerId == IDT_HOST_START) {
        FollowHostStart();
        return;
    }
    // No tick may start while this one runs: the timer is armed again only after the work.
    KillTimer(m_nTimerId);
    if (g_nTimerTicks % 2 == 1)
        m_batch.Execute();
    if (g_nTimerTicks == kHostCheckTick) {
        g_nTimerTicks = 0;
        switch (ScanForHostProcess()) {
        case HostProcessScan::Found: m_bHostRunning = true; break;
        case HostProcessScan::NotFound:
            // Only a host that was seen can be missed; one never found keeps the program waiting.
            if (m_bHostRunning && !m_bHostGone) {
                m_bHostGone = true;
                m_dwHostGoneTick = GetTickCount();
                m_batch.TakeOnlyWrittenFiles();
            }
            break;
        case HostProcessScan::Failed: break;
        }
    } else
        ++g_nTimerTicks;
    if (m_bHostGone)
        EndWhenWrittenFilesAreFinished();
    else {
        OnPaint();
        PlaceEditTools();
        ArmHeartbeat();
    }
    Default();
}

void CCorvaleDlg::EndWhenWrittenFilesAreFinished()
{
    // The files the host wrote before it went are the user's work: they are finished first, within a
    // bound, so that an image that takes too long cannot keep the program alive without its host.
    constexpr DWORD kHostGoneFinishMs = 60000;
    if (!m_batch.IsIdle() && GetTickCount() - m_dwHostGoneTick <= kHostGoneFinishMs) {
        ArmHeartbeat();
        return;
    }
    OnQuit();
}

void CCorvaleDlg::OnPaint()
{
    if (IsIconic()) {
        CPaintDC dc(m_hWnd);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
        CRect client;
        GetClientRect(&client);
        const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
        const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
        dc.DrawIcon(x, y, m_hIcon);
        return;
    }
    if (!g_bHostMenuRead)
        g_bHostMenuRead = DetectHostLanguage();
    AttachToHostBatchDialog();
    CTrayDialog::OnPaint();
}

HCURSOR CCorvaleDlg::OnQueryDragIcon()
{
    return static_cast<HCURSOR>(m_hIcon);
}

HBRUSH CCorvaleDlg::OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor)
{
    CTrayDialog::OnCtlColor(dc, control, ctlColor);
    const int id = control ? control->GetDlgCtrlID() : 0;
    const HWND parent = control ? ::GetParent(control->m_hWnd) : nullptr;
    // The edit part of a drop-down list is a child of the list, not of the dialog.
    const int listId = parent && parent != m_hWnd ? ::GetDlgCtrlID(parent) : id;
    if (ctlColor == CTLCOLOR_EDIT || ctlColor == CTLCOLOR_LISTBOX || ctlColor == CTLCOLOR_STATIC) {
        if (listId == IDC_PICTURE_STYLE || listId == IDC_RECIPES) {
            dc->SetTextColor(RGB(0, 0, 0));
            dc->SetBkColor(kVisibleWhite);
        }
    }
    switch (id) {
    case IDC_RED:
    case IDC_GREEN:
    case IDC_BLUE:
    case IDC_O:
    case IDC_U:
    case IDC_LUMINANCE:
    case IDC_STATS: return m_brushVisibleWhite;
    default: return m_brushTransparent;
    }
}

void CCorvaleDlg::OnRefresh()
{
    CRect area;
    GetWindowRect(&area);
    ScreenToClient(&area);
    CDC* dc = GetDC();
    if (!dc)
        return;
    dc->FillSolidRect(&area, kOverlayColourKey);
    m_histogram.Show(this, false);
    if (m_channels.m_bRgb && m_bPanelArmed && m_bPanelPinned)
        m_histogram.Show(this, true);
    ReleaseDC(dc);
}

void CCorvaleDlg::OnQuit()
{
    // The last box's loop answers the tray as any other: a second Quit meanwhile has nothing to add.
    if (m_bQuitting)
        return;
    m_bQuitting = true;
    KillTimer(m_nTimerId);
    KillTimer(IDT_HOST_START);
    m_batch.StopForExit();
    m_batch.ShowUnfinishedFiles(m_hWnd);
    CTrayDialog::OnOK();
}

void CCorvaleDlg::OnDestroy()
{
    DeleteCustomPictureStyleItems(m_cbPictureStyle);
    CTrayDialog::OnDestroy();
    theApp.m_hwndKeyFilter = nullptr;
}
