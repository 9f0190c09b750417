#include "hostsim/LevelsControl.h"

#include "hostsim/Host.h"

#include <algorithm>

namespace sim {

bool LevelsControl::Create(HWND page, int x, int y)
{
    HWND container = CreateSimWindow(m_container, u"AtlAxWinLic90", page, WS_CHILD | WS_VISIBLE, 0, u"",
                                     Rect(x, y, kWidth, kHeight));
    if (!container)
        return false;
    static HBRUSH face = CreateSolidBrush(RGB(200, 200, 200));
    return CreateSimWindow(*this, u"DPPSimLevels", container, WS_CHILD | WS_VISIBLE, 0, u"",
                           Rect(0, 0, kWidth, kHeight), face) != nullptr;
}

void LevelsControl::Redraw()
{
    if (!IsOpen())
        return;
    InvalidateRect(m_hwnd, nullptr, TRUE);
    FlushPaint(m_hwnd);
}

void LevelsControl::Paint(HDC dc)
{
    const Adjustments& a = Host::Get().adjustments;
    RECT track{kTrackOrigin - 2, kScanRow, kTrackOrigin + 258, kScanRow + 1};
    static HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    static HBRUSH handle = CreateSolidBrush(RGB(60, 60, 80));
    static HBRUSH groove = CreateSolidBrush(RGB(150, 150, 150));
    RECT grooveRect{kTrackOrigin - 2, kScanRow - 3, kTrackOrigin + 258, kScanRow + 4};
    FillRect(dc, &grooveRect, groove);
    FillRect(dc, &track, white);
    for (int value : {a.inBlack, a.inWhite}) {   // white handle last
        RECT box{kTrackOrigin + value - 2, 8, kTrackOrigin + value + 3, 25};
        FillRect(dc, &box, handle);
    }
}

LRESULT LevelsControl::OnMessage(UINT message, WPARAM, LPARAM lParam, bool& handled)
{
    Host& host = Host::Get();
    int x = short(LOWORD(lParam)), y = short(HIWORD(lParam));
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(m_hwnd, &paint);
        Paint(dc);
        EndPaint(m_hwnd, &paint);
        handled = true;
        return 0;
    }
    case WM_LBUTTONDOWN: {
        Adjustments& a = host.adjustments;
        host.log.Write("levels", "lbuttondown", {{"x", std::to_string(x)}, {"y", std::to_string(y)},
                                                 {"via", InSendMessage() ? "sent" : "posted"}});
        m_dragging = std::abs(x - (kTrackOrigin + a.inWhite)) <= 2   ? Handle::White
                     : std::abs(x - (kTrackOrigin + a.inBlack)) <= 2 ? Handle::Black
                                                                     : Handle::None;
        m_pressX = x;
        m_pressValue = m_dragging == Handle::White ? a.inWhite : a.inBlack;
        handled = true;
        return 0;
    }
    case WM_MOUSEMOVE: {
        if (m_dragging == Handle::None)
            return 0;
        host.log.Write("levels", "mousemove", {{"x", std::to_string(x)}, {"y", std::to_string(y)},
                                               {"via", InSendMessage() ? "sent" : "posted"}});
        Adjustments& a = host.adjustments;
        int value = m_pressValue + (x - m_pressX);
        if (m_dragging == Handle::White)
            a.inWhite = std::clamp(value, a.inBlack + 2, 255);
        else
            a.inBlack = std::clamp(value, 0, a.inWhite - 2);
        host.editWindow.OnLevelsDragged();
        handled = true;
        return 0;
    }
    case WM_LBUTTONUP:
        host.log.Write("levels", "lbuttonup", {{"x", std::to_string(x)}, {"y", std::to_string(y)},
                                               {"via", InSendMessage() ? "sent" : "posted"}});
        m_dragging = Handle::None;
        handled = true;
        return 0;
    }
    return 0;
}

} // namespace sim
