#include "app/ContextButton.h"

#include "app/CorvaleDlg.h"
#include "framework/MessageMap.h"
#include "framework/WinApp.h"

BEGIN_MESSAGE_MAP(CContextButton, CButton)
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

void CContextButton::OnRButtonDown(UINT flags, CPoint point)
{
    CPoint screen = point;
    ClientToScreen(&screen);
    if (auto* mainWindow = dynamic_cast<CCorvaleDlg*>(AfxGetMainWnd()))
        mainWindow->OnTrayRButtonDown(screen);
    CButton::OnRButtonDown(flags, point);
}
