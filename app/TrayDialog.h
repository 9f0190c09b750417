#pragma once
#include "framework/dialogs/Dialog.h"
#include "framework/windows/Menu.h"

#include <shellapi.h>

// The message the notification-area icon sends to its dialog.
inline constexpr UINT WM_TRAY_NOTIFY = WM_USER + 1;

// A dialog that owns one notification-area icon with its tip and menu, and turns the icon's mouse
// notifications into virtual operations.
class CTrayDialog : public CDialog
{
public:
    CTrayDialog(UINT templateId, CWnd* parent);

    BOOL IsTrayIconShown() const { return m_bTrayIconShown; }
    // At most 127 characters are kept.
    void SetTrayTip(LPCTSTR tip);
    // FALSE when the icon was already shown or the shell refused it.
    BOOL AddTrayIcon();
    // FALSE when the icon was not shown or the shell refused.
    BOOL RemoveTrayIcon();
    void SetMinimizeToTray(bool minimizeToTray) { m_bMinimizeToTray = minimizeToTray; }
    HICON LoadTrayIcon(UINT resourceId);
    void LoadTrayMenu(UINT resourceId, UINT unused);

protected:
    // Each takes the cursor position of the notification.
    virtual void OnTrayLButtonDown(CPoint point);
    virtual void OnTrayLButtonDblClk(CPoint point);
    virtual void OnTrayRButtonDown(CPoint point);
    virtual void OnTrayRButtonDblClk(CPoint point);
    virtual void OnTrayMouseMove(CPoint point);

    int OnCreate(LPCREATESTRUCT create);
    void OnDestroy();
    void OnSysCommand(UINT command, LPARAM param);
    LRESULT OnTrayNotify(WPARAM iconId, LPARAM mouseMessage);

    CMenu m_trayMenu;

    DECLARE_MESSAGE_MAP()

private:
    static constexpr UINT kTrayIconId = 1;
    // The cursor position through the window's client-to-screen conversion.
    CPoint CursorThroughClientToScreen() const;

    NOTIFYICONDATA m_nid{};
    bool m_bTrayIconShown = false;
    bool m_bMinimizeToTray = true;
    UINT m_nDefaultMenuItem = 0;
};
