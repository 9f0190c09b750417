#pragma once
#include <windows.h>

#include "framework/gdi/Geometry.h"
#include "framework/windows/RuntimeClass.h"
#include "framework/text/String.h"

class CDC;
class CDataExchange;
class CFont;
class CMenu;
class CScrollBar;
class CWnd;

// A message map is a static table per class, chained to its base class's table (framework/windows/MessageMap.h).
struct MessageMapEntry
{
    UINT message; // first message of the range the entry takes
    UINT lastMessage; // last message of that range
    UINT code; // WM_COMMAND entries only: the notification code
    UINT id; // WM_COMMAND entries only: the command or control id
    LRESULT (*handler)(CWnd* window, UINT message, WPARAM wParam, LPARAM lParam);
};

struct MessageMap
{
    const MessageMap* (*base)();
    const MessageMapEntry* entries; // ends with an entry whose handler is null
};

// Messages a parent hands back to the child they concern; a child's map takes them as this base plus
// the message (ON_WM_CTLCOLOR_REFLECT, ON_CONTROL_REFLECT).
constexpr UINT WM_REFLECT_BASE = 0xBC00;

// A window object. Objects of the program's classes own their window from creation (or subclassing) on
// and receive every message through their message map; FromHandle wraps any other window in a
// temporary object. An object may also exist without a window (m_hWnd null).
class CWnd
{
public:
    CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // Destroys a window the object still owns; a temporary wrapper never destroys its window.
    virtual ~CWnd();

    HWND m_hWnd = nullptr;
    operator HWND() const { return m_hWnd; }
    HWND GetSafeHwnd() const { return m_hWnd; }

    // The object that owns the window, else a temporary wrapper that lives as long as the window (null
    // for a null handle).
    static CWnd* FromHandle(HWND window);
    // The object that owns the window, or null.
    static CWnd* FromHandlePermanent(HWND window);

    // Takes over an existing window (a template control): its messages reach this object's map first,
    // then the window's previous procedure. PreSubclassWindow runs before the first message.
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Gives the window back to its previous procedure; the object is left without a window.
    HWND UnsubclassWindow();
    virtual void PreSubclassWindow();

    // Creates a window owned by this object; it receives WM_NCCREATE and WM_CREATE already. A null class
    // name creates a plain framework window.
    BOOL CreateEx(DWORD exStyle, LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                  UINT id, LPVOID param = nullptr);
    BOOL Create(LPCTSTR className, LPCTSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    virtual BOOL DestroyWindow();

    // Dispatch: WindowProc offers the message to the map (OnWndMsg); what the map does not take goes to
    // DefWindowProc, the window's previous procedure (DefDlgProc for dialogs, the class procedure for
    // subclassed controls).
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_COMMAND, by the message map's command entries.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    // A message the parent received about this child; TRUE when this child's map handled it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Called by the framework's message loops for the message's window and each of its parents, before
    // dispatch; TRUE consumes the message.
    virtual BOOL PreTranslateMessage(MSG* msg);
    // After the window's last message (WM_NCDESTROY); the object no longer has a window.
    virtual void PostNcDestroy();
    // The answer to a message whose handling threw: the message's documented failure value, so that
    // no sender reads a failed handler as one of its protocol's answers. -1 for WM_CREATE, else 0; a
    // class whose own messages document another failure value says so here.
    virtual LRESULT HandlerFailureResult(UINT message) const;
    // The message being handled, passed on to DefWindowProc.
    LRESULT Default();
    // The message being handled, with the time and cursor position of the last message retrieved.
    static const MSG* GetCurrentMessage();

    virtual const CRuntimeClass* GetRuntimeClass() const;
    static const CRuntimeClass classCWnd;

    // Runs DoDataExchange into the controls (FALSE) or out of them (TRUE). FALSE when a field was
    // refused: the user was told, that control has the focus and the fields after it were not exchanged.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    // Window helpers.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE)
    {
        ::MoveWindow(m_hWnd, x, y, width, height, repaint);
    }
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE)
    {
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
    }
    // insertAfter: a window, or one of wndTop, wndBottom, wndTopMost, wndNoTopMost.
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
    {
        return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, cx, cy, flags);
    }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    void SetWindowText(LPCTSTR text) { ::SetWindowText(m_hWnd, text); }
    int GetWindowText(LPTSTR buffer, int size) const { return ::GetWindowText(m_hWnd, buffer, size); }
    void GetWindowText(CString& text) const;
    int GetWindowTextLength() const { return ::GetWindowTextLength(m_hWnd); }
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;
    void Invalidate(BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(LPCRECT rect, BOOL erase = TRUE) { ::InvalidateRect(m_hWnd, rect, erase); }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_EXSTYLE)); }
    // Both return whether the style changed; flags other than 0 also apply it with SetWindowPos.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    void ScreenToClient(LPPOINT point) const { ::ScreenToClient(m_hWnd, point); }
    void ScreenToClient(LPRECT rect) const;
    void ClientToScreen(LPPOINT point) const { ::ClientToScreen(m_hWnd, point); }
    void ClientToScreen(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const { ::GetClientRect(m_hWnd, rect); }
    void GetWindowRect(LPRECT rect) const { ::GetWindowRect(m_hWnd, rect); }
    CWnd* SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
    static CWnd* GetFocus() { return FromHandle(::GetFocus()); }
    BOOL SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
    BOOL IsIconic() const { return ::IsIconic(m_hWnd); }
    BOOL IsChild(const CWnd* window) const { return window && ::IsChild(m_hWnd, window->m_hWnd); }
    HICON SetIcon(HICON icon, BOOL big)
    {
        return reinterpret_cast<HICON>(
            SendMessage(WM_SETICON, big ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
    }
    // A wrapper that does not own the menu; null when the window has no system menu.
    CMenu* GetSystemMenu(BOOL revert) const;
    BOOL OpenClipboard() { return ::OpenClipboard(m_hWnd); }
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, TIMERPROC timerProc = nullptr)
    {
        return ::SetTimer(m_hWnd, id, elapse, timerProc);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    static CWnd* GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

    // Special insertAfter values for SetWindowPos.
    static const CWnd wndTop;
    static const CWnd wndBottom;
    static const CWnd wndTopMost;
    static const CWnd wndNoTopMost;

protected:
    virtual void DoDataExchange(CDataExchange* dx);

    static const MessageMap* GetThisMessageMap();
    virtual const MessageMap* GetMessageMap() const;

    // Default handlers of the typed map entries: the window's previous procedure.
    void OnPaint() { Default(); }
    HCURSOR OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
    HBRUSH OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
    void OnTimer(UINT_PTR) { Default(); }
    int OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
    void OnDestroy() { Default(); }
    void OnSysCommand(UINT, LPARAM) { Default(); }
    void OnLButtonDown(UINT, CPoint) { Default(); }
    void OnLButtonUp(UINT, CPoint) { Default(); }
    void OnRButtonDown(UINT, CPoint) { Default(); }
    void OnMouseMove(UINT, CPoint) { Default(); }
    BOOL OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
    BOOL OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
    BOOL OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
    void OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
    void OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
    void OnMove(int, int) { Default(); }
    void OnMoving(UINT, LPRECT) { Default(); }
    void OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }

    WNDPROC m_pfnSuper = nullptr; // the window's procedure before this object took it over

private:
    friend class WindowAttachment;
    enum class Special
    {
        Wrapper
    };
    CWnd(HWND handle, Special);

    static LRESULT CALLBACK FrameworkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Attach(HWND window);
    void DetachAfterLastMessage();
    // The one entry of reflection, before any handler of this window: a control's WM_COMMAND
    // notification or colour request is offered to the control itself (ON_CONTROL_REFLECT,
    // ON_WM_CTLCOLOR_REFLECT); TRUE when the control took it.
    BOOL ReflectToControl(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);

    bool m_temporary = false;
};
