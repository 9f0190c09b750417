#include "app/mainwindow/CorvaleDlg.h"

#include "framework/windows/Menu.h"
#include "resources/MainWindowIds.h"
#include "settings/FrenchCaptions.h"

namespace {

constexpr FrenchCaption kFrenchTrayTexts[] = {
    {ID_ABOUT_LARKSPUR, TEXT("A Propos de Larkspur")},
    {ID_SHOW_BATCH, TEXT("Montrer Liste des tâches")},
    {ID_LARKSPUR_HELP, TEXT("Aide")},
    {ID_QUIT, TEXT("Quitter")},
};
// The edit-window product's items stay out of the tray menu.
constexpr UINT kHiddenTrayCommands[] = {ID_ABOUT_ORVIK, ID_ORVIK_HELP, ID_REFRESH};

} // namespace

void CCorvaleDlg::OnTrayRButtonDown(CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(IDR_TRAY_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(kTrayPopup);
    if (popup && popup->GetSafeHmenu()) {
        if (g_bFrench)
            ApplyFrenchCaptions(popup->GetSafeHmenu(), kFrenchTrayTexts);
        for (UINT command : kHiddenTrayCommands)
            popup->RemoveMenu(command, MF_BYCOMMAND);
        popup->SetDefaultItem(ID_QUIT);
        SetForegroundWindow();
        popup->TrackPopupMenu(TPM_RIGHTBUTTON | TPM_VERNEGANIMATION, point.x, point.y, m_hWnd);
        // Lets the menu close when the user clicks elsewhere.
        PostMessage(WM_NULL);
    }
    menu.DestroyMenu();
}

void CCorvaleDlg::OnRButtonDown(UINT flags, CPoint point)
{
    CMenu menu;
    menu.LoadMenu(IDR_TRAY_MENU);
    CMenu* popup = menu.GetSubMenu(kOptionsPopup);
    SetForegroundWindow();
    ClientToScreen(&point);
    if (popup && popup->GetSafeHmenu())
        popup->TrackPopupMenu(TPM_RIGHTBUTTON, point.x, point.y, m_hWnd);
    PostMessage(WM_NULL);
    CTrayDialog::OnRButtonDown(flags, point);
    menu.DestroyMenu();
}
