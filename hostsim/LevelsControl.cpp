#include "hostsim/LevelsControl.h"

#include "hostsim/Host.h"

#include <algorithm>

namespace sim {

bool LevelsControl::Create(HWND page, int x, int y)
{
    m_height = int(std::clamp(Host::Get().scenario.GetInt("levels.height", kHeight), 1L, 200L));
    HWND container = CreateSimWindow(m_container, u"AtlAxWinLic90", page, WS_CHILD | WS_VISIBLE, 0, u"",
                                     Rect(x, y, kWidth, m_height));
    if (!container)
        return false;
    static HBRUSH face = CreateSolidBrush(RGB(200, 200, 200));
    return CreateSimWindow(*this, u"DPPSimLevels", container, WS_CHILD | WS_VISIBLE, 0, u"",
                           Rect(0, 0, kWidth, m_height), face) != nullptr;
}

RECT LevelsControl::HandleBox(int value) const
{
    const int row = ScanRow();
    return {kTrackOrigin + value - kHandleHalfWidth, std::max(0, row - 8), kTrackOrigin + value + kHandleHalfWidth + 1,
            row + 9};
}

bool LevelsControl::OnHandle(int value, int x, int y) const
{
    const RECT box = HandleBox(value);
    return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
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
    const int row = ScanRow();
    RECT track{kTrackOrigin - 2, row, kTrackOrigin + 258, row + 1};
    static HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    static HBRUSH handle = CreateSolidBrush(RGB(60, 60, 80));
    static HBRUSH groove = CreateSolidBrush(RGB(150, 150, 150));
    RECT grooveRect{kTrackOrigin - 2, row - 3, kTrackOrigin + 258, row + 4};
    FillRect(dc, &grooveRect, groove);
    FillRect(dc, &track, white);
    for (int value : {a.inBlack, a.inWhite}) { // white handle last
        const RECT box = HandleBox(value);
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
        host.log.Write(
            "levels", "lbuttondown",
            {{"x", std::to_string(x)}, {"y", std::to_string(y)}, {"via", InSendMessage() ? "sent" : "posted"}});
        m_dragging = OnHandle(a.inWhite, x, y)   ? Handle::White
                     : OnHandle(a.inBlack, x, y) ? Handle::Black
                                                 : Handle::None;
        m_pressX = x;
        m_pressValue = m_dragging == Handle::White ? a.inWhite : a.inBlack;
        handled = true;
        return 0;
    }
    case WM_MOUSEMOVE: {
        if (m_dragging == Handle::None)
            return 0;
        host.log.Write(
            "levels", "mousemove",
            {{"x", std::to_string(x)}, {"y", std::to_string(y)}, {"via", InSendMessage() ? "sent" : "posted"}});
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
        host.log.Write(
            "levels", "lbuttonup",
            {{"x", std::to_string(x)}, {"y", std::to_string(y)}, {"via", InSendMessage() ? "sent" : "posted"}});
        m_dragging = Handle::None;
        handled = true;
        return 0;
    }
    return 0;
}

} // namespace sim
