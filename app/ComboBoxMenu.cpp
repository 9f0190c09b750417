#include "app/ComboBoxMenu.h"

#include "app/CorvaleDlg.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"

BEGIN_MESSAGE_MAP(CComboBoxMenu, CComboBox)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

void CComboBoxMenu::OnRButtonDown(UINT, CPoint point)
{
    ClientToScreen(&point);
    // The list neither drops down nor takes the focus: the combo box never sees the click.
    if (auto* mainWindow = dynamic_cast<CCorvaleDlg*>(AfxGetMainWnd()))
        mainWindow->ShowRecipeMenu(point.x, point.y);
}
