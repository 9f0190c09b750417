#include "app/mainwindow/CorvaleDlg.h"

#include "edittools/levels/LevelEdits.h"
#include "edittools/levels/LevelsDrag.h"
#include "edittools/levels/LevelsScan.h"
#include "hostlink/HostWindows.h"

// The host's levels control and level edits, driven from the main window's buttons, arrows and wheel.

bool CCorvaleDlg::FindLevelsHandles(HWND control, int& whiteX, int& whiteY, int& blackX, int& blackY, int& leftEnd,
                                    int& rightEnd)
{
    if (!control)
        return false;
    LevelsScan scan;
    scan.leftEnd = leftEnd;
    scan.rightEnd = rightEnd;
    const bool found = ::FindLevelsHandles(control, scan);
    whiteX = scan.whiteX, whiteY = scan.whiteY, blackX = scan.blackX, blackY = scan.blackY;
    leftEnd = scan.leftEnd, rightEnd = scan.rightEnd;
    return found;
}

void CCorvaleDlg::DragBlackPointTo(int x)
{
    ::DragBlackPointTo(FindHostLevelsControl(), x);
}

void CCorvaleDlg::DragWhitePointTo(int x)
{
    ::DragWhitePointTo(FindHostLevelsControl(), x);
}

void CCorvaleDlg::OnBnClickedLevelsFullRange()
{
    m_focus.m_nFocusMode = FOCUS_LEVELS_FULL_RANGE;
    OpenLevelsFullRange(FindHostLevelsControl());
}

void CCorvaleDlg::NudgeWhitePointLeft()
{
    ::NudgeWhitePointLeft(FindHostLevelsControl(), m_btnWhitePointLeft.m_hWnd);
}

void CCorvaleDlg::NudgeWhitePointRight()
{
    ::NudgeWhitePointRight(FindHostLevelsControl(), m_btnWhitePointRight.m_hWnd);
}

void CCorvaleDlg::NudgeBlackPointLeft()
{
    ::NudgeBlackPointLeft(FindHostLevelsControl(), m_btnBlackPointLeft.m_hWnd);
}

void CCorvaleDlg::NudgeBlackPointRight()
{
    ::NudgeBlackPointRight(FindHostLevelsControl(), m_btnBlackPointRight.m_hWnd);
}

void CCorvaleDlg::OnBnClickedWhitePointLeft()
{
    m_focus.m_nFocusMode = FOCUS_WHITE_POINT_LEFT;
}
void CCorvaleDlg::OnBnClickedWhitePointRight()
{
    m_focus.m_nFocusMode = FOCUS_WHITE_POINT_RIGHT;
}
void CCorvaleDlg::OnBnClickedBlackPointRight()
{
    m_focus.m_nFocusMode = FOCUS_BLACK_POINT_RIGHT;
}
void CCorvaleDlg::OnBnClickedBlackPointLeft()
{
    m_focus.m_nFocusMode = FOCUS_BLACK_POINT_LEFT;
}

void CCorvaleDlg::ReadHostLevels(HWND palette)
{
    if (!palette)
        return;
    const EditPaletteLookup lookup = FindHostEditPalette();
    if (lookup.palette == palette)
        ::ReadHostLevels(lookup, m_histogram.m_nLevels);
}

void CCorvaleDlg::OnBnClickedUndo()
{
    m_focus.m_nFocusMode = FOCUS_UNDO_LEVELS;
    m_histogram.m_nLevels.fill(0);
    if (!FindHostEditWindow())
        return;
    const EditPaletteLookup palette = FindHostEditPalette();
    if (palette.tabs && palette.pages[0] && HasAllLevelEdits(palette)) {
        for (int level : {kInputWhiteGap, kInputBlack, kOutputWhiteGap, kOutputBlack})
            WriteHostLevel(palette, level, 0);
        CommitHostLevels(palette);
    }
    ReadHostLevels(palette.palette);
    m_histogram.Update(this);
}
