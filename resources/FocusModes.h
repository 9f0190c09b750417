#pragma once

// Codes of the main window's focus mode (m_nFocusMode): the function used last, by which the plain
// arrow keys and the mouse wheel are routed.
enum FocusMode : int
{
    FOCUS_NONE = 0,
    FOCUS_PICTURE_STYLE = 6,
    FOCUS_TO_FILE = 21,
    FOCUS_FILE_TO = 27,
    FOCUS_CAM_TO = 28,
    FOCUS_RECIPE = 49,
};

// What the wheel and the plain arrows act on: the host's black or white point (its nudge buttons), one
// of the histogram panel's level handles (the handle or one of its arrows), or else nothing of its own.
enum class FocusTarget
{
    HostBlackPoint,
    HostWhitePoint,
    InputWhite,
    InputBlack,
    OutputWhite,
    OutputBlack,
    Other,
};

constexpr FocusTarget FocusTargetOf(int mode)
{
    if (mode == 9 || mode == 10)
        return FocusTarget::HostBlackPoint;
    if (mode == 11 || mode == 12)
        return FocusTarget::HostWhitePoint;
    if (mode >= 37 && mode <= 39)
        return FocusTarget::InputWhite;
    if (mode >= 40 && mode <= 42)
        return FocusTarget::InputBlack;
    if (mode >= 43 && mode <= 45)
        return FocusTarget::OutputWhite;
    if (mode >= 46 && mode <= 48)
        return FocusTarget::OutputBlack;
    return FocusTarget::Other;
}
