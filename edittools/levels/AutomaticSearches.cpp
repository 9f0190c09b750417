#include "edittools/levels/AutomaticSearches.h"

#include "edittools/levels/LevelsDrag.h"
#include "edittools/levels/LevelsScan.h"
#include "edittools/levels/SearchMessages.h"
#include "edittools/pixels/OverlayColours.h"
#include "hostlink/HostPaletteControls.h"
#include "hostlink/HostTrackbar.h"
#include "hostlink/HostWindows.h"
#include "settings/Language.h"

namespace {

// The near-white the progress texts are written in, and their background.
constexpr COLORREF kProgressText = kVisibleWhiteText;
constexpr COLORREF kProgressBack = RGB(0, 0, 0);

int FloorHalf(int value)
{
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}

// The left edge of the panel's 257-pixel graph.
int GraphLeft(const CRect& box)
{
    return box.left + FloorHalf(box.right - box.left - 257);
}

void DrawSearchProgress(const SearchSurface& surface, CDC* dc, SearchKind kind)
{
    const CRect& box = surface.panel.m_rcBox;
    const int x0 = GraphLeft(box);
    CFont* previous = surface.font.m_hObject ? dc->SelectObject(&surface.font) : nullptr;
    dc->SetTextColor(kProgressText);
    dc->SetBkColor(kProgressBack);
    dc->SetBkMode(OPAQUE);
    for (const SearchProgressLine& line : SearchProgressLines(kind)) {
        CRect rect(x0 + 40, box.bottom - line.top, x0 + 257, box.bottom - line.bottom);
        dc->DrawText(Localized(line.english, line.french), -1, &rect, 0);
    }
    if (previous)
        dc->SelectObject(previous);
}

// After each probe the panel shows the new curves, and the progress text over them again.
void ShowSearchStep(const SearchSurface& surface, SearchKind kind)
{
    surface.panel.Paint(&surface.overlay);
    if (CDC* dc = surface.overlay.GetDC()) {
        DrawSearchProgress(surface, dc, kind);
        surface.overlay.ReleaseDC(dc);
    }
}

SearchProbe LevelsHandleProbe(const SearchSurface& surface, HWND control, HWND view, bool whiteHandle)
{
    auto handleX = [whiteHandle](const LevelsScan& scan) { return whiteHandle ? scan.whiteX : scan.blackX; };
    SearchProbe probe;
    const SearchKind kind = whiteHandle ? SearchKind::WhitePoint : SearchKind::BlackPoint;
    probe.moveTo = [=, &surface](int x) {
        LevelsScan before, after;
        if (!::FindLevelsHandles(control, before))
            return SearchStop::NoHandles;
        if (handleX(before) == x) // nothing will change on the host's view: read it as it is
            return surface.panel.Capture(view) ? SearchStop::None : SearchStop::CaptureFailed;
        const bool sent = whiteHandle ? ::DragWhitePointTo(control, x) : ::DragBlackPointTo(control, x);
        if (!::FindLevelsHandles(control, after))
            return SearchStop::NoHandles;
        if (!sent || handleX(after) == handleX(before))
            return SearchStop::DidNotMove;
        if (!surface.panel.WaitForChange(view))
            return SearchStop::CaptureFailed;
        ShowSearchStep(surface, kind);
        return SearchStop::None;
    };
    const int figure = whiteHandle ? HistogramPanel::LuminanceAt255 : HistogramPanel::LuminanceAt0;
    probe.measure = [&surface, figure] { return surface.panel.m_dClipPercent[figure]; };
    return probe;
}

double SavingBlacksFigure(const SearchSurface& surface)
{
    const auto& clip = surface.panel.m_dClipPercent;
    if (surface.channels.m_bLuminance)
        return clip[HistogramPanel::LuminanceAt0];
    const int on = int(surface.channels.m_bRed) + int(surface.channels.m_bGreen) + int(surface.channels.m_bBlue);
    if (on != 1)
        return clip[HistogramPanel::PureBlack];
    return clip[surface.channels.m_bRed     ? HistogramPanel::RedAt0
                : surface.channels.m_bGreen ? HistogramPanel::GreenAt0
                                            : HistogramPanel::BlueAt0];
}

} // namespace

std::optional<SearchStop> RunPointSearch(const SearchSurface& surface, bool whiteHandle)
{
    const HWND control = FindHostLevelsControl();
    const HWND view = FindHostEditWindow() ? FindHostImageView() : nullptr;
    if (!control || !view)
        return std::nullopt;
    if (CDC* dc = surface.overlay.GetDC()) {
        dc->FillSolidRect(HistogramPanel::PaintedArea(surface.panel.m_rcBox), kProgressBack);
        DrawSearchProgress(surface, dc, whiteHandle ? SearchKind::WhitePoint : SearchKind::BlackPoint);
        surface.overlay.ReleaseDC(dc);
    }
    LevelsScan scan;
    if (!::FindLevelsHandles(control, scan))
        return SearchStop::NoHandles;
    if (!surface.channels.m_bLuminance)
        return std::nullopt;
    const SearchProbe probe = WithTimeLimit(LevelsHandleProbe(surface, control, view, whiteHandle));
    return whiteHandle ? SearchBestWhitePoint(scan.blackX, scan.rightEnd, probe)
                       : SearchBestBlackPoint(scan.leftEnd, scan.whiteX, probe);
}

SearchStop RunSavingBlacks(const SearchSurface& surface)
{
    const HWND view = FindHostEditWindow() ? FindHostImageView() : nullptr;
    const HWND page1 = FindHostEditPalette().pages[0];
    SearchStop stop = SearchStop::None;
    if (view && page1) {
        CDC* dc = surface.overlay.GetDC();
        if (dc) {
            dc->FillSolidRect(HistogramPanel::CurvesArea(surface.panel.m_rcBox), kProgressBack);
            DrawSearchProgress(surface, dc, SearchKind::SavingBlacks);
        }
        const DWORD start = GetTickCount();
        for (int id : kHostBrightnessTrackbars) {
            const HWND trackbar = ::GetDlgItem(page1, id);
            if (!trackbar || (GetWindowLongPtr(trackbar, GWL_STYLE) & WS_DISABLED))
                continue;
            SearchProbe probe;
            probe.moveTo = [=, &surface](int position) {
                const std::optional<int> before = ReadHostTrackbarPos(trackbar);
                if (!before)
                    return SearchStop::DidNotMove;
                if (*before == position)
                    return surface.panel.Capture(view) ? SearchStop::None : SearchStop::CaptureFailed;
                SetHostTrackbarPos(position, trackbar);
                if (ReadHostTrackbarPos(trackbar) != position)
                    return SearchStop::DidNotMove;
                if (!surface.panel.WaitForChange(view))
                    return SearchStop::CaptureFailed;
                ShowSearchStep(surface, SearchKind::SavingBlacks);
                return SearchStop::None;
            };
            probe.measure = [&surface] { return SavingBlacksFigure(surface); };
            if (!surface.panel.Capture(view)) {
                stop = SearchStop::CaptureFailed;
                break;
            }
            const DWORD used = GetTickCount() - start;
            std::optional<int> from;
            if (used >= kSearchTimeLimitMillis)
                stop = SearchStop::TimeLimit;
            else if (!(from = ReadHostTrackbarPos(trackbar)))
                stop = SearchStop::DidNotMove;
            else
                stop = SearchSavingBlacks(*from, WithTimeLimit(probe, kSearchTimeLimitMillis - used));
            if (stop != SearchStop::None)
                break;
        }
        if (dc)
            surface.overlay.ReleaseDC(dc);
    }
    return stop;
}
