#include "app/mainwindow/CorvaleDlg.h"

// The heartbeat pauses while a change goes to the host and starts a new period afterwards; the resets
// leave it alone.

void CCorvaleDlg::ApplyColorBalanceToHost(int a, int b, int c)
{
    EnterColourBalanceInHost({a, b, c});
}

void CCorvaleDlg::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    KillTimer(m_nTimerId);
    const ColourBalanceValues values = ShowTrackbarValues(m_colourBalance);
    ApplyColorBalanceToHost(values[0], values[1], values[2]);
    ArmHeartbeat();
    CTrayDialog::OnHScroll(code, position, bar);
}

void CCorvaleDlg::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    KillTimer(m_nTimerId);
    const ColourBalanceValues values = StepColourAxis(m_colourBalance, bar, code);
    ApplyColorBalanceToHost(values[0], values[1], values[2]);
    ArmHeartbeat();
    CTrayDialog::OnVScroll(code, position, bar);
}

void CCorvaleDlg::ResetColourAxis(ColourAxis axis)
{
    const ColourBalanceValues values = ::ResetColourAxis(m_colourBalance, axis);
    ApplyColorBalanceToHost(values[0], values[1], values[2]);
}

void CCorvaleDlg::OnBnClickedResetCyanRed()
{
    ResetColourAxis(ColourAxis::CyanRed);
}
void CCorvaleDlg::OnBnClickedResetMagentaGreen()
{
    ResetColourAxis(ColourAxis::MagentaGreen);
}
void CCorvaleDlg::OnBnClickedResetYellowBlue()
{
    ResetColourAxis(ColourAxis::YellowBlue);
}
