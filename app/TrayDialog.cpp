#include "app/TrayDialog.h"

#include "framework/windows/MessageMap.h"
#include "framework/app/WinApp.h"

BEGIN_MESSAGE_MAP(CTrayDialog, CDialog)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WM_TRAY_NOTIFY, &CTrayDialog::OnTrayNotify)
END_MESSAGE_MAP()

CTrayDialog::CTrayDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent)
{
    m_nid.cbSize = sizeof(m_nid);
    m_nid.uID = kTrayIconId;
    m_nid.uFlags = NIF_MESSAGE;
    m_nid.uCallbackMessage = WM_TRAY_NOTIFY;
}

void CTrayDialog::SetTrayTip(LPCTSTR tip)
{
    lstrcpyn(m_nid.szTip, tip ? tip : TEXT(""), ARRAYSIZE(m_nid.szTip));
    m_nid.uFlags |= NIF_TIP;
}

BOOL CTrayDialog::AddTrayIcon()
{
    if (m_bTrayIconShown)
        return FALSE;
    const BOOL added = Shell_NotifyIcon(NIM_ADD, &m_nid);
    if (added)
        m_bTrayIconShown = true;
    return added;
}

BOOL CTrayDialog::RemoveTrayIcon()
{
    if (!m_bTrayIconShown)
        return FALSE;
    const BOOL removed = Shell_NotifyIcon(NIM_DELETE, &m_nid);
    if (removed)
        m_bTrayIconShown = false;
    return removed;
}

HICON CTrayDialog::LoadTrayIcon(UINT resourceId)
{
    HICON icon = AfxGetApp()->LoadIcon(resourceId);
    if (icon) {
        m_nid.hIcon = icon;
        m_nid.uFlags |= NIF_ICON;
    }
    return icon;
}

void CTrayDialog::LoadTrayMenu(UINT resourceId, UINT)
{
    m_trayMenu.DestroyMenu();
    m_trayMenu.LoadMenu(resourceId);
}

void CTrayDialog::OnTrayLButtonDown(CPoint) {}

void CTrayDialog::OnTrayLButtonDblClk(CPoint)
{
    if (m_bMinimizeToTray && RemoveTrayIcon())
        ShowWindow(SW_SHOW);
}

void CTrayDialog::OnTrayRButtonDown(CPoint point)
{
    CMenu* popup = m_trayMenu.GetSubMenu(0);
    if (!popup || !popup->GetSafeHmenu())
        return;
    popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_BOTTOMALIGN, point.x, point.y, m_hWnd);
    popup->SetDefaultItem(m_nDefaultMenuItem, TRUE);
}

void CTrayDialog::OnTrayRButtonDblClk(CPoint) {}

void CTrayDialog::OnTrayMouseMove(CPoint) {}

int CTrayDialog::OnCreate(LPCREATESTRUCT create)
{
    const int result = CDialog::OnCreate(create);
    if (result != -1) {
        m_nid.hWnd = m_hWnd;
        m_nid.uID = kTrayIconId;
    }
    return result;
}

void CTrayDialog::OnDestroy()
{
    CDialog::OnDestroy();
    if (m_nid.hWnd && m_nid.uID && m_bTrayIconShown) {
        Shell_NotifyIcon(NIM_DELETE, &m_nid);
        m_bTrayIconShown = false;
    }
}

void CTrayDialog::OnSysCommand(UINT command, LPARAM param)
{
    if (m_bMinimizeToTray && (command & 0xFFF0) == SC_MINIMIZE) {
        if (AddTrayIcon())
            ShowWindow(SW_HIDE);
        return;
    }
    CDialog::OnSysCommand(command, param);
}

CPoint CTrayDialog::CursorThroughClientToScreen() const
{
    CPoint point;
    GetCursorPos(&point);
    ClientToScreen(&point);
    return point;
}

LRESULT CTrayDialog::OnTrayNotify(WPARAM iconId, LPARAM mouseMessage)
{
    if (iconId != kTrayIconId)
        return 0;
    switch (static_cast<UINT>(mouseMessage)) {
    case WM_RBUTTONDOWN:
    case WM_CONTEXTMENU: {
        CPoint point;
        GetCursorPos(&point);
        OnTrayRButtonDown(point);
        break;
    }
    case WM_LBUTTONDOWN: OnTrayLButtonDown(CursorThroughClientToScreen()); break;
    case WM_LBUTTONDBLCLK: OnTrayLButtonDblClk(CursorThroughClientToScreen()); break;
    case WM_RBUTTONDBLCLK: OnTrayRButtonDblClk(CursorThroughClientToScreen()); break;
    case WM_MOUSEMOVE: OnTrayMouseMove(CursorThroughClientToScreen()); break;
    default: break;
    }
    return 0;
}
