#include "app/ComboBoxMenu.h"

BEGIN_MESSAGE_MAP(CComboBoxMenu, CComboBox)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

void CComboBoxMenu::OnRButtonDown(UINT, CPoint point)
{
    ClientToScreen(&point);
    // The list neither drops down nor takes the focus: the combo box never sees the click.
    if (m_onRightClick)
        m_onRightClick(point);
}
