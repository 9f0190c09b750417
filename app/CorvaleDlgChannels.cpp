#include "app/CorvaleDlg.h"

#include "hostlink/HostCommand.h"
#include "hostlink/HostEditCommands.h"
#include "hostlink/HostWindows.h"

// The histogram panel's check boxes: each state member and the check of its box stay equal.

namespace {

bool ModifierHeld()
{
    for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (GetAsyncKeyState(key) & 0x8000)
            return true;
    return false;
}

} // namespace

void CCorvaleDlg::SetChannel(bool& member, CButton& box, bool on)
{
    member = on;
    box.SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
    box.Invalidate(TRUE);
}

void CCorvaleDlg::SetRedOn()
{
    SetChannel(m_bRed, m_chkRed, true);
}
void CCorvaleDlg::SetRedOff()
{
    SetChannel(m_bRed, m_chkRed, false);
}
void CCorvaleDlg::SetGreenOn()
{
    SetChannel(m_bGreen, m_chkGreen, true);
}
void CCorvaleDlg::SetGreenOff()
{
    SetChannel(m_bGreen, m_chkGreen, false);
}
void CCorvaleDlg::SetBlueOn()
{
    SetChannel(m_bBlue, m_chkBlue, true);
}
void CCorvaleDlg::SetBlueOff()
{
    SetChannel(m_bBlue, m_chkBlue, false);
}
void CCorvaleDlg::SetLuminanceOn()
{
    SetChannel(m_bLuminance, m_chkLuminance, true);
}
void CCorvaleDlg::SetLuminanceOff()
{
    SetChannel(m_bLuminance, m_chkLuminance, false);
}
void CCorvaleDlg::SetOOn()
{
    SetChannel(m_bO, m_chkO, true);
}
void CCorvaleDlg::SetOOff()
{
    SetChannel(m_bO, m_chkO, false);
}
void CCorvaleDlg::SetUOn()
{
    SetChannel(m_bU, m_chkU, true);
}
void CCorvaleDlg::SetUOff()
{
    SetChannel(m_bU, m_chkU, false);
}

void CCorvaleDlg::OnBnClickedR()
{
    m_nFocusMode = FOCUS_RED;
    if (!ModifierHeld())
        SetChannel(m_bRed, m_chkRed, !m_bRed);
    else if (m_bGreen || m_bBlue) {
        SetRedOn();
        SetGreenOff();
        SetBlueOff();
    } else {
        SetRedOn();
        SetGreenOn();
        SetBlueOn();
    }
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedG()
{
    m_nFocusMode = FOCUS_GREEN;
    if (!ModifierHeld())
        SetChannel(m_bGreen, m_chkGreen, !m_bGreen);
    else if (m_bBlue || m_bRed) {
        SetGreenOn();
        SetRedOff();
        SetBlueOff();
    } else {
        SetGreenOn();
        SetBlueOn();
    }
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedB()
{
    m_nFocusMode = FOCUS_BLUE;
    if (!ModifierHeld())
        SetChannel(m_bBlue, m_chkBlue, !m_bBlue);
    else if (m_bGreen || m_bRed) {
        SetBlueOn();
        SetRedOff();
        SetGreenOff();
    } else {
        SetBlueOn();
        SetGreenOn();
    }
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedL()
{
    m_nFocusMode = FOCUS_LUMINANCE;
    SetChannel(m_bLuminance, m_chkLuminance, !m_bLuminance);
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedS()
{
    m_nFocusMode = FOCUS_STATS;
    SetChannel(m_bShowStats, m_chkStats, !m_bShowStats);
    SaveShowStats(m_bShowStats ? 1 : 0);
    m_histogram.Paint(this);
}

void CCorvaleDlg::OnBnClickedX()
{
    SetChannel(m_bXToggle, m_chkX, !m_bXToggle);
}

void CCorvaleDlg::OnBnClickedO()
{
    m_nFocusMode = FOCUS_O;
    SetChannel(m_bO, m_chkO, !m_bO);
    DeliverHostCommand(FindHostEditWindow(), AcceleratorCommand(kHostCommandHighlightAlert), Delivery::Sent);
}

void CCorvaleDlg::OnBnClickedU()
{
    m_nFocusMode = FOCUS_U;
    SetChannel(m_bU, m_chkU, !m_bU);
    DeliverHostCommand(FindHostEditWindow(), AcceleratorCommand(kHostCommandShadowAlert), Delivery::Sent);
}

void CCorvaleDlg::OnBnClickedRgb()
{
    m_nFocusMode = FOCUS_RGB;
    const bool wasShown = m_bRgb;
    m_bRgb = !m_bRgb;
    if (wasShown)
        HideHistogramPanel();
    else
        ShowHistogramPanel();
}
