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
