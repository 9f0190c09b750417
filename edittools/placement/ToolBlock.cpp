#include "edittools/placement/ToolBlock.h"

void ToolBlock::RecordLayout(CWnd* overlay, const std::vector<int>& controls, const std::vector<int>& passengers,
                             const CRect& extra)
{
    if (m_recorded)
        return;
    m_recorded = true;
    for (int id : controls)
        m_members.push_back({id, false, CRect()});
    for (int id : passengers)
        m_members.push_back({id, true, CRect()});
    m_bounds = extra;
    for (Member& member : m_members) {
        HWND control = ::GetDlgItem(overlay->m_hWnd, member.id);
        if (!control)
            continue;
        ::GetWindowRect(control, &member.layout);
        ::MapWindowPoints(nullptr, overlay->m_hWnd, reinterpret_cast<LPPOINT>(&member.layout), 2);
        if (m_bounds.IsRectEmpty())
            m_bounds = member.layout;
        else
            m_bounds = m_bounds | member.layout;
    }
    m_topLeft = m_bounds.TopLeft();
}

CRect ToolBlock::Placed(const CRect& templateRect) const
{
    CRect placed = templateRect;
    placed.OffsetRect(m_topLeft.x - m_bounds.left, m_topLeft.y - m_bounds.top);
    return placed;
}

void ToolBlock::ShowAt(CWnd* overlay, CPoint topLeft)
{
    const bool moved = topLeft != m_topLeft;
    m_topLeft = topLeft;
    for (const Member& member : m_members) {
        HWND control = ::GetDlgItem(overlay->m_hWnd, member.id);
        if (!control)
            continue;
        if (moved || !m_shown) {
            const CRect place = Placed(member.layout);
            ::SetWindowPos(control, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (!member.passenger && !::IsWindowVisible(control))
            ::ShowWindow(control, SW_SHOWNA);
    }
    m_shown = true;
}

void ToolBlock::Hide(CWnd* overlay)
{
    for (const Member& member : m_members)
        if (HWND control = ::GetDlgItem(overlay->m_hWnd, member.id); control && !member.passenger)
            ::ShowWindow(control, SW_HIDE);
    m_shown = false;
}
