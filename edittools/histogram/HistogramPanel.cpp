#include "edittools/histogram/HistogramPanel.h"

HistogramPanel::HistogramPanel(CButton* o, CButton* u, CButton* s, CButton* r, CButton* g, CButton* b, CButton* l,
                               CButton* undo, CFont* font, bool* pbFrench)
    : m_pButtons{o, u, s, r, g, b, l, undo}, m_pbFrench(pbFrench), m_pFont(font)
{}

void HistogramPanel::Show(CWnd* mainWindow, bool show)
{
    if (show == m_bShown)
        return;
    m_bShown = show;
    CDC* dc = mainWindow->GetDC();
    if (!dc)
        return;
    if (show) {
        m_pButtons[O]->ShowWindow(SW_HIDE);
        m_pButtons[U]->ShowWindow(SW_HIDE);
        for (Button shown : {R, G, B, L, Undo, S})
            m_pButtons[shown]->ShowWindow(SW_SHOW);
        // The button strip above the curves, in a near-white that stays visible on the overlay.
        CRect strip = PaintedArea(m_rcBox);
        strip.bottom = CurvesArea(m_rcBox).top;
        dc->FillSolidRect(&strip, kVisibleWhite);
        dc->FrameRect(&strip, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        Update(mainWindow);
    } else {
        for (CButton* button : m_pButtons)
            button->ShowWindow(SW_HIDE);
        dc->FillSolidRect(PaintedArea(m_rcBox), kOverlayColourKey);
    }
    mainWindow->ReleaseDC(dc);
}
