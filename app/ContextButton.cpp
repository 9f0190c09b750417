#include "app/ContextButton.h"

BEGIN_MESSAGE_MAP(CContextButton, CButton)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

void CContextButton::OnRButtonDown(UINT flags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    if (m_onRightClick)
        m_onRightClick(screen);
    CButton::OnRButtonDown(flags, point);
}
