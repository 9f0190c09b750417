#include "edittools/loupe/Loupe.h"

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

void EraseLoupeGrid(const LoupeState& loupe, CWnd& overlay)
{
    CDC* dc = overlay.GetDC();
    if (!dc)
        return;
    CBrush key(kOverlayColourKey);
    dc->FillRect(LoupeGridArea(loupe.m_ptLoupeLast, loupe.m_ptLoupeOffset), &key);
    overlay.ReleaseDC(dc);
}

} // namespace

void ShowLoupe(LoupeState& loupe, CWnd& overlay, UINT_PTR followTimer, bool state, CFont* font)
{
    if (state == g_bLoupeShown)
        return;
    g_bLoupeShown = state;
    if (state) {
        overlay.SetTimer(followTimer, kLoupePeriod);
        DrawLoupe(loupe, overlay, font);
        return;
    }
    overlay.KillTimer(followTimer);
    EraseLoupeGrid(loupe, overlay);
}

void DrawLoupe(LoupeState& loupe, CWnd& overlay, CFont* font)
{
    if (!loupe.m_bLoupe && !g_bLoupeActive)
        return;
    g_bLoupeActive = loupe.m_bLoupe;
    if (!loupe.m_bLoupe) {
        EraseLoupeGrid(loupe, overlay);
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
    overlay.ScreenToClient(&cursor);
    ::ScreenToClient(view, &pixel);

    if (!LoupeNeighbourhoodInside(pixel, bounds)) {
        if (g_bLoupeErased)
            return;
        g_bLoupeErased = true;
        EraseLoupeGrid(loupe, overlay);
        return;
    }
    if (!g_bLoupeErased) {
        if (cursor == loupe.m_ptLoupeLast)
            return;
        EraseLoupeGrid(loupe, overlay);
        ShowOverlayPaintNow();
    }
    g_bLoupeErased = false;
    loupe.m_ptLoupeLast = cursor;
    loupe.m_ptLoupeOffset = FlipLoupeOffset(loupe.m_ptLoupeOffset, pixel, bounds);

    const std::optional<LoupePixels> colours = ReadLoupePixels(view, pixel);
    CDC* dc = overlay.GetDC();
    if (!colours || !dc) {
        if (dc)
            overlay.ReleaseDC(dc);
        return;
    }
    for (int n = 0; n < 9; ++n)
        PaintLoupeCell(*dc, LoupeCellOrigin(loupe.m_ptLoupeLast, loupe.m_ptLoupeOffset, n),
                       (*colours)[static_cast<size_t>(n)], n, font);
    overlay.ReleaseDC(dc);
}
