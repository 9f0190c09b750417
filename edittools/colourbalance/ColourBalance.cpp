#include "edittools/colourbalance/ColourBalance.h"

#include "edittools/colourbalance/ColourWheel.h"
#include "edittools/pixels/ColourConversions.h"
#include "hostlink/HostWindows.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr int kAxisLimit = 255;

void ShowAxisValue(CEdit& edit, int value)
{
    CString text;
    text.Format(TEXT("%d"), value);
    edit.SetWindowText(text);
}

struct Axis
{
    CSliderCtrl& slider;
    CEdit& edit;
    CScrollBar& spin;
};

std::array<Axis, 3> AxesOf(ColourBalance& balance)
{
    return {{
        {balance.m_sliderCyanRed, balance.m_editCyanRed, balance.m_spinCyanRed},
        {balance.m_sliderMagentaGreen, balance.m_editMagentaGreen, balance.m_spinMagentaGreen},
        {balance.m_sliderYellowBlue, balance.m_editYellowBlue, balance.m_spinYellowBlue},
    }};
}

ColourBalanceValues SliderValues(ColourBalance& balance)
{
    return {balance.m_sliderCyanRed.GetPos(), balance.m_sliderMagentaGreen.GetPos(),
            balance.m_sliderYellowBlue.GetPos()};
}

} // namespace

void EnterColourBalanceInHost(const ColourBalanceValues& values)
{
    const ColorDialogLookup dialog = FindHostDialogByControls();
    if (!dialog.found)
        return;
    const HueChroma cast = RgbToHueChroma(values[0], values[1], values[2]);
    EnterColourCast(dialog, cast.hue, cast.chroma);
}

ColourBalanceValues ShowTrackbarValues(ColourBalance& balance)
{
    for (const Axis& axis : AxesOf(balance))
        ShowAxisValue(axis.edit, axis.slider.GetPos());
    return SliderValues(balance);
}

ColourBalanceValues StepColourAxis(ColourBalance& balance, const CScrollBar* bar, UINT code)
{
    const std::array<Axis, 3> axes = AxesOf(balance);
    ColourBalanceValues values = SliderValues(balance);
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
    return values;
}

ColourBalanceValues ResetColourAxis(ColourBalance& balance, ColourAxis which)
{
    const Axis axis = AxesOf(balance)[static_cast<size_t>(which)];
    axis.edit.SetWindowText(TEXT("0"));
    axis.slider.SetPos(0);
    return SliderValues(balance);
}
