#include "app/mainwindow/CorvaleDlg.h"

#include "framework/dialogs/DataExchange.h"
#include "framework/windows/MessageMap.h"
#include "framework/app/WinApp.h"
#include "postprocess/batchhook/BatchHook.h"
#include "resources/MainWindowIds.h"

BEGIN_MESSAGE_MAP(CCorvaleDlg, CTrayDialog)
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_CTLCOLOR()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_RBUTTONDOWN()
    ON_COMMAND(ID_REFRESH, &CCorvaleDlg::OnRefresh)
    ON_COMMAND(ID_QUIT, &CCorvaleDlg::OnQuit)
    ON_COMMAND(ID_SHOW_BATCH, &CCorvaleDlg::OnShowBatch)
    ON_BN_CLICKED(IDC_X, &CCorvaleDlg::OnBnClickedX)
    ON_BN_CLICKED(IDC_RED, &CCorvaleDlg::OnBnClickedR)
    ON_BN_CLICKED(IDC_GREEN, &CCorvaleDlg::OnBnClickedG)
    ON_BN_CLICKED(IDC_BLUE, &CCorvaleDlg::OnBnClickedB)
    ON_BN_CLICKED(IDC_LUMINANCE, &CCorvaleDlg::OnBnClickedL)
    ON_BN_CLICKED(IDC_STATS, &CCorvaleDlg::OnBnClickedS)
    ON_BN_CLICKED(IDC_O, &CCorvaleDlg::OnBnClickedO)
    ON_BN_CLICKED(IDC_U, &CCorvaleDlg::OnBnClickedU)
    ON_BN_CLICKED(IDC_RGB, &CCorvaleDlg::OnBnClickedRgb)
    ON_BN_CLICKED(IDC_PREVIEW_GRAY, &CCorvaleDlg::OnBnClickedGray)
    ON_BN_CLICKED(IDC_ALL_CHANNELS, &CCorvaleDlg::OnBnClickedAllChannels)
    ON_BN_CLICKED(IDC_RED_CHANNEL, &CCorvaleDlg::OnBnClickedRedChannel)
    ON_BN_CLICKED(IDC_GREEN_CHANNEL, &CCorvaleDlg::OnBnClickedGreenChannel)
    ON_BN_CLICKED(IDC_BLUE_CHANNEL, &CCorvaleDlg::OnBnClickedBlueChannel)
    ON_BN_CLICKED(IDC_ALERT_PLUS, &CCorvaleDlg::OnBnClickedAlertPlus)
    ON_BN_CLICKED(IDC_ALERT_MINUS, &CCorvaleDlg::OnBnClickedAlertMinus)
    ON_WM_SYSCOMMAND()
    ON_COMMAND(ID_ABOUT_LARKSPUR, &CCorvaleDlg::OnAboutLarkspur)
    ON_COMMAND(ID_LARKSPUR_HELP, &CCorvaleDlg::OnLarkspurHelp)
    ON_COMMAND(ID_ABOUT_ORVIK, &CCorvaleDlg::OnAbout)
    ON_COMMAND(ID_ORVIK_HELP, &CCorvaleDlg::OnHelp)
    ON_BN_CLICKED(IDC_ORVIK, &CCorvaleDlg::OnBnClickedOrvik)
    ON_BN_CLICKED(IDC_CAM_TO, &CCorvaleDlg::OnBnClickedCamTo)
    ON_BN_CLICKED(IDC_FILE_TO, &CCorvaleDlg::OnBnClickedFileTo)
    ON_BN_CLICKED(IDC_TO_FILE, &CCorvaleDlg::OnBnClickedToFile)
    ON_BN_CLICKED(IDC_COPY_RECIPE, &CCorvaleDlg::OnBnClickedCopyRecipe)
    ON_BN_CLICKED(IDC_PASTE_RECIPE, &CCorvaleDlg::OnBnClickedPasteRecipe)
    ON_BN_CLICKED(IDC_PASTE_RECIPE_ALL, &CCorvaleDlg::OnBnClickedPasteRecipeAll)
    ON_BN_CLICKED(IDC_EXECUTE_BATCH, &CCorvaleDlg::OnBnClickedExecuteBatch)
    ON_BN_CLICKED(IDC_OPTIONS, &CCorvaleDlg::OnBnClickedOptions)
    ON_MESSAGE(WM_BATCH_HOOK_REPORT, &CCorvaleDlg::OnBatchHookReport)
    ON_CBN_SETFOCUS(IDC_PICTURE_STYLE, &CCorvaleDlg::OnCbnSetfocusPictureStyle)
    ON_CBN_SETFOCUS(IDC_RECIPES, &CCorvaleDlg::OnCbnSetfocusRecipe)
    ON_COMMAND(ID_CREATE_RECIPE, &CCorvaleDlg::OnCreateRecipe)
    ON_COMMAND(ID_DELETE_RECIPE, &CCorvaleDlg::OnDeleteRecipe)
    ON_COMMAND(ID_UPDATE_RECIPE, &CCorvaleDlg::OnUpdateRecipe)
    ON_COMMAND(ID_RENAME_RECIPE, &CCorvaleDlg::OnRenameRecipe)
    ON_COMMAND(ID_IMPORT_RECIPES, &CCorvaleDlg::OnImportRecipes)
    ON_COMMAND(ID_EXPORT_RECIPE, &CCorvaleDlg::OnExportRecipe)
    ON_CBN_SELCHANGE(IDC_RECIPES, &CCorvaleDlg::OnCbnSelchangeRecipe)
    ON_BN_CLICKED(IDC_SAVE_SNAPSHOT1, &CCorvaleDlg::OnBnClickedSaveSnapshot1)
    ON_BN_CLICKED(IDC_SAVE_SNAPSHOT2, &CCorvaleDlg::OnBnClickedSaveSnapshot2)
    ON_BN_CLICKED(IDC_SAVE_SNAPSHOT3, &CCorvaleDlg::OnBnClickedSaveSnapshot3)
    ON_BN_CLICKED(IDC_SAVE_SNAPSHOT4, &CCorvaleDlg::OnBnClickedSaveSnapshot4)
    ON_BN_CLICKED(IDC_SAVE_SNAPSHOT5, &CCorvaleDlg::OnBnClickedSaveSnapshot5)
    ON_BN_CLICKED(IDC_RESTORE_SNAPSHOT1, &CCorvaleDlg::OnBnClickedRestoreSnapshot1)
    ON_BN_CLICKED(IDC_RESTORE_SNAPSHOT2, &CCorvaleDlg::OnBnClickedRestoreSnapshot2)
    ON_BN_CLICKED(IDC_RESTORE_SNAPSHOT3, &CCorvaleDlg::OnBnClickedRestoreSnapshot3)
    ON_BN_CLICKED(IDC_RESTORE_SNAPSHOT4, &CCorvaleDlg::OnBnClickedRestoreSnapshot4)
    ON_BN_CLICKED(IDC_RESTORE_SNAPSHOT5, &CCorvaleDlg::OnBnClickedRestoreSnapshot5)
    ON_BN_CLICKED(IDC_DELETE_SNAPSHOT1, &CCorvaleDlg::OnBnClickedDeleteSnapshot1)
    ON_BN_CLICKED(IDC_DELETE_SNAPSHOT2, &CCorvaleDlg::OnBnClickedDeleteSnapshot2)
    ON_BN_CLICKED(IDC_DELETE_SNAPSHOT3, &CCorvaleDlg::OnBnClickedDeleteSnapshot3)
    ON_BN_CLICKED(IDC_DELETE_SNAPSHOT4, &CCorvaleDlg::OnBnClickedDeleteSnapshot4)
    ON_BN_CLICKED(IDC_DELETE_SNAPSHOT5, &CCorvaleDlg::OnBnClickedDeleteSnapshot5)
    ON_CBN_SELCHANGE(IDC_PICTURE_STYLE, &CCorvaleDlg::OnCbnSelchangePictureStyle)
    ON_BN_CLICKED(IDC_ADD_PICTURE_STYLE, &CCorvaleDlg::OnBnClickedAddPictureStyle)
    ON_BN_CLICKED(IDC_DEL_PICTURE_STYLE, &CCorvaleDlg::OnBnClickedDelPictureStyle)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_BN_CLICKED(IDC_LEVELS_FULL_RANGE, &CCorvaleDlg::OnBnClickedLevelsFullRange)
    ON_BN_CLICKED(IDC_WHITE_POINT_LEFT, &CCorvaleDlg::OnBnClickedWhitePointLeft)
    ON_BN_CLICKED(IDC_WHITE_POINT_RIGHT, &CCorvaleDlg::OnBnClickedWhitePointRight)
    ON_BN_CLICKED(IDC_BLACK_POINT_RIGHT, &CCorvaleDlg::OnBnClickedBlackPointRight)
    ON_BN_CLICKED(IDC_BLACK_POINT_LEFT, &CCorvaleDlg::OnBnClickedBlackPointLeft)
    ON_BN_CLICKED(IDC_UNDO_LEVELS, &CCorvaleDlg::OnBnClickedUndo)
    ON_BN_CLICKED(IDC_SAVING_BLACKS, &CCorvaleDlg::OnBnClickedSavingBlacks)
    ON_BN_CLICKED(IDC_BEST_WHITE_POINT, &CCorvaleDlg::OnBnClickedBestWhitePoint)
    ON_BN_CLICKED(IDC_BEST_BLACK_POINT, &CCorvaleDlg::OnBnClickedBestBlackPoint)
    ON_WM_LBUTTONUP()
    ON_COMMAND(ID_SHOW_RULE, &CCorvaleDlg::OnShowRule)
    ON_COMMAND(ID_HIDE_RULE, &CCorvaleDlg::OnHideRule)
    ON_BN_CLICKED(IDC_RULE, &CCorvaleDlg::OnBnClickedRule)
    ON_COMMAND(ID_SQUARES_SIZE_1, &CCorvaleDlg::OnSquareSize1)
    ON_COMMAND(ID_SQUARES_SIZE_2, &CCorvaleDlg::OnSquareSize2)
    ON_COMMAND(ID_SQUARES_SIZE_3, &CCorvaleDlg::OnSquareSize3)
    ON_COMMAND(ID_RULE_THICKNESS_1, &CCorvaleDlg::OnRuleThickness1)
    ON_COMMAND(ID_RULE_THICKNESS_2, &CCorvaleDlg::OnRuleThickness2)
    ON_COMMAND(ID_RULE_THICKNESS_3, &CCorvaleDlg::OnRuleThickness3)
    ON_BN_CLICKED(IDC_GUIDE_DIAGS, &CCorvaleDlg::OnBnClickedDiags)
    ON_BN_CLICKED(IDC_GUIDE_THIRDS, &CCorvaleDlg::OnBnClickedThirds)
    ON_BN_CLICKED(IDC_GUIDE_GOLDEN, &CCorvaleDlg::OnBnClickedGolden)
    ON_BN_CLICKED(IDC_GUIDE_SPIRAL, &CCorvaleDlg::OnBnClickedSpiral)
    ON_BN_CLICKED(IDC_GUIDE_TRIANGLE, &CCorvaleDlg::OnBnClickedTriangle)
    ON_BN_CLICKED(IDC_GUIDE_RECT, &CCorvaleDlg::OnBnClickedRect)
    ON_BN_CLICKED(IDC_ORIENTATION1, &CCorvaleDlg::OnBnClickedOrientation1)
    ON_BN_CLICKED(IDC_ORIENTATION2, &CCorvaleDlg::OnBnClickedOrientation2)
    ON_BN_CLICKED(IDC_ORIENTATION3, &CCorvaleDlg::OnBnClickedOrientation3)
    ON_BN_CLICKED(IDC_ORIENTATION4, &CCorvaleDlg::OnBnClickedOrientation4)
    ON_BN_CLICKED(IDC_ADD_RATIO, &CCorvaleDlg::OnBnClickedAddRatio)
    ON_BN_CLICKED(IDC_DEL_RATIO, &CCorvaleDlg::OnBnClickedDelRatio)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_BN_CLICKED(IDC_RESET_CYAN_RED, &CCorvaleDlg::OnBnClickedResetCyanRed)
    ON_BN_CLICKED(IDC_RESET_MAGENTA_GREEN, &CCorvaleDlg::OnBnClickedResetMagentaGreen)
    ON_BN_CLICKED(IDC_RESET_YELLOW_BLUE, &CCorvaleDlg::OnBnClickedResetYellowBlue)
    ON_BN_CLICKED(IDC_LOUPE, &CCorvaleDlg::OnBnClickedLoupe)
END_MESSAGE_MAP()

CCorvaleDlg::CCorvaleDlg(CWnd* parent)
    : CTrayDialog(IDD_CORVALE_DIALOG, parent),
      m_histogram(&m_channels.m_chkO, &m_channels.m_chkU, &m_channels.m_chkStats, &m_channels.m_chkRed,
                  &m_channels.m_chkGreen, &m_channels.m_chkBlue, &m_channels.m_chkLuminance, &m_btnUndoLevels, &m_font,
                  &g_bFrench)
{
    for (RecipeSlot& slot : m_recipeSlots)
        slot.Clear();
    m_hIcon = AfxGetApp()->LoadIcon(IDR_MAINFRAME);
    m_cbRecipes.SetRightClickHandler([this](CPoint screen) { ShowRecipeMenu(screen.x, screen.y); });
    m_btnOrvik.SetRightClickHandler([this](CPoint screen) { OnTrayRButtonDown(screen); });
}

CCorvaleDlg::~CCorvaleDlg()
{
    for (const auto& [id, bitmap] : m_hButtonImages)
        DeleteObject(bitmap);
}

std::vector<std::pair<int, CWnd*>> CCorvaleDlg::ControlMembers()
{
    return {
        {IDC_EXECUTE_BATCH, &m_btnExecuteBatch},
        {IDC_OPTIONS, &m_btnOptions},
        {IDC_ORVIK, &m_btnOrvik},
        {IDC_CAM_TO, &m_btnCamTo},
        {IDC_FILE_TO, &m_btnFileTo},
        {IDC_TO_FILE, &m_btnToFile},
        {IDC_COPY_RECIPE, &m_btnCopyRecipe},
        {IDC_PASTE_RECIPE, &m_btnPasteRecipe},
        {IDC_PASTE_RECIPE_ALL, &m_btnPasteRecipeAll},
        {IDC_RECIPES, &m_cbRecipes},
        {IDC_SAVE_SNAPSHOT1, &m_btnSaveSnapshot1},
        {IDC_SAVE_SNAPSHOT2, &m_btnSaveSnapshot2},
        {IDC_SAVE_SNAPSHOT3, &m_btnSaveSnapshot3},
        {IDC_SAVE_SNAPSHOT4, &m_btnSaveSnapshot4},
        {IDC_SAVE_SNAPSHOT5, &m_btnSaveSnapshot5},
        {IDC_RESTORE_SNAPSHOT1, &m_btnRestoreSnapshot1},
        {IDC_RESTORE_SNAPSHOT2, &m_btnRestoreSnapshot2},
        {IDC_RESTORE_SNAPSHOT3, &m_btnRestoreSnapshot3},
        {IDC_RESTORE_SNAPSHOT4, &m_btnRestoreSnapshot4},
        {IDC_RESTORE_SNAPSHOT5, &m_btnRestoreSnapshot5},
        {IDC_DELETE_SNAPSHOT1, &m_btnDeleteSnapshot1},
        {IDC_DELETE_SNAPSHOT2, &m_btnDeleteSnapshot2},
        {IDC_DELETE_SNAPSHOT3, &m_btnDeleteSnapshot3},
        {IDC_DELETE_SNAPSHOT4, &m_btnDeleteSnapshot4},
        {IDC_DELETE_SNAPSHOT5, &m_btnDeleteSnapshot5},
        {IDC_SNAPSHOT_LEFT, &m_picSnapshotLeft},
        {IDC_SNAPSHOT_RIGHT, &m_picSnapshotRight},
        {IDC_PICTURE_STYLE, &m_cbPictureStyle},
        {IDC_ADD_PICTURE_STYLE, &m_btnAddPictureStyle},
        {IDC_DEL_PICTURE_STYLE, &m_btnDelPictureStyle},
        {IDC_RULE, &m_rule.m_btnRule},
        {IDC_ADD_RATIO, &m_btnAddRatio},
        {IDC_DEL_RATIO, &m_btnDelRatio},
        {IDC_GUIDE_DIAGS, &m_guides.m_chkDiags},
        {IDC_GUIDE_THIRDS, &m_guides.m_chkThirds},
        {IDC_GUIDE_GOLDEN, &m_guides.m_chkGolden},
        {IDC_GUIDE_SPIRAL, &m_guides.m_btnGuideSpiral},
        {IDC_GUIDE_TRIANGLE, &m_guides.m_btnGuideTriangle},
        {IDC_GUIDE_RECT, &m_guides.m_btnGuideRect},
        {IDC_RED, &m_channels.m_chkRed},
        {IDC_GREEN, &m_channels.m_chkGreen},
        {IDC_BLUE, &m_channels.m_chkBlue},
        {IDC_LUMINANCE, &m_channels.m_chkLuminance},
        {IDC_O, &m_channels.m_chkO},
        {IDC_U, &m_channels.m_chkU},
        {IDC_RGB, &m_channels.m_chkRgb},
        {IDC_STATS, &m_channels.m_chkStats},
        {IDC_X, &m_channels.m_chkX},
        {IDC_UNDO_LEVELS, &m_btnUndoLevels},
        {IDC_WHITE_POINT_LEFT, &m_btnWhitePointLeft},
        {IDC_BLACK_POINT_RIGHT, &m_btnBlackPointRight},
        {IDC_BLACK_POINT_LEFT, &m_btnBlackPointLeft},
        {IDC_WHITE_POINT_RIGHT, &m_btnWhitePointRight},
        {IDC_LEVELS_FULL_RANGE, &m_btnLevelsFullRange},
        {IDC_COPY, &m_btnCopy},
        {IDC_PASTE, &m_btnPaste},
        {IDC_SAVING_BLACKS, &m_btnSavingBlacks},
        {IDC_BEST_WHITE_POINT, &m_btnBestWhitePoint},
        {IDC_BEST_BLACK_POINT, &m_btnBestBlackPoint},
        {IDC_AE_GRAY, &m_btnAeGray},
        {IDC_AE_WHITE, &m_btnAeWhite},
        {IDC_AE_CG, &m_btnAeCg},
        {IDC_PREVIEW_GRAY, &m_chkGray},
        {IDC_ALERT_PLUS, &m_chkAlertPlus},
        {IDC_ALERT_MINUS, &m_chkAlertMinus},
        {IDC_ALL_CHANNELS, &m_radAllChannels},
        {IDC_LOUPE, &m_chkLoupe},
        {IDC_SLIDER_CYAN_RED, &m_colourBalance.m_sliderCyanRed},
        {IDC_SLIDER_MAGENTA_GREEN, &m_colourBalance.m_sliderMagentaGreen},
        {IDC_SLIDER_YELLOW_BLUE, &m_colourBalance.m_sliderYellowBlue},
        {IDC_EDIT_CYAN_RED, &m_colourBalance.m_editCyanRed},
        {IDC_EDIT_MAGENTA_GREEN, &m_colourBalance.m_editMagentaGreen},
        {IDC_EDIT_YELLOW_BLUE, &m_colourBalance.m_editYellowBlue},
        {IDC_SPIN_CYAN_RED, &m_colourBalance.m_spinCyanRed},
        {IDC_SPIN_MAGENTA_GREEN, &m_colourBalance.m_spinMagentaGreen},
        {IDC_SPIN_YELLOW_BLUE, &m_colourBalance.m_spinYellowBlue},
        {IDC_RESET_CYAN_RED, &m_colourBalance.m_btnResetCyanRed},
        {IDC_RESET_MAGENTA_GREEN, &m_colourBalance.m_btnResetMagentaGreen},
        {IDC_RESET_YELLOW_BLUE, &m_colourBalance.m_btnResetYellowBlue},
        {IDC_LABEL_CYAN, &m_lblCyan},
        {IDC_LABEL_MAGENTA, &m_lblMagenta},
        {IDC_LABEL_YELLOW, &m_lblYellow},
        {IDC_LABEL_RED, &m_lblRed},
        {IDC_LABEL_GREEN, &m_lblGreen},
        {IDC_LABEL_BLUE, &m_lblBlue},
        {IDC_LABEL_EDIT_RED, &m_lblEditRed},
        {IDC_LABEL_EDIT_GREEN, &m_lblEditGreen},
        {IDC_LABEL_EDIT_BLUE, &m_lblEditBlue},
        {IDCANCEL, &m_btnCancel},
    };
}

void CCorvaleDlg::DoDataExchange(CDataExchange* dx)
{
    CTrayDialog::DoDataExchange(dx);
    for (const auto& [id, member] : ControlMembers())
        DDX_Control(dx, id, *member);
    DDX_Radio(dx, IDC_ORIENTATION1, m_nOrientationRadio);
}

void CCorvaleDlg::OnShowBatch()
{
    m_batch.ShowBatchWindow();
}

void CCorvaleDlg::OnCbnSetfocusPictureStyle()
{
    m_focus.m_nFocusMode = FOCUS_PICTURE_STYLE;
    m_focus.m_nWheelSnapshot = 0;
}

void CCorvaleDlg::OnCbnSetfocusRecipe()
{
    m_focus.m_nFocusMode = FOCUS_RECIPE;
    m_focus.m_nWheelSnapshot = 0;
}

void CCorvaleDlg::OnOK() {}

void CCorvaleDlg::OnCancel()
{
    OnOK();
}

void CCorvaleDlg::OnTrayLButtonDown(CPoint point)
{
    ScreenToClient(&point);
    OnTrayRButtonDown(point);
}
