#include "app/mainwindow/CorvaleDlg.h"

// The histogram panel's toggles: each stores what the arrows and the wheel act on and leaves its state
// to the toggles; the channels repaint the panel from the existing curves, without a new capture.

void CCorvaleDlg::OnBnClickedR()
{
    m_focus.m_nFocusMode = FOCUS_RED;
    m_channels.ClickRed(ModifierHeld());
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedG()
{
    m_focus.m_nFocusMode = FOCUS_GREEN;
    m_channels.ClickGreen(ModifierHeld());
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedB()
{
    m_focus.m_nFocusMode = FOCUS_BLUE;
    m_channels.ClickBlue(ModifierHeld());
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedL()
{
    m_focus.m_nFocusMode = FOCUS_LUMINANCE;
    m_channels.ToggleLuminance();
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedS()
{
    m_focus.m_nFocusMode = FOCUS_STATS;
    m_channels.ToggleStats();
    SaveShowStats(m_channels.m_bShowStats ? 1 : 0);
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedX()
{
    m_channels.ToggleX();
}

void CCorvaleDlg::OnBnClickedO()
{
    m_focus.m_nFocusMode = FOCUS_O;
    m_channels.ToggleO();
}

void CCorvaleDlg::OnBnClickedU()
{
    m_focus.m_nFocusMode = FOCUS_U;
    m_channels.ToggleU();
}

void CCorvaleDlg::OnBnClickedRgb()
{
    m_focus.m_nFocusMode = FOCUS_RGB;
    const bool wasShown = m_channels.m_bRgb;
    m_channels.m_bRgb = !m_channels.m_bRgb;
    if (wasShown)
        HideHistogramPanel();
    else
        ShowHistogramPanel();
}
