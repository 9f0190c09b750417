#include "app/CommonControls.h"
#include "app/CorvaleApp.h"
#include "app/HostStart.h"
#include "app/mainwindow/CorvaleDlg.h"
#include "framework/windows/Menu.h"
#include "framework/app/WinApp.h"
#include "postprocess/tasklist/BatchDialog.h"
#include "recipes/PictureStyleItems.h"
#include "recipes/RecipeFolder.h"
#include "resources/MainWindowIds.h"
#include "app/controls/ComboDropCapacity.h"

#include <new>

namespace {

// The controls that take the main window's own font; the others keep the template's.
constexpr int kFontControls[] = {
    IDC_RULE,
    IDC_ADD_RATIO,
    IDC_DEL_RATIO,
    IDC_GUIDE_DIAGS,
    IDC_GUIDE_THIRDS,
    IDC_GUIDE_GOLDEN,
    IDC_RED,
    IDC_GREEN,
    IDC_BLUE,
    IDC_O,
    IDC_U,
    IDC_RGB,
    IDC_ADD_PICTURE_STYLE,
    IDC_DEL_PICTURE_STYLE,
    IDC_LUMINANCE,
    IDC_PICTURE_STYLE,
    IDC_SAVING_BLACKS,
    IDC_AE_GRAY,
    IDC_STATS,
    IDC_X,
    IDC_AE_WHITE,
    IDC_WHITE_POINT_LEFT,
    IDC_BLACK_POINT_RIGHT,
    IDC_BLACK_POINT_LEFT,
    IDC_WHITE_POINT_RIGHT,
    IDC_LEVELS_FULL_RANGE,
    IDC_AE_CG,
    IDC_COPY,
    IDC_PASTE,
    IDC_BEST_WHITE_POINT,
    IDC_BEST_BLACK_POINT,
    IDC_GUIDE_SPIRAL,
    IDC_GUIDE_TRIANGLE,
    IDC_GUIDE_RECT,
    IDC_COPY_RECIPE,
    IDC_PASTE_RECIPE,
    IDC_PASTE_RECIPE_ALL,
    IDC_RECIPES,
    IDC_EXECUTE_BATCH,
    IDC_OPTIONS,
};

struct ButtonImage
{
    int control;
    UINT image;
};
constexpr ButtonImage kButtonBitmaps[] = {
    {IDC_SAVE_SNAPSHOT1, IDB_BADGE_1},
    {IDC_RESTORE_SNAPSHOT1, IDB_BADGE_1},
    {IDC_SAVE_SNAPSHOT2, IDB_BADGE_2},
    {IDC_RESTORE_SNAPSHOT2, IDB_BADGE_2},
    {IDC_SAVE_SNAPSHOT3, IDB_BADGE_3},
    {IDC_RESTORE_SNAPSHOT3, IDB_BADGE_3},
    {IDC_SAVE_SNAPSHOT4, IDB_BADGE_4},
    {IDC_RESTORE_SNAPSHOT4, IDB_BADGE_4},
    {IDC_SAVE_SNAPSHOT5, IDB_BADGE_5},
    {IDC_RESTORE_SNAPSHOT5, IDB_BADGE_5},
    {IDC_CAM_TO, IDB_CAMERA},
    {IDC_FILE_TO, IDB_FLOPPY},
    {IDC_TO_FILE, IDB_FLOPPY},
    {IDC_DELETE_SNAPSHOT1, IDB_DELETE_SNAPSHOT},
    {IDC_DELETE_SNAPSHOT2, IDB_DELETE_SNAPSHOT},
    {IDC_DELETE_SNAPSHOT3, IDB_DELETE_SNAPSHOT},
    {IDC_DELETE_SNAPSHOT4, IDB_DELETE_SNAPSHOT},
    {IDC_DELETE_SNAPSHOT5, IDB_DELETE_SNAPSHOT},
    {IDC_LEVELS_FULL_RANGE, IDB_LEVELS_FULL_RANGE},
    {IDC_SAVING_BLACKS, IDB_AE_BLACK},
    {IDC_AE_GRAY, IDB_AE_GRAY},
    {IDC_AE_WHITE, IDB_AE_WHITE},
    {IDC_AE_CG, IDB_AE_CG},
    {IDC_WHITE_POINT_LEFT, IDB_POINT_LEFT},
    {IDC_BLACK_POINT_LEFT, IDB_POINT_LEFT},
    {IDC_WHITE_POINT_RIGHT, IDB_POINT_RIGHT},
    {IDC_BLACK_POINT_RIGHT, IDB_POINT_RIGHT},
    {IDC_COPY, IDB_COPY},
    {IDC_COPY_RECIPE, IDB_COPY},
    {IDC_PASTE, IDB_PASTE},
    {IDC_PASTE_RECIPE, IDB_PASTE},
    {IDC_BEST_WHITE_POINT, IDB_AE_LEFT},
    {IDC_BEST_BLACK_POINT, IDB_AE_RIGHT},
    {IDC_PASTE_RECIPE_ALL, IDB_PASTE_ALL},
    {IDC_ORVIK, IDB_ORVIK},
    {IDC_UNDO_LEVELS, IDB_UNDO_LEVELS},
};
constexpr ButtonImage kStaticBitmaps[] = {
    {IDC_SNAPSHOT_LEFT, IDB_SNAPSHOT_LEFT},
    {IDC_SNAPSHOT_RIGHT, IDB_SNAPSHOT_RIGHT},
};
constexpr ButtonImage kButtonIcons[] = {
    {IDC_LOUPE, IDI_LOUPE},
    {IDC_PREVIEW_GRAY, IDI_PREVIEW_GRAY},
    {IDC_ALL_CHANNELS, IDI_ALL_CHANNELS},
    {IDC_RED_CHANNEL, IDI_RED_CHANNEL},
    {IDC_GREEN_CHANNEL, IDI_GREEN_CHANNEL},
    {IDC_BLUE_CHANNEL, IDI_BLUE_CHANNEL},
    {IDC_ALERT_PLUS, IDI_ALERT_PLUS},
    {IDC_ALERT_MINUS, IDI_ALERT_MINUS},
};
// Kept for the "CAM->" and "FILE->" operations, which mark the source button last used.
constexpr UINT kMarkedSourceBitmaps[] = {IDB_CAMERA_MARKED, IDB_FLOPPY_MARKED};

HBITMAP LoadSectionBitmap(UINT id)
{
    return static_cast<HBITMAP>(
        LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCE(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

} // namespace

BOOL CCorvaleDlg::OnInitDialog()
{
    // The six built-in picture styles are part of the template's list; they must be there before the
    // first exchange.
    AddBuiltInPictureStyles(::GetDlgItem(m_hWnd, IDC_PICTURE_STYLE));
    CTrayDialog::OnInitDialog();

    // Modeless and hidden, owned by the desktop; the queue destroys it.
    g_pBatchDialog = new (std::nothrow) CBatchDialog(CWnd::GetDesktopWindow());

    m_radAllChannels.SetCheck(BST_CHECKED);

    m_loupe.m_ptLoupeOffset = CPoint(104, 104);
    m_loupe.m_bLoupe = false;
    for (CButton* preview : {&m_chkLoupe, &m_chkGray, &m_chkAlertPlus, &m_chkAlertMinus})
        preview->SetCheck(BST_UNCHECKED);

    for (CScrollBar* bar :
         {&m_colourBalance.m_spinCyanRed, &m_colourBalance.m_spinMagentaGreen, &m_colourBalance.m_spinYellowBlue}) {
        bar->SetScrollRange(-255, 255, TRUE);
        bar->SetScrollPos(0, TRUE);
    }
    for (CSliderCtrl* slider : {&m_colourBalance.m_sliderCyanRed, &m_colourBalance.m_sliderMagentaGreen,
                                &m_colourBalance.m_sliderYellowBlue}) {
        slider->SetRange(-255, 255, TRUE);
        slider->SetPos(0);
    }

    ScanRecipes();

    m_nCopyButtonsMode = 3;
    ResetGuides(m_guides);
    CheckRadioButton(m_hWnd, IDC_ORIENTATION1, IDC_ORIENTATION4, IDC_ORIENTATION1);

    g_bFrench = false;
    m_focus.m_nFocusMode = FOCUS_NONE;

    LOGFONT description{};
    description.lfHeight = -11;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfQuality = PROOF_QUALITY;
    lstrcpy(description.lfFaceName, TEXT("Tahoma"));
    m_font.CreateFontIndirect(&description);
    for (int id : kFontControls)
        GetDlgItem(id)->SetFont(&m_font, TRUE);

    m_nStyleComboVisibleItems = GetComboDropCapacity(m_cbPictureStyle);

    m_nUseCount = LoadUseCount() + 1;
    SaveUseCount(m_nUseCount);

    LoadCustomPictureStyles();

    CString aboutText;
    CMenu* systemMenu = GetSystemMenu(FALSE);
    if (systemMenu && systemMenu->GetSafeHmenu() && aboutText.LoadString(IDS_ABOUTBOX) && !aboutText.IsEmpty()) {
        systemMenu->AppendMenu(MF_SEPARATOR);
        systemMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, aboutText);
    }

    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    m_brushTransparent.CreateSolidBrush(kOverlayColourKey);
    m_brushVisibleWhite.CreateSolidBrush(kVisibleWhite);

    TurnIntoOverlay();

    CRect client;
    GetClientRect(&client);
    StartRule(m_rule, client, LoadSquareSize(), LoadRuleThickness());
    m_levelHandles.m_bDragLevelHandle.fill(false);

    m_strCaptionPrefix = CString(TEXT(" "));
    SetWindowText(TEXT("Orvik"));

    LoadTrayIcon(IDR_MAINFRAME);
    SetTrayTip(TEXT("Larkspur"));
    LoadTrayMenu(IDR_TRAY_MENU, 0);
    AddTrayIcon();
    SetMinimizeToTray(false);

    StartOrActivateHost();

    theApp.m_hwndKeyFilter = m_hWnd;
    m_focus.m_nWheelSnapshot = 0;
    for (int n = 1; n <= RecipeSlot::kSlotCount; ++n)
        m_recipeSlots[n - 1].Load(n);

    const int showStats = LoadShowStats();
    m_channels.m_bShowStats = showStats == 1;
    m_channels.m_chkStats.SetCheck(showStats);

    m_channels.m_bXToggle = false;
    OnBnClickedX();

    m_channels.m_bO = m_channels.m_bU = false;
    m_bPanelArmed = m_bPanelPinned = false;

    m_cbPictureStyle.SetCurSel(0);

    m_channels.m_bRgb = true;
    m_channels.m_chkRgb.SetCheck(BST_CHECKED);
    m_channels.SetBlueOn();
    m_channels.SetGreenOn();
    m_channels.SetRedOn();
    m_channels.SetLuminanceOff();

    SetButtonImages();
    ArmHeartbeat();
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    return TRUE;
}

void CCorvaleDlg::TurnIntoOverlay()
{
    ModifyStyle(WS_CAPTION, 0);
    ModifyStyleEx(WS_EX_APPWINDOW, WS_EX_LAYERED);
    // Pure white becomes transparent and lets the mouse through to the windows below.
    SetLayeredWindowAttributes(m_hWnd, kOverlayColourKey, 255, LWA_COLORKEY);
    DrawControlsWithoutVisualStyles(m_hWnd);
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    SetWindowPos(nullptr, GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                 GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN),
                 SWP_NOZORDER | SWP_NOREDRAW);
    ShowWindow(SW_HIDE);
    ShowWindow(SW_SHOW);
}

void CCorvaleDlg::StartOrActivateHost()
{
    m_bHostRunning = false;
    const HostProcessScan scan = ScanForHostProcess();
    if (scan == HostProcessScan::Found) {
        m_bHostRunning = true;
        BringHostToFront();
    } else if (StartHostFromInstallPath())
        m_bHostRunning = true;
}

void CCorvaleDlg::SetButtonImages()
{
    for (const ButtonImage& entry : kButtonBitmaps) {
        HBITMAP bitmap = LoadSectionBitmap(entry.image);
        m_hButtonImages.emplace_back(entry.image, bitmap);
        ::SendDlgItemMessage(m_hWnd, entry.control, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    }
    for (const ButtonImage& entry : kStaticBitmaps) {
        HBITMAP bitmap = LoadSectionBitmap(entry.image);
        m_hButtonImages.emplace_back(entry.image, bitmap);
        ::SendDlgItemMessage(m_hWnd, entry.control, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    }
    for (UINT image : kMarkedSourceBitmaps)
        m_hButtonImages.emplace_back(image, LoadSectionBitmap(image));
    for (const ButtonImage& entry : kButtonIcons) {
        HANDLE icon = LoadImage(AfxGetInstanceHandle(), MAKEINTRESOURCE(entry.image), IMAGE_ICON, 16, 16, LR_SHARED);
        ::SendDlgItemMessage(m_hWnd, entry.control, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    }
}

void CCorvaleDlg::ArmHeartbeat()
{
    m_nTimerId = SetTimer(IDT_HEARTBEAT, kHeartbeatPeriod);
    if (m_nTimerId == 0)
        AfxMessageBox(Localized(TEXT("Timer not successfully created ! Please close some programs and retry."),
                                TEXT("Timer indisponible. Merci de fermer quelques programmes et de réessayer.")),
                      MB_OK | MB_ICONEXCLAMATION);
}

void CCorvaleDlg::ScanRecipes()
{
    ScanRecipesInto(m_cbRecipes);
}

void CCorvaleDlg::LoadCustomPictureStyles()
{
    LoadCustomPictureStylesInto(m_cbPictureStyle);
}
