#include "edittools/capture/ForeignPixels.h"

namespace {

// Wine reaches another process's child windows only through the screen.
bool WindowsReachedThroughScreen()
{
    static const bool underWine = GetProcAddress(GetModuleHandle(TEXT("ntdll.dll")), "wine_get_version") != nullptr;
    return underWine;
}

// A device context showing the window's client area at `origin`, and how to give it back.
struct ClientAreaDc
{
    HWND owner = nullptr;
    HDC dc = nullptr;
    POINT origin{};
};

ClientAreaDc GetClientAreaDc(HWND window)
{
    ClientAreaDc result;
    if (!WindowsReachedThroughScreen()) {
        result.owner = window;
        result.dc = GetDC(window);
        return result;
    }
    if (!ClientToScreen(window, &result.origin))
        return result;
    // What this process drew into its own windows reaches the screen only when its thread next waits
    // for messages; a zero wait does that without taking any message.
    MsgWaitForMultipleObjectsEx(0, nullptr, 0, QS_ALLINPUT, 0);
    result.dc = GetDC(nullptr);
    return result;
}

void ReleaseClientAreaDc(const ClientAreaDc& area)
{
    ReleaseDC(area.owner, area.dc);
}

} // namespace

CapturedPixels::~CapturedPixels()
{
    Release();
}

void CapturedPixels::Release()
{
    if (m_dc && m_previous)
        SelectObject(m_dc, m_previous);
    if (m_bitmap)
        DeleteObject(m_bitmap);
    if (m_dc)
        DeleteDC(m_dc);
    m_dc = nullptr;
    m_bitmap = nullptr;
    m_previous = nullptr;
    m_bits = nullptr;
    m_width = m_height = 0;
}

bool CapturedPixels::Allocate(int width, int height)
{
    Release();
    if (width <= 0 || height <= 0)
        return false;
    m_dc = CreateCompatibleDC(nullptr);
    if (!m_dc)
        return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height; // bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_bitmap = CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!m_bitmap || !bits) {
        Release();
        return false;
    }
    m_previous = SelectObject(m_dc, m_bitmap);
    if (!m_previous) {
        Release();
        return false;
    }
    m_bits = static_cast<BYTE*>(bits);
    m_width = width;
    m_height = height;
    return true;
}

bool CaptureWindowPixels(HWND window, CapturedPixels& into)
{
    into.Release();
    RECT client{};
    if (!window || !GetClientRect(window, &client))
        return false;
    const ClientAreaDc source = GetClientAreaDc(window);
    if (!source.dc)
        return false;
    bool copied =
        into.Allocate(client.right, client.bottom) &&
        BitBlt(into.Dc(), 0, 0, client.right, client.bottom, source.dc, source.origin.x, source.origin.y, SRCCOPY);
    ReleaseClientAreaDc(source);
    // The bits are read directly next; the copy must be complete first.
    GdiFlush();
    if (!copied)
        into.Release();
    return copied;
}

bool PaintOverWindow(HWND window, const CapturedPixels& pixels)
{
    if (!window || !pixels.Dc())
        return false;
    const ClientAreaDc target = GetClientAreaDc(window);
    if (!target.dc)
        return false;
    const bool painted = BitBlt(target.dc, target.origin.x, target.origin.y, pixels.Width(), pixels.Height(),
                                pixels.Dc(), 0, 0, SRCCOPY);
    ReleaseClientAreaDc(target);
    GdiFlush();
    return painted;
}
