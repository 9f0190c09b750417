#include "app/CorvaleDlg.h"

#include "edittools/colourbalance/ColourWheel.h"
#include "edittools/pixels/ColourConversions.h"
#include "hostlink/HostWindows.h"

#include <algorithm>

// The colour balance: three axes from -255 to 255 kept by the trackbars, sent to the host as one cast
// (a hue and a strength) at every change.

namespace {

constexpr int kAxisLimit = 255;

void ShowAxisValue(CEdit& edit, int value)
{
    CString text;
    text.Format(TEXT("%d"), value);
    edit.SetWindowText(text);
}

} // namespace

void CCorvaleDlg::ApplyColorBalanceToHost(int a, int b, int c)
{
    const ColorDialogLookup dialog = FindHostDialogByControls();
    if (!dialog.found)
        return;
    const HueChroma cast = RgbToHueChroma(a, b, c);
    EnterColourCast(dialog, cast.hue, cast.chroma);
}

// The heartbeat pauses while a change goes to the host and starts a new period afterwards.
void CCorvaleDlg::OnHScroll(UINT code, UINT position, CScrollBar* bar)
{
    KillTimer(m_nTimerId);
    const int a = m_sliderCyanRed.GetPos(), b = m_sliderMagentaGreen.GetPos(), c = m_sliderYellowBlue.GetPos();
    ShowAxisValue(m_editCyanRed, a);
    ShowAxisValue(m_editMagentaGreen, b);
    ShowAxisValue(m_editYellowBlue, c);
    ApplyColorBalanceToHost(a, b, c);
    ArmHeartbeat();
    CTrayDialog::OnHScroll(code, position, bar);
}

void CCorvaleDlg::OnVScroll(UINT code, UINT position, CScrollBar* bar)
{
    KillTimer(m_nTimerId);
    int values[] = {m_sliderCyanRed.GetPos(), m_sliderMagentaGreen.GetPos(), m_sliderYellowBlue.GetPos()};
    const struct
    {
        CScrollBar& spin;
        CEdit& edit;
        CSliderCtrl& slider;
    } axes[] = {
        {m_spinCyanRed, m_editCyanRed, m_sliderCyanRed},
        {m_spinMagentaGreen, m_editMagentaGreen, m_sliderMagentaGreen},
        {m_spinYellowBlue, m_editYellowBlue, m_sliderYellowBlue},
    };
    for (size_t axis = 0; axis < std::size(axes); ++axis) {
        if (!bar || bar->m_hWnd != axes[axis].spin.m_hWnd)
            continue;
        int& value = values[axis];
        if (code == SB_LINEUP)
            value = std::min(value + 1, kAxisLimit);
        else if (code == SB_LINEDOWN)
            value = std::max(value - 1, -kAxisLimit);
        ShowAxisValue(axes[axis].edit, value);
        axes[axis].slider.SetPos(value);
    }
    ApplyColorBalanceToHost(values[0], values[1], values[2]);
    ArmHeartbeat();
    CTrayDialog::OnVScroll(code, position, bar);
}

void CCorvaleDlg::ResetColourAxis(CEdit& edit, CSliderCtrl& slider)
{
    edit.SetWindowText(TEXT("0"));
    slider.SetPos(0);
    ApplyColorBalanceToHost(m_sliderCyanRed.GetPos(), m_sliderMagentaGreen.GetPos(), m_sliderYellowBlue.GetPos());
}

void CCorvaleDlg::OnBnClickedResetCyanRed()
{
    ResetColourAxis(m_editCyanRed, m_sliderCyanRed);
}
void CCorvaleDlg::OnBnClickedResetMagentaGreen()
{
    ResetColourAxis(m_editMagentaGreen, m_sliderMagentaGreen);
}
void CCorvaleDlg::OnBnClickedResetYellowBlue()
{
    ResetColourAxis(m_editYellowBlue, m_sliderYellowBlue);
}
