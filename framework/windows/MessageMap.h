#pragma once
// Message maps. A class with a map says DECLARE_MESSAGE_MAP() in its body, and its source file holds
//
//     BEGIN_MESSAGE_MAP(CMyDialog, CDialog)
//         ON_WM_TIMER()
//         ON_BN_CLICKED(IDC_GO, &CMyDialog::OnGo)
//     END_MESSAGE_MAP()
//
// Each entry turns the message parameters into the handler's typed arguments. The first entry that
// matches, from the class's own table down to CWnd's, handles the message, and the message then never
// reaches the window's previous procedure unless the handler calls Default() (directly or through the
// base handler). Handlers may be protected.
#include "framework/gdi/Gdi.h"
#include "framework/controls/ScrollBar.h"
#include "framework/windows/Wnd.h"

#define DECLARE_MESSAGE_MAP()                                                                                          \
protected:                                                                                                             \
    static const MessageMap* GetThisMessageMap();                                                                      \
    const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                         \
    const MessageMap* theClass::GetMessageMap() const                                                                  \
    {                                                                                                                  \
        return GetThisMessageMap();                                                                                    \
    }                                                                                                                  \
    const MessageMap* theClass::GetThisMessageMap()                                                                    \
    {                                                                                                                  \
        using ThisClass = theClass;                                                                                    \
        using TheBaseClass = baseClass;                                                                                \
        static_cast<void>(sizeof(ThisClass*));                                                                         \
        static const MessageMapEntry entries[] = {
#define END_MESSAGE_MAP()                                                                                              \
    {                                                                                                                  \
        0, 0, 0, 0, nullptr                                                                                            \
    }                                                                                                                  \
    }                                                                                                                  \
    ;                                                                                                                  \
    static const MessageMap map{&TheBaseClass::GetThisMessageMap, entries};                                            \
    return &map;                                                                                                       \
    }

// The handler of an entry: self is the window object as ThisClass, wParam and lParam the message's.
#define FRAMEWORK_HANDLER(...)                                                                                         \
    [](CWnd* window, [[maybe_unused]] UINT message, [[maybe_unused]] WPARAM wParam,                                    \
       [[maybe_unused]] LPARAM lParam) -> LRESULT {                                                                    \
        [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(window);                                            \
        __VA_ARGS__                                                                                                    \
    }
#define FRAMEWORK_MESSAGE_ENTRY(message, ...) {message, message, 0, 0, FRAMEWORK_HANDLER(__VA_ARGS__)},
#define FRAMEWORK_X(lParam)                   static_cast<int>(static_cast<short>(LOWORD(lParam)))
#define FRAMEWORK_Y(lParam)                   static_cast<int>(static_cast<short>(HIWORD(lParam)))
#define FRAMEWORK_POINT(lParam)               CPoint(FRAMEWORK_X(lParam), FRAMEWORK_Y(lParam))

// LRESULT handler(WPARAM, LPARAM) for any message.
#define ON_MESSAGE(message, memberFxn)                                                                                 \
    FRAMEWORK_MESSAGE_ENTRY(                                                                                           \
        message, return (self->*static_cast<LRESULT (ThisClass::*)(WPARAM, LPARAM)>(memberFxn))(wParam, lParam);)

// WM_COMMAND with a notification code from a control or menu id.
#define ON_CONTROL(code, id, memberFxn)                                                                                \
    {                                                                                                                  \
        WM_COMMAND, WM_COMMAND, static_cast<UINT>(code), static_cast<UINT>(id),                                        \
            FRAMEWORK_HANDLER((self->*static_cast<void (ThisClass::*)()>(memberFxn))(); return 0;)                     \
    }                                                                                                                  \
    ,
#define ON_COMMAND(id, memberFxn)       ON_CONTROL(0, id, memberFxn)
#define ON_BN_CLICKED(id, memberFxn)    ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn)  ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn)     ON_CONTROL(EN_CHANGE, id, memberFxn)

// A control's own notification, handed back by its parent; the parent then does not see it.
#define ON_CONTROL_REFLECT(code, memberFxn)                                                                            \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_COMMAND, WM_REFLECT_BASE + WM_COMMAND, static_cast<UINT>(code), 0,                        \
            FRAMEWORK_HANDLER((self->*static_cast<void (ThisClass::*)()>(memberFxn))(); return 1;)                     \
    }                                                                                                                  \
    ,

// HBRUSH OnCtlColor(CDC*, CWnd* control, UINT CTLCOLOR_xxx) for every WM_CTLCOLORxxx.
#define ON_WM_CTLCOLOR()                                                                                               \
    {                                                                                                                  \
        WM_CTLCOLORMSGBOX, WM_CTLCOLORSTATIC, 0, 0,                                                                    \
            FRAMEWORK_HANDLER(return reinterpret_cast<LRESULT>(self->OnCtlColor(                                       \
                CDC::FromHandle(reinterpret_cast<HDC>(wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(lParam)),      \
                message - WM_CTLCOLORMSGBOX));)                                                                        \
    }                                                                                                                  \
    ,
// HBRUSH CtlColor(CDC*, UINT CTLCOLOR_xxx) in the control; a null brush leaves the colours to the parent.
#define ON_WM_CTLCOLOR_REFLECT()                                                                                       \
    {                                                                                                                  \
        WM_REFLECT_BASE + WM_CTLCOLORMSGBOX, WM_REFLECT_BASE + WM_CTLCOLORSTATIC, 0, 0,                                \
            FRAMEWORK_HANDLER(return reinterpret_cast<LRESULT>(self->CtlColor(                                         \
                CDC::FromHandle(reinterpret_cast<HDC>(wParam)), message - WM_REFLECT_BASE - WM_CTLCOLORMSGBOX));)      \
    }                                                                                                                  \
    ,

#define ON_WM_PAINT() FRAMEWORK_MESSAGE_ENTRY(WM_PAINT, self->OnPaint(); return 0;)
#define ON_WM_QUERYDRAGICON()                                                                                          \
    FRAMEWORK_MESSAGE_ENTRY(WM_QUERYDRAGICON, return reinterpret_cast<LRESULT>(self->OnQueryDragIcon());)
#define ON_WM_TIMER() FRAMEWORK_MESSAGE_ENTRY(WM_TIMER, self->OnTimer(static_cast<UINT_PTR>(wParam)); return 0;)
#define ON_WM_CREATE()                                                                                                 \
    FRAMEWORK_MESSAGE_ENTRY(WM_CREATE, return self->OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));)
#define ON_WM_DESTROY() FRAMEWORK_MESSAGE_ENTRY(WM_DESTROY, self->OnDestroy(); return 0;)
#define ON_WM_SYSCOMMAND()                                                                                             \
    FRAMEWORK_MESSAGE_ENTRY(WM_SYSCOMMAND, self->OnSysCommand(static_cast<UINT>(wParam), lParam); return 0;)
#define FRAMEWORK_MOUSE_ENTRY(message, handler)                                                                        \
    FRAMEWORK_MESSAGE_ENTRY(message, self->handler(static_cast<UINT>(wParam), FRAMEWORK_POINT(lParam)); return 0;)
#define ON_WM_LBUTTONDOWN() FRAMEWORK_MOUSE_ENTRY(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP()   FRAMEWORK_MOUSE_ENTRY(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_RBUTTONDOWN() FRAMEWORK_MOUSE_ENTRY(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_MOUSEMOVE()   FRAMEWORK_MOUSE_ENTRY(WM_MOUSEMOVE, OnMouseMove)
// The point of WM_MOUSEWHEEL is in screen coordinates, as the system gives it.
#define ON_WM_MOUSEWHEEL()                                                                                             \
    FRAMEWORK_MESSAGE_ENTRY(WM_MOUSEWHEEL,                                                                             \
                            return self->OnMouseWheel(GET_KEYSTATE_WPARAM(wParam), GET_WHEEL_DELTA_WPARAM(wParam),     \
                                                      FRAMEWORK_POINT(lParam));)
#define ON_WM_SETCURSOR()                                                                                              \
    FRAMEWORK_MESSAGE_ENTRY(WM_SETCURSOR, return self->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(wParam)),   \
                                                                   LOWORD(lParam), HIWORD(lParam));)
#define ON_WM_ERASEBKGND()                                                                                             \
    FRAMEWORK_MESSAGE_ENTRY(WM_ERASEBKGND, return self->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));)
// The scroll bar is null for a window's own scroll bars; trackbars arrive as scroll bars too.
#define FRAMEWORK_SCROLL_ENTRY(message, handler)                                                                       \
    FRAMEWORK_MESSAGE_ENTRY(message,                                                                                   \
                            self->handler(LOWORD(wParam), HIWORD(wParam),                                              \
                                          static_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)))); \
                            return 0;)
#define ON_WM_HSCROLL() FRAMEWORK_SCROLL_ENTRY(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() FRAMEWORK_SCROLL_ENTRY(WM_VSCROLL, OnVScroll)
#define ON_WM_MOVE()    FRAMEWORK_MESSAGE_ENTRY(WM_MOVE, self->OnMove(FRAMEWORK_X(lParam), FRAMEWORK_Y(lParam)); return 0;)
#define ON_WM_MOVING()                                                                                                 \
    FRAMEWORK_MESSAGE_ENTRY(WM_MOVING, self->OnMoving(static_cast<UINT>(wParam), reinterpret_cast<LPRECT>(lParam));    \
                            return TRUE;)
#define ON_WM_DRAWITEM()                                                                                               \
    FRAMEWORK_MESSAGE_ENTRY(WM_DRAWITEM,                                                                               \
                            self->OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));    \
                            return TRUE;)
