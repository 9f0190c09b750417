#include "app/CorvaleDlg.h"

#include "edittools/levels/LevelEdits.h"
#include "hostlink/HostWindows.h"
#include "resources/MainWindowIds.h"

#include <algorithm>

// The left button and the wheel on the overlay: the rule's while the host's crop window is open,
// otherwise the histogram panel's level handles and their arrows, whose every change is written into
// the host's level edits and committed when the button is released; the wheel and the plain arrows
// step the handle or host level used last, or move through the snapshot restore buttons.

namespace {

// The panel's handles keep input white at least 8 above input black, output white at least 3 percent
// above output black.
constexpr int kInputPairLimit = 247;
constexpr int kOutputPairLimit = 97;

enum Handle
{
    kHandleInputBlack,
    kHandleInputWhite,
    kHandleOutputBlack,
    kHandleOutputWhite
};

struct HandleZone
{
    Handle handle;
    int focusMode;
};
// Tested in this order; the first hit is dragged.
constexpr HandleZone kHandleZones[] = {{kHandleInputBlack, FOCUS_INPUT_BLACK},
                                       {kHandleInputWhite, FOCUS_INPUT_WHITE},
                                       {kHandleOutputBlack, FOCUS_OUTPUT_BLACK},
                                       {kHandleOutputWhite, FOCUS_OUTPUT_WHITE}};

// An arrow stands beside its handle at an offset of a (24) or k = 3a / 2 (36) pixels; the input
// handles' arrows above them, the output handles' beside them.
enum class Offset
{
    None,
    MinusA,
    PlusA,
    MinusK
};
struct ArrowZone
{
    Handle handle;
    Offset dx, dy;
    int focusMode;
    int level; // the kept value it steps
    int delta;
    int cursorDx, cursorDy;
};
// Tested in this order, every hit counting; the last hit sets the focus mode.
enum Arrow
{
    kInputWhiteLeft,
    kInputWhiteRight,
    kInputBlackLeft,
    kInputBlackRight,
    kOutputBlackDown,
    kOutputBlackUp,
    kOutputWhiteDown,
    kOutputWhiteUp,
    kArrowCount
};
constexpr ArrowZone kArrowZones[kArrowCount] = {
    {kHandleInputWhite, Offset::None, Offset::MinusK, FOCUS_INPUT_WHITE + 1, kInputWhiteGap, +1, -1, 0},
    {kHandleInputWhite, Offset::None, Offset::MinusA, FOCUS_INPUT_WHITE + 2, kInputWhiteGap, -1, +1, 0},
    {kHandleInputBlack, Offset::None, Offset::MinusA, FOCUS_INPUT_BLACK + 1, kInputBlack, -1, -1, 0},
    {kHandleInputBlack, Offset::None, Offset::MinusK, FOCUS_INPUT_BLACK + 2, kInputBlack, +1, +1, 0},
    {kHandleOutputBlack, Offset::MinusA, Offset::None, FOCUS_OUTPUT_BLACK + 2, kOutputBlack, -1, 0, +1},
    {kHandleOutputBlack, Offset::PlusA, Offset::None, FOCUS_OUTPUT_BLACK + 1, kOutputBlack, +1, 0, -1},
    {kHandleOutputWhite, Offset::MinusA, Offset::None, FOCUS_OUTPUT_WHITE + 2, kOutputWhiteGap, +1, 0, +1},
    {kHandleOutputWhite, Offset::PlusA, Offset::None, FOCUS_OUTPUT_WHITE + 1, kOutputWhiteGap, -1, 0, -1},
};
// The order in which the flagged steps are carried out.
constexpr Arrow kStepOrder[] = {kInputWhiteLeft,  kInputWhiteRight, kInputBlackLeft,  kInputBlackRight,
                                kOutputWhiteDown, kOutputWhiteUp,   kOutputBlackDown, kOutputBlackUp};

constexpr int kRestoreButtons[5] = {IDC_RESTORE_SNAPSHOT1, IDC_RESTORE_SNAPSHOT2, IDC_RESTORE_SNAPSHOT3,
                                    IDC_RESTORE_SNAPSHOT4, IDC_RESTORE_SNAPSHOT5};

int OffsetValue(Offset offset, int a)
{
    switch (offset) {
    case Offset::MinusA: return -a;
    case Offset::PlusA: return a;
    case Offset::MinusK: return -(3 * a) / 2;
    default: return 0;
    }
}

bool InZone(CPoint point, CPoint centre, int half)
{
    return std::abs(point.x - centre.x) <= half && std::abs(point.y - centre.y) <= half;
}

// The kept value that shares a limit with `level`, and that limit.
int PartnerOf(int level)
{
    return level ^ 1;
}
int PairLimit(int level)
{
    return level <= kInputWhiteGap ? kInputPairLimit : kOutputPairLimit;
}

bool LeftButtonDown()
{
    return (GetAsyncKeyState(VK_LBUTTON) & 0x8000) != 0;
}

} // namespace

CPoint CCorvaleDlg::HandleCentre(int handle) const
{
    switch (handle) {
    case kHandleInputBlack: return m_histogram.m_ptInputBlack;
    case kHandleInputWhite: return m_histogram.m_ptInputWhite;
    case kHandleOutputBlack: return m_histogram.m_ptOutputBlack;
    default: return m_histogram.m_ptOutputWhite;
    }
}

CPoint CCorvaleDlg::ArrowCentre(int arrow) const
{
    const ArrowZone& zone = kArrowZones[arrow];
    const CPoint centre = HandleCentre(zone.handle);
    const int a = m_histogram.m_nArrowOffset;
    return CPoint(centre.x + OffsetValue(zone.dx, a), centre.y + OffsetValue(zone.dy, a));
}

// Changes a kept value by `delta` within its pair's limit and above 0; false when the change was
// undone or cut at 0, so that the caller puts the cursor back.
bool CCorvaleDlg::ChangeKeptLevel(int level, int delta)
{
    auto& levels = m_histogram.m_nLevels;
    levels[size_t(level)] += delta;
    if (levels[size_t(level)] + levels[size_t(PartnerOf(level))] > PairLimit(level)) {
        levels[size_t(level)] -= delta;
        return false;
    }
    if (levels[size_t(level)] < 0) {
        levels[size_t(level)] = 0;
        return false;
    }
    return true;
}

void CCorvaleDlg::OnLButtonDown(UINT flags, CPoint point)
{
    m_bDragLevelHandle.fill(false);
    if (FindHostCropWindow()) {
        OnRuleLButtonDown(flags, point);
        return;
    }
    if (FindHostEditWindow())
        OnPanelLButtonDown(point);
    CTrayDialog::OnLButtonDown(flags, point);
}

void CCorvaleDlg::OnPanelLButtonDown(CPoint point)
{
    const EditPaletteLookup palette = FindHostEditPalette();
    const int half = m_histogram.m_nHandleHalf;
    for (const HandleZone& zone : kHandleZones)
        if (InZone(point, HandleCentre(zone.handle), half)) {
            m_bDragLevelHandle[size_t(zone.handle)] = true;
            m_nFocusMode = zone.focusMode;
            break;
        }
    std::array<bool, kArrowCount> stepped{};
    for (int arrow = 0; arrow < kArrowCount; ++arrow)
        if (InZone(point, ArrowCentre(arrow), half)) {
            stepped[size_t(arrow)] = true;
            m_nFocusMode = kArrowZones[arrow].focusMode;
        }
    CPoint screen = point;
    ClientToScreen(&screen);
    for (Arrow arrow : kStepOrder) {
        if (!stepped[size_t(arrow)])
            continue;
        const ArrowZone& zone = kArrowZones[arrow];
        SetCursorPos(screen.x + zone.cursorDx, screen.y + zone.cursorDy);
        if (!ChangeKeptLevel(zone.level, zone.delta))
            SetCursorPos(screen.x, screen.y);
        WriteHostLevel(palette, zone.level, m_histogram.m_nLevels[size_t(zone.level)]);
    }
    const auto dragged = std::find(m_bDragLevelHandle.begin(), m_bDragLevelHandle.end(), true);
    if (dragged != m_bDragLevelHandle.end())
        FollowLevelHandleDrag(int(dragged - m_bDragLevelHandle.begin()), point, palette);
    const bool any =
        dragged != m_bDragLevelHandle.end() || std::find(stepped.begin(), stepped.end(), true) != stepped.end();
    if (any) {
        CommitHostLevels(palette);
        m_histogram.Update(this);
        m_chkLuminance.SetFocus();
    }
}

// Runs while the left button is held and takes no message; every pass recaptures the host's view.
void CCorvaleDlg::FollowLevelHandleDrag(int handle, CPoint click, const EditPaletteLookup& palette)
{
    const bool input = handle == kHandleInputBlack || handle == kHandleInputWhite;
    static constexpr int kLevelOf[4] = {kInputBlack, kInputWhiteGap, kOutputBlack, kOutputWhiteGap};
    const int level = kLevelOf[handle];
    CPoint clickScreen = click;
    ClientToScreen(&clickScreen);
    CPoint last = input ? CPoint(click.x, HandleCentre(handle).y) : CPoint(HandleCentre(handle).x, click.y);
    while (LeftButtonDown()) {
        m_histogram.Update(this);
        CPoint current;
        GetCursorPos(&current);
        ScreenToClient(&current);
        if (current == last)
            continue;
        CPoint currentScreen = current, lastScreen = last;
        ClientToScreen(&currentScreen);
        ClientToScreen(&lastScreen);
        int delta = 0;
        switch (handle) {
        case kHandleInputWhite: delta = last.x - current.x; break;
        case kHandleInputBlack: delta = current.x - last.x; break;
        case kHandleOutputWhite: delta = current.y - last.y; break;
        default: delta = last.y - current.y; break;
        }
        if (input)
            SetCursorPos(currentScreen.x, clickScreen.y);
        else
            SetCursorPos(clickScreen.x, currentScreen.y);
        auto& value = m_histogram.m_nLevels[size_t(level)];
        value += delta;
        if (value + m_histogram.m_nLevels[size_t(PartnerOf(level))] > PairLimit(level)) {
            value -= delta;
            SetCursorPos(lastScreen.x, lastScreen.y);
            current = last;
        } else if (value < 0) {
            value = 0;
            current = HandleCentre(handle);
            CPoint centreScreen = current;
            ClientToScreen(&centreScreen);
            SetCursorPos(centreScreen.x, centreScreen.y);
        }
        WriteHostLevel(palette, level, value);
        last = current;
    }
}

void CCorvaleDlg::StepAt(int arrow)
{
    OnLButtonDown(0, ArrowCentre(arrow));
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

void CCorvaleDlg::ResetSnapshotButtonStyles()
{
    for (int id : kRestoreButtons)
        if (CWnd* button = GetDlgItem(id))
            button->SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
}

BOOL CCorvaleDlg::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    const bool up = delta >= 0;
    switch (FocusTargetOf(m_nFocusMode)) {
    case FocusTarget::HostBlackPoint: up ? NudgeBlackPointRight() : NudgeBlackPointLeft(); break;
    case FocusTarget::HostWhitePoint: up ? NudgeWhitePointLeft() : NudgeWhitePointRight(); break;
    case FocusTarget::InputWhite: up ? StepInputWhiteLeft() : StepInputWhiteRight(); break;
    case FocusTarget::InputBlack: up ? StepInputBlackRight() : StepInputBlackLeft(); break;
    case FocusTarget::OutputWhite: up ? StepOutputWhiteUp() : StepOutputWhiteDown(); break;
    case FocusTarget::OutputBlack: up ? StepOutputBlackUp() : StepOutputBlackDown(); break;
    case FocusTarget::Other:
        if (m_nWheelSnapshot != 0)
            CycleSnapshots(up);
        break;
    }
    return CTrayDialog::OnMouseWheel(flags, delta, point);
}

void CCorvaleDlg::SendWheel(UINT flags, short delta, CPoint point)
{
    OnMouseWheel(flags, delta, point);
}

// Steps to the next enabled restore button and clicks it. "FILE->" and "CAM->" leave 6 and 7, which
// name no button: the stepping then starts as from none.
void CCorvaleDlg::CycleSnapshots(bool up)
{
    int n = m_nWheelSnapshot >= 1 && m_nWheelSnapshot <= 5 ? m_nWheelSnapshot : 0;
    CWnd* button = nullptr;
    for (int tries = 0; tries < 5 && !button; ++tries) {
        n = up ? (n - 1 < 1 ? 5 : n - 1) : (n + 1 > 5 ? 1 : n + 1);
        CWnd* candidate = GetDlgItem(kRestoreButtons[n - 1]);
        if (candidate && candidate->IsWindowEnabled())
            button = candidate;
    }
    if (!button)
        return;
    ResetSnapshotButtonStyles();
    const UINT style = UINT(button->GetStyle() & 0xFFFF);
    button->SendMessage(BM_SETSTYLE, style | BS_DEFPUSHBUTTON, TRUE);
    button->SendMessage(WM_LBUTTONDOWN, 0, 0);
    button->SendMessage(WM_LBUTTONUP, 0, 0);
}
