#include "app/CorvaleDlg.h"

#include "edittools/levels/LevelSearch.h"
#include "edittools/levels/LevelsDrag.h"
#include "edittools/levels/LevelsScan.h"
#include "edittools/levels/SearchMessages.h"
#include "hostlink/HostPaletteControls.h"
#include "hostlink/HostTrackbar.h"
#include "hostlink/HostWindows.h"

#include <commctrl.h>

// Automatic exposure, best white point and best black point: binary searches that move a host
// control, wait for the host's view to change and read one clipping percentage of the panel. Each
// stops at once when the host does not answer as it should, and within a total time limit.

namespace {

// The near-white the progress texts are written in, and their background.
constexpr COLORREF kProgressText = RGB(255, 255, 254);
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

} // namespace

void CCorvaleDlg::DrawSearchProgress(CDC* dc, SearchKind kind)
{
    const CRect& box = m_histogram.m_rcBox;
    const int x0 = GraphLeft(box);
    CFont* previous = m_font.m_hObject ? dc->SelectObject(&m_font) : nullptr;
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
void CCorvaleDlg::ShowSearchStep(SearchKind kind)
{
    m_histogram.Paint(this);
    if (CDC* dc = GetDC()) {
        DrawSearchProgress(dc, kind);
        ReleaseDC(dc);
    }
}

// A search that gave up says so in the main window's text, and the panel shows where the host's
// levels were left.
void CCorvaleDlg::EndSearch(SearchStop stop)
{
    if (const TCHAR* text = SearchStopText(stop, g_bFrench)) {
        SetWindowText(m_strCaptionPrefix + text);
        ReadHostLevels(FindHostEditPalette().palette);
        m_histogram.Update(this);
    }
}

SearchProbe CCorvaleDlg::LevelsHandleProbe(HWND control, HWND view, bool whiteHandle)
{
    auto handleX = [whiteHandle](const LevelsScan& scan) { return whiteHandle ? scan.whiteX : scan.blackX; };
    SearchProbe probe;
    const SearchKind kind = whiteHandle ? SearchKind::WhitePoint : SearchKind::BlackPoint;
    probe.moveTo = [=, this](int x) {
        LevelsScan before, after;
        if (!::FindLevelsHandles(control, before))
            return SearchStop::NoHandles;
        if (handleX(before) == x) // nothing will change on the host's view: read it as it is
            return m_histogram.Capture(view) ? SearchStop::None : SearchStop::CaptureFailed;
        const bool sent = whiteHandle ? ::DragWhitePointTo(control, x) : ::DragBlackPointTo(control, x);
        if (!::FindLevelsHandles(control, after))
            return SearchStop::NoHandles;
        if (!sent || handleX(after) == handleX(before))
            return SearchStop::DidNotMove;
        if (!WaitForHistogramChange(view))
            return SearchStop::CaptureFailed;
        ShowSearchStep(kind);
        return SearchStop::None;
    };
    const int figure = whiteHandle ? HistogramPanel::LuminanceAt255 : HistogramPanel::LuminanceAt0;
    probe.measure = [this, figure] { return m_histogram.m_dClipPercent[figure]; };
    return probe;
}

void CCorvaleDlg::RunPointSearch(bool whiteHandle)
{
    const HWND control = FindHostLevelsControl();
    const HWND view = FindHostEditWindow() ? FindHostImageView() : nullptr;
    if (!control || !view)
        return;
    if (CDC* dc = GetDC()) {
        const CRect& box = m_histogram.m_rcBox;
        const CRect area(box.left - 7, box.top, box.right + 5, box.bottom + 5);
        dc->FillSolidRect(&area, kProgressBack);
        DrawSearchProgress(dc, whiteHandle ? SearchKind::WhitePoint : SearchKind::BlackPoint);
        ReleaseDC(dc);
    }
    LevelsScan scan;
    if (!::FindLevelsHandles(control, scan)) {
        EndSearch(SearchStop::NoHandles);
        return;
    }
    if (!m_channels.m_bLuminance)
        return;
    const SearchProbe probe = WithTimeLimit(LevelsHandleProbe(control, view, whiteHandle));
    EndSearch(whiteHandle ? SearchBestWhitePoint(scan.blackX, scan.rightEnd, probe)
                          : SearchBestBlackPoint(scan.leftEnd, scan.whiteX, probe));
}

void CCorvaleDlg::OnBnClickedBestWhitePoint()
{
    RunPointSearch(true);
}
void CCorvaleDlg::OnBnClickedBestBlackPoint()
{
    RunPointSearch(false);
}

double CCorvaleDlg::SavingBlacksFigure() const
{
    const auto& clip = m_histogram.m_dClipPercent;
    if (m_channels.m_bLuminance)
        return clip[HistogramPanel::LuminanceAt0];
    const int on = int(m_channels.m_bRed) + int(m_channels.m_bGreen) + int(m_channels.m_bBlue);
    if (on != 1)
        return clip[HistogramPanel::PureBlack];
    return clip[m_channels.m_bRed     ? HistogramPanel::RedAt0
                : m_channels.m_bGreen ? HistogramPanel::GreenAt0
                                      : HistogramPanel::BlueAt0];
}

void CCorvaleDlg::OnBnClickedSavingBlacks()
{
    m_nFocusMode = FOCUS_SAVING_BLACKS;
    const HWND view = FindHostEditWindow() ? FindHostImageView() : nullptr;
    const HWND page1 = FindHostEditPalette().pages[0];
    SearchStop stop = SearchStop::None;
    if (view && page1) {
        CDC* dc = GetDC();
        if (dc) {
            const CRect& box = m_histogram.m_rcBox;
            const CRect area(box.left - 7, box.bottom - 115, box.right + 5, box.bottom + 5);
            dc->FillSolidRect(&area, kProgressBack);
            DrawSearchProgress(dc, SearchKind::SavingBlacks);
        }
        const DWORD start = GetTickCount();
        for (int id : kHostBrightnessTrackbars) {
            const HWND trackbar = ::GetDlgItem(page1, id);
            if (!trackbar || (GetWindowLongPtr(trackbar, GWL_STYLE) & WS_DISABLED))
                continue;
            SearchProbe probe;
            probe.moveTo = [=, this](int position) {
                const int before = int(::SendMessage(trackbar, TBM_GETPOS, 0, 0));
                if (before == position)
                    return m_histogram.Capture(view) ? SearchStop::None : SearchStop::CaptureFailed;
                SetHostTrackbarPos(position, trackbar);
                if (int(::SendMessage(trackbar, TBM_GETPOS, 0, 0)) != position)
                    return SearchStop::DidNotMove;
                if (!WaitForHistogramChange(view))
                    return SearchStop::CaptureFailed;
                ShowSearchStep(SearchKind::SavingBlacks);
                return SearchStop::None;
            };
            probe.measure = [this] { return SavingBlacksFigure(); };
            if (!m_histogram.Capture(view)) {
                stop = SearchStop::CaptureFailed;
                break;
            }
            const DWORD used = GetTickCount() - start;
            stop = used >= kSearchTimeLimitMillis
                       ? SearchStop::TimeLimit
                       : SearchSavingBlacks(int(::SendMessage(trackbar, TBM_GETPOS, 0, 0)),
                                            WithTimeLimit(probe, kSearchTimeLimitMillis - used));
            if (stop != SearchStop::None)
                break;
        }
        if (dc)
            ReleaseDC(dc);
    }
    OnRefresh();
    EndSearch(stop);
}
