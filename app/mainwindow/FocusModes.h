#pragma once

// Codes of the main window's focus mode (m_nFocusMode): the function used last, by which the plain
// arrow keys and the mouse wheel are routed.
enum FocusMode : int
{
    FOCUS_NONE = 0,
    FOCUS_RGB = 1,
    FOCUS_SAVING_BLACKS = 3,
    FOCUS_PICTURE_STYLE = 6,
    FOCUS_ADD_PICTURE_STYLE = 7,
    FOCUS_DEL_PICTURE_STYLE = 8,
    FOCUS_BLACK_POINT_LEFT = 9,
    FOCUS_BLACK_POINT_RIGHT = 10,
    FOCUS_WHITE_POINT_LEFT = 11,
    FOCUS_WHITE_POINT_RIGHT = 12,
    FOCUS_LEVELS_FULL_RANGE = 15,
    FOCUS_SAVE_SNAPSHOT_1 = 16, // to 20 for snapshots 1 to 5
    FOCUS_TO_FILE = 21,
    FOCUS_RESTORE_SNAPSHOT_1 = 22, // to 26
    FOCUS_FILE_TO = 27,
    FOCUS_CAM_TO = 28,
    FOCUS_O = 29,
    FOCUS_U = 30,
    FOCUS_STATS = 31,
    FOCUS_RED = 32,
    FOCUS_GREEN = 33,
    FOCUS_BLUE = 34,
    FOCUS_LUMINANCE = 35,
    FOCUS_UNDO_LEVELS = 36,
    // Each panel handle, then its two arrows.
    FOCUS_INPUT_WHITE = 37,
    FOCUS_INPUT_BLACK = 40,
    FOCUS_OUTPUT_WHITE = 43,
    FOCUS_OUTPUT_BLACK = 46,
    FOCUS_RECIPE = 49,
};

// What the last press left for the plain arrows and the wheel.
struct WheelFocus
{
    int m_nFocusMode = FOCUS_NONE;
    // The snapshot restore button used last, 1 to 5; 0 for none, and 6 and 7 after "FILE->" and "CAM->".
    int m_nWheelSnapshot = 0;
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
    if (mode == FOCUS_BLACK_POINT_LEFT || mode == FOCUS_BLACK_POINT_RIGHT)
        return FocusTarget::HostBlackPoint;
    if (mode == FOCUS_WHITE_POINT_LEFT || mode == FOCUS_WHITE_POINT_RIGHT)
        return FocusTarget::HostWhitePoint;
    if (mode >= FOCUS_INPUT_WHITE && mode < FOCUS_INPUT_BLACK)
        return FocusTarget::InputWhite;
    if (mode >= FOCUS_INPUT_BLACK && mode < FOCUS_OUTPUT_WHITE)
        return FocusTarget::InputBlack;
    if (mode >= FOCUS_OUTPUT_WHITE && mode < FOCUS_OUTPUT_BLACK)
        return FocusTarget::OutputWhite;
    if (mode >= FOCUS_OUTPUT_BLACK && mode < FOCUS_RECIPE)
        return FocusTarget::OutputBlack;
    return FocusTarget::Other;
}
