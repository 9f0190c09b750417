#include "framework/gdi/Gdi.h"

#include "framework/windows/TemporaryWrapper.h"

#include <utility>

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (!object)
        return FALSE;
    DeleteObject();
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    return std::exchange(m_hObject, nullptr);
}

BOOL CGdiObject::DeleteObject()
{
    return m_hObject ? ::DeleteObject(Detach()) : FALSE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object)
{
    return TemporaryWrapper<CGdiObject>(object);
}
CPen* CPen::FromHandle(HPEN pen)
{
    return TemporaryWrapper<CPen>(pen);
}
CBrush* CBrush::FromHandle(HBRUSH brush)
{
    return TemporaryWrapper<CBrush>(brush);
}
CFont* CFont::FromHandle(HFONT font)
{
    return TemporaryWrapper<CFont>(font);
}
CBitmap* CBitmap::FromHandle(HBITMAP bitmap)
{
    return TemporaryWrapper<CBitmap>(bitmap);
}
CDC* CDC::FromHandle(HDC dc)
{
    return TemporaryWrapper<CDC>(dc);
}

BOOL CDC::Attach(HDC dc)
{
    if (!dc)
        return FALSE;
    DeleteDC();
    m_hDC = dc;
    return TRUE;
}

HDC CDC::Detach()
{
    return std::exchange(m_hDC, nullptr);
}

BOOL CDC::DeleteDC()
{
    return m_hDC ? ::DeleteDC(Detach()) : FALSE;
}

CPen* CDC::SelectObject(CPen* pen)
{
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pen->GetSafeHandle())));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, brush->GetSafeHandle())));
}

CFont* CDC::SelectObject(CFont* font)
{
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, font->GetSafeHandle())));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, bitmap->GetSafeHandle())));
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(index)));
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    const COLORREF previous = ::SetBkColor(m_hDC, color);
    ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, previous);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT previous{};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

CPaintDC::CPaintDC(WindowArg window) : m_hWnd(window)
{
    Attach(::BeginPaint(window, &m_ps));
}

CPaintDC::~CPaintDC()
{
    Detach();
    ::EndPaint(m_hWnd, &m_ps);
}

CClientDC::CClientDC(WindowArg window) : m_hWnd(window)
{
    Attach(::GetDC(window));
}

CClientDC::~CClientDC()
{
    if (HDC dc = Detach())
        ::ReleaseDC(m_hWnd, dc);
}

CWindowDC::CWindowDC(WindowArg window) : m_hWnd(window)
{
    Attach(::GetWindowDC(window));
}

CWindowDC::~CWindowDC()
{
    if (HDC dc = Detach())
        ::ReleaseDC(m_hWnd, dc);
}
