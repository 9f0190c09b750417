#include "edittools/handles/LevelHandles.h"

#include "edittools/levels/LevelEdits.h"
#include "hostlink/HostWindows.h"

#include <algorithm>

namespace {

// The panel's handles keep input white at least 8 above input black, output white at least 3 percent
// above output black.
constexpr int kInputPairLimit = 247;
constexpr int kOutputPairLimit = 97;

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
    LevelHandle handle;
    Offset dx, dy;
    int level; // the kept value it steps
    int delta;
    int cursorDx, cursorDy;
};
// By LevelArrow; tested in this order, every hit counting.
constexpr ArrowZone kArrowZones[kLevelArrowCount] = {
    {kHandleInputWhite, Offset::None, Offset::MinusK, kInputWhiteGap, +1, -1, 0},
    {kHandleInputWhite, Offset::None, Offset::MinusA, kInputWhiteGap, -1, +1, 0},
    {kHandleInputBlack, Offset::None, Offset::MinusA, kInputBlack, -1, -1, 0},
    {kHandleInputBlack, Offset::None, Offset::MinusK, kInputBlack, +1, +1, 0},
    {kHandleOutputBlack, Offset::MinusA, Offset::None, kOutputBlack, -1, 0, +1},
    {kHandleOutputBlack, Offset::PlusA, Offset::None, kOutputBlack, +1, 0, -1},
    {kHandleOutputWhite, Offset::MinusA, Offset::None, kOutputWhiteGap, +1, 0, +1},
    {kHandleOutputWhite, Offset::PlusA, Offset::None, kOutputWhiteGap, -1, 0, -1},
};
// The order in which the flagged steps are carried out.
constexpr LevelArrow kStepOrder[] = {kInputWhiteLeft,  kInputWhiteRight, kInputBlackLeft,  kInputBlackRight,
                                     kOutputWhiteDown, kOutputWhiteUp,   kOutputBlackDown, kOutputBlackUp};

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

CPoint HandleCentre(const HistogramPanel& panel, int handle)
{
    switch (handle) {
    case kHandleInputBlack: return panel.m_ptInputBlack;
    case kHandleInputWhite: return panel.m_ptInputWhite;
    case kHandleOutputBlack: return panel.m_ptOutputBlack;
    default: return panel.m_ptOutputWhite;
    }
}

// Changes a kept value by `delta` within its pair's limit and above 0; false when the change was
// undone or cut at 0, so that the caller puts the cursor back.
bool ChangeKeptLevel(HistogramPanel& panel, int level, int delta)
{
    auto& levels = panel.m_nLevels;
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

// Runs while the left button is held and takes no message; every pass recaptures the host's view.
void FollowLevelHandleDrag(HistogramPanel& panel, CWnd& overlay, int handle, CPoint click,
                           const EditPaletteLookup& palette)
{
    const bool input = handle == kHandleInputBlack || handle == kHandleInputWhite;
    static constexpr int kLevelOf[4] = {kInputBlack, kInputWhiteGap, kOutputBlack, kOutputWhiteGap};
    const int level = kLevelOf[handle];
    CPoint clickScreen = click;
    overlay.ClientToScreen(&clickScreen);
    CPoint last =
        input ? CPoint(click.x, HandleCentre(panel, handle).y) : CPoint(HandleCentre(panel, handle).x, click.y);
    while (LeftButtonDown()) {
        panel.Update(&overlay);
        CPoint current;
        GetCursorPos(&current);
        overlay.ScreenToClient(&current);
        if (current == last)
            continue;
        CPoint currentScreen = current, lastScreen = last;
        overlay.ClientToScreen(&currentScreen);
        overlay.ClientToScreen(&lastScreen);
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
        auto& value = panel.m_nLevels[size_t(level)];
        value += delta;
        if (value + panel.m_nLevels[size_t(PartnerOf(level))] > PairLimit(level)) {
            value -= delta;
            SetCursorPos(lastScreen.x, lastScreen.y);
            current = last;
        } else if (value < 0) {
            value = 0;
            current = HandleCentre(panel, handle);
            CPoint centreScreen = current;
            overlay.ClientToScreen(&centreScreen);
            SetCursorPos(centreScreen.x, centreScreen.y);
        }
        WriteHostLevel(palette, level, value);
        last = current;
    }
}

} // namespace

CPoint LevelArrowCentre(const HistogramPanel& panel, LevelArrow arrow)
{
    const ArrowZone& zone = kArrowZones[arrow];
    const CPoint centre = HandleCentre(panel, zone.handle);
    const int a = panel.m_nArrowOffset;
    return CPoint(centre.x + OffsetValue(zone.dx, a), centre.y + OffsetValue(zone.dy, a));
}

LevelPressHit PressLevelHandles(LevelHandles& handles, HistogramPanel& panel, CWnd& overlay, CPoint point,
                                CWnd& focusAfterwards)
{
    const EditPaletteLookup palette = FindHostEditPalette();
    const int half = panel.m_nHandleHalf;
    LevelPressHit hit;
    for (int handle = 0; handle < kLevelHandleCount; ++handle)
        if (InZone(point, HandleCentre(panel, handle), half)) {
            handles.m_bDragLevelHandle[size_t(handle)] = true;
            hit.handle = handle;
            break;
        }
    std::array<bool, kLevelArrowCount> stepped{};
    for (int arrow = 0; arrow < kLevelArrowCount; ++arrow)
        if (InZone(point, LevelArrowCentre(panel, LevelArrow(arrow)), half)) {
            stepped[size_t(arrow)] = true;
            hit.arrow = arrow;
        }
    CPoint screen = point;
    overlay.ClientToScreen(&screen);
    for (LevelArrow arrow : kStepOrder) {
        if (!stepped[size_t(arrow)])
            continue;
        const ArrowZone& zone = kArrowZones[arrow];
        SetCursorPos(screen.x + zone.cursorDx, screen.y + zone.cursorDy);
        if (!ChangeKeptLevel(panel, zone.level, zone.delta))
            SetCursorPos(screen.x, screen.y);
        WriteHostLevel(palette, zone.level, panel.m_nLevels[size_t(zone.level)]);
    }
    const auto dragged = std::find(handles.m_bDragLevelHandle.begin(), handles.m_bDragLevelHandle.end(), true);
    if (dragged != handles.m_bDragLevelHandle.end())
        FollowLevelHandleDrag(panel, overlay, int(dragged - handles.m_bDragLevelHandle.begin()), point, palette);
    const bool any =
        dragged != handles.m_bDragLevelHandle.end() || std::find(stepped.begin(), stepped.end(), true) != stepped.end();
    if (any) {
        CommitHostLevels(palette);
        panel.Update(&overlay);
        focusAfterwards.SetFocus();
    }
    return hit;
}
