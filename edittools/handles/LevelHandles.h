#pragma once
#include "edittools/histogram/HistogramPanel.h"
#include "framework/windows/Wnd.h"

#include <array>

// The histogram panel's four level handles and their eight arrows on the overlay. A press on a handle
// drags it while the left button is held; a press on an arrow steps its kept value. Every change is
// written into the host's level edits and committed when the press is over.
struct LevelHandles
{
    // The handle being dragged: input black, input white, output black, output white.
    std::array<bool, 4> m_bDragLevelHandle{};
};

enum LevelHandle
{
    kHandleInputBlack,
    kHandleInputWhite,
    kHandleOutputBlack,
    kHandleOutputWhite,
    kLevelHandleCount
};

// The arrows, two per handle.
enum LevelArrow
{
    kInputWhiteLeft,
    kInputWhiteRight,
    kInputBlackLeft,
    kInputBlackRight,
    kOutputBlackDown,
    kOutputBlackUp,
    kOutputWhiteDown,
    kOutputWhiteUp,
    kLevelArrowCount
};

// Where the arrow stands, in overlay client coordinates, as the panel was last painted.
CPoint LevelArrowCentre(const HistogramPanel& panel, LevelArrow arrow);

// What a press hit: the first handle under it, and the last of the arrows under it (by LevelArrow);
// -1 for none.
struct LevelPressHit
{
    int handle = -1;
    int arrow = -1;
};

// A left-button press at the overlay client point while the host's edit window is open: the arrows it
// hits step and the handle it hits is dragged; when anything was hit, the host's levels are committed,
// the panel recaptured and `focusAfterwards` takes the keyboard focus.
LevelPressHit PressLevelHandles(LevelHandles& handles, HistogramPanel& panel, CWnd& overlay, CPoint point,
                                CWnd& focusAfterwards);
