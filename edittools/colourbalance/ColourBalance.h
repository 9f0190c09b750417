#pragma once
#include "framework/controls/Button.h"
#include "framework/controls/Edit.h"
#include "framework/controls/ScrollBar.h"
#include "framework/controls/SliderCtrl.h"

#include <array>

// The colour balance's controls: three axes from -255 to 255 kept by the trackbars, each shown in its
// edit, stepped by its spin bar and set back to 0 by its reset button. Every change goes to the host as
// one cast (a hue and a strength).
struct ColourBalance
{
    CSliderCtrl m_sliderCyanRed, m_sliderMagentaGreen, m_sliderYellowBlue;
    CEdit m_editCyanRed, m_editMagentaGreen, m_editYellowBlue;
    CScrollBar m_spinCyanRed, m_spinMagentaGreen, m_spinYellowBlue;
    CButton m_btnResetCyanRed, m_btnResetMagentaGreen, m_btnResetYellowBlue;
};

enum class ColourAxis
{
    CyanRed,
    MagentaGreen,
    YellowBlue
};

// The three axis values, cyan-red, magenta-green and yellow-blue.
using ColourBalanceValues = std::array<int, 3>;

// Enters the cast of the three axis values in the host's colour dialog, when it is open.
void EnterColourBalanceInHost(const ColourBalanceValues& values);
// After a trackbar moved: each edit shows its trackbar's value. The three values.
ColourBalanceValues ShowTrackbarValues(ColourBalance& balance);
// After a spin bar's arrow: its axis steps by one within the limits (a bar of none of the axes
// changes nothing). The three values.
ColourBalanceValues StepColourAxis(ColourBalance& balance, const CScrollBar* bar, UINT code);
// The reset button of the axis: it goes back to 0. The three values.
ColourBalanceValues ResetColourAxis(ColourBalance& balance, ColourAxis axis);
