#include "app/AboutDialogs.h"
#include "app/mainwindow/CorvaleDlg.h"
#include "framework/app/WinApp.h"
#include "hostlink/HostWindows.h"
#include "resources/MainWindowIds.h"

namespace {

constexpr const TCHAR* kOrvikHelpEnglish =
    TEXT("To see Orvik extensions, please check the following 2 points :\n\n"
         "1. In DPP's preferences put the tool palette in docking mode : in the main window of DPP, go to Menu "
         "\"Tools/Preferences/Tool Palette/Tool Palette display in Edit Image Window\" and choose "
         "\"Docking display\".\n\n"
         "2. Use the edit image window when editing : in the main window select some pics and then press "
         "CTRL+right arrow or choose from the main menu, \"View/Edit in Edit Image Window\".");
constexpr const TCHAR* kOrvikHelpFrench =
    TEXT("Pour voir le extensions de Orvik, merci de vérifier les 2 points suivants :\n\n"
         "1. Réglez la palette d'outils en affichage fixe : dans la fenêtre principale de DPP, allez dans le "
         "menu \"Outils/Préférences\" puis dans l'onglet \"Palette d'outils\" puis sous \"Afficher palette "
         "d'outils dans la fenêtre Modifier l'image\" choisissez \"Affichage fixe\".\n\n"
         "2. Utilisez la fenêtre d'édition d'image quand vous éditez vos photos avec Orvik : à partir de la "
         "fenêtre principale de DPP sélectionnez vos photos puis appuyez sur les touches CTRL et flèche "
         "droite du clavier ou choisissez le menu \"Affichage/Modifier dans Fenêtre Modifier Image\".");

// The edit-window tools can only sit over an edit window whose palette is docked in it, or over the
// crop window.
bool HostShowsEditTools()
{
    return FindHostEditPalette().palette != nullptr || FindHostCropWindow() != nullptr;
}

// Each box lives for its modal run only; its result means nothing to the caller.
template <class Box>
void RunBox(CWnd* owner)
{
    Box box(owner);
    box.DoModal();
}

} // namespace

void CCorvaleDlg::OnSysCommand(UINT command, LPARAM param)
{
    if ((command & 0xFFF0) == IDM_ABOUTBOX)
        RunBox<CAboutDlg>(this);
    else
        CTrayDialog::OnSysCommand(command, param);
}

void CCorvaleDlg::OnAboutLarkspur()
{
    RunBox<CAboutLarkspurDialog>(this);
}

void CCorvaleDlg::OnLarkspurHelp()
{
    RunBox<CLarkspurHelpDialog>(this);
}

void CCorvaleDlg::OnAbout()
{
    RunBox<CAboutDlg>(this);
}

void CCorvaleDlg::OnHelp()
{
    RunBox<CHelpDlg>(this);
}

void CCorvaleDlg::OnBnClickedOrvik()
{
    if (HostShowsEditTools()) {
        OnRefresh();
        return;
    }
    AfxMessageBox(Localized(kOrvikHelpEnglish, kOrvikHelpFrench), MB_OK | MB_ICONEXCLAMATION);
}
