#include "framework/controls/ToolTipCtrl.h"

namespace {
TTTOOLINFO ToolInfo(CWnd* window, LPCTSTR text, UINT_PTR toolId)
{
    TTTOOLINFO info{};
    info.cbSize = sizeof(info);
    info.hwnd = window ? window->m_hWnd : nullptr;
    info.uId = toolId;
    info.hinst = GetModuleHandle(nullptr);
    info.lpszText = const_cast<LPTSTR>(text);
    return info;
}
} // namespace

BOOL CToolTipCtrl::Create(CWnd* owner, DWORD style)
{
    return CreateEx(WS_EX_TOPMOST, TEXT("tooltips_class32"), nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP | style,
                    RECT{0, 0, 0, 0}, owner, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCTSTR text, LPCRECT rect, UINT_PTR toolId)
{
    TTTOOLINFO info = ToolInfo(window, text, toolId);
    if (rect)
        info.rect = *rect;
    else if (window)
        ::GetClientRect(window->m_hWnd, &info.rect);
    return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* window, UINT_PTR toolId)
{
    TTTOOLINFO info = ToolInfo(window, text, toolId);
    SendMessage(TTM_UPDATETIPTEXT, 0, reinterpret_cast<LPARAM>(&info));
}
