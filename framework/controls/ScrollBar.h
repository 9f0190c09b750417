#pragma once
#include "framework/windows/Wnd.h"

// A scroll-bar control. Also the type under which WM_HSCROLL/WM_VSCROLL handlers receive trackbars.
class CScrollBar : public CWnd
{
public:
    void SetScrollRange(int minimum, int maximum, BOOL redraw = TRUE)
    {
        ::SetScrollRange(m_hWnd, SB_CTL, minimum, maximum, redraw);
    }
    // Returns the position before.
    int SetScrollPos(int position, BOOL redraw = TRUE) { return ::SetScrollPos(m_hWnd, SB_CTL, position, redraw); }
};
