#include "app/CorvaleDlg.h"

#include "edittools/loupe/LoupeGrid.h"
#include "edittools/loupe/LoupePixels.h"
#include "hostlink/HostWindows.h"

bool g_bLoupeShown = false;
bool g_bLoupeActive = false;
bool g_bLoupeErased = true;

namespace {

// The overlay lets the mouse through where the cursor is, so no mouse message tells the loupe that the
// cursor has moved: while the loupe is on, a short timer looks.
constexpr UINT kLoupePeriod = 50;

} // namespace

void CCorvaleDlg::OnBnClickedLoupe()
{
    m_bLoupe = !m_bLoupe;
    ShowLoupe(m_bLoupe);
}

void CCorvaleDlg::ShowLoupe(bool state)
{
    if (state == g_bLoupeShown)
        return;
    g_bLoupeShown = state;
    if (state) {
        SetTimer(IDT_LOUPE, kLoupePeriod);
        DrawLoupe();
        return;
    }
    KillTimer(IDT_LOUPE);
    EraseLoupeGrid();
}

void CCorvaleDlg::EraseLoupeGrid()
{
    CDC* dc = GetDC();
    if (!dc)
        return;
    CBrush key(kLoupeErased);
    dc->FillRect(LoupeGridArea(m_ptLoupeLast, m_ptLoupeOffset), &key);
    ReleaseDC(dc);
}

void CCorvaleDlg::DrawLoupe()
{
    if (!m_bLoupe && !g_bLoupeActive)
        return;
    g_bLoupeActive = m_bLoupe;
    if (!m_bLoupe) {
        EraseLoupeGrid();
        return;
    }
    const HWND view = FindHostImageView();
    if (!view)
        return;
    CRect client;
    ::GetClientRect(view, &client);
    const CRect bounds(client.left, client.top, client.right - 1, client.bottom - 1);

    CPoint cursor, pixel;
    GetCursorPos(&cursor);
    pixel = cursor;
    ScreenToClient(&cursor);
    ::ScreenToClient(view, &pixel);

    if (!LoupeNeighbourhoodInside(pixel, bounds)) {
        if (g_bLoupeErased)
            return;
        g_bLoupeErased = true;
        EraseLoupeGrid();
        return;
    }
    if (!g_bLoupeErased) {
        if (cursor == m_ptLoupeLast)
            return;
        EraseLoupeGrid();
        ShowOverlayPaintNow();
    }
    g_bLoupeErased = false;
    m_ptLoupeLast = cursor;
    m_ptLoupeOffset = FlipLoupeOffset(m_ptLoupeOffset, pixel, bounds);

    const std::optional<LoupePixels> colours = ReadLoupePixels(view, pixel);
    CDC* dc = GetDC();
    if (!colours || !dc) {
        if (dc)
            ReleaseDC(dc);
        return;
    }
    for (int n = 0; n < 9; ++n)
        PaintLoupeCell(*dc, LoupeCellOrigin(m_ptLoupeLast, m_ptLoupeOffset, n), (*colours)[static_cast<size_t>(n)], n,
                       &m_font);
    ReleaseDC(dc);
}
