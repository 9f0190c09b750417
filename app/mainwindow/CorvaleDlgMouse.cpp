#include "app/mainwindow/CorvaleDlg.h"

#include "hostlink/HostWindows.h"
#include "recipes/SnapshotCycling.h"
#include "resources/MainWindowIds.h"

// The left button and the wheel on the overlay: the rule's while the host's crop window is open,
// otherwise the histogram panel's level handles and their arrows; the wheel and the plain arrows step
// the handle or host level used last, or move through the snapshot restore buttons.

namespace {

// The focus codes of the panel's handles by LevelHandle, and of their arrows by LevelArrow: what a
// press on them leaves for the wheel and the plain arrows (the last arrow hit, else the handle).
constexpr int kHandleFocus[kLevelHandleCount] = {FOCUS_INPUT_BLACK, FOCUS_INPUT_WHITE, FOCUS_OUTPUT_BLACK,
                                                 FOCUS_OUTPUT_WHITE};
constexpr int kArrowFocus[kLevelArrowCount] = {
    FOCUS_INPUT_WHITE + 1,  FOCUS_INPUT_WHITE + 2,  FOCUS_INPUT_BLACK + 1,  FOCUS_INPUT_BLACK + 2,
    FOCUS_OUTPUT_BLACK + 2, FOCUS_OUTPUT_BLACK + 1, FOCUS_OUTPUT_WHITE + 2, FOCUS_OUTPUT_WHITE + 1,
};

constexpr int kRestoreButtons[std::tuple_size_v<RestoreButtons>] = {
    IDC_RESTORE_SNAPSHOT1, IDC_RESTORE_SNAPSHOT2, IDC_RESTORE_SNAPSHOT3, IDC_RESTORE_SNAPSHOT4, IDC_RESTORE_SNAPSHOT5};

} // namespace

void CCorvaleDlg::OnLButtonDown(UINT flags, CPoint point)
{
    m_levelHandles.m_bDragLevelHandle.fill(false);
    if (FindHostCropWindow()) {
        OnRuleLButtonDown(flags, point);
        return;
    }
    if (FindHostEditWindow()) {
        const LevelPressHit hit =
            PressLevelHandles(m_levelHandles, m_histogram, *this, point, m_channels.m_chkLuminance);
        if (hit.arrow >= 0)
            m_focus.m_nFocusMode = kArrowFocus[hit.arrow];
        else if (hit.handle >= 0)
            m_focus.m_nFocusMode = kHandleFocus[hit.handle];
    }
    CTrayDialog::OnLButtonDown(flags, point);
}

void CCorvaleDlg::StepAt(LevelArrow arrow)
{
    OnLButtonDown(0, LevelArrowCentre(m_histogram, arrow));
}

void CCorvaleDlg::StepInputWhiteLeft()
{
    StepAt(kInputWhiteLeft);
}
void CCorvaleDlg::StepInputWhiteRight()
{
    StepAt(kInputWhiteRight);
}
void CCorvaleDlg::StepInputBlackLeft()
{
    StepAt(kInputBlackLeft);
}
void CCorvaleDlg::StepInputBlackRight()
{
    StepAt(kInputBlackRight);
}
void CCorvaleDlg::StepOutputBlackDown()
{
    StepAt(kOutputBlackDown);
}
void CCorvaleDlg::StepOutputBlackUp()
{
    StepAt(kOutputBlackUp);
}
void CCorvaleDlg::StepOutputWhiteDown()
{
    StepAt(kOutputWhiteDown);
}
void CCorvaleDlg::StepOutputWhiteUp()
{
    StepAt(kOutputWhiteUp);
}

RestoreButtons CCorvaleDlg::RestoreButtonWindows()
{
    RestoreButtons buttons{};
    for (size_t n = 0; n < buttons.size(); ++n)
        buttons[n] = ::GetDlgItem(m_hWnd, kRestoreButtons[n]);
    return buttons;
}

void CCorvaleDlg::ResetSnapshotButtonStyles()
{
    ResetRestoreButtonStyles(RestoreButtonWindows());
}

BOOL CCorvaleDlg::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    const bool up = delta >= 0;
    switch (FocusTargetOf(m_focus.m_nFocusMode)) {
    case FocusTarget::HostBlackPoint: up ? NudgeBlackPointRight() : NudgeBlackPointLeft(); break;
    case FocusTarget::HostWhitePoint: up ? NudgeWhitePointLeft() : NudgeWhitePointRight(); break;
    case FocusTarget::InputWhite: up ? StepInputWhiteLeft() : StepInputWhiteRight(); break;
    case FocusTarget::InputBlack: up ? StepInputBlackRight() : StepInputBlackLeft(); break;
    case FocusTarget::OutputWhite: up ? StepOutputWhiteUp() : StepOutputWhiteDown(); break;
    case FocusTarget::OutputBlack: up ? StepOutputBlackUp() : StepOutputBlackDown(); break;
    case FocusTarget::Other:
        if (m_focus.m_nWheelSnapshot != 0)
            CycleSnapshots(up);
        break;
    }
    return CTrayDialog::OnMouseWheel(flags, delta, point);
}

void CCorvaleDlg::SendWheel(UINT flags, short delta, CPoint point)
{
    OnMouseWheel(flags, delta, point);
}

void CCorvaleDlg::CycleSnapshots(bool up)
{
    CycleRestoreButtons(RestoreButtonWindows(), m_focus.m_nWheelSnapshot, up);
}
