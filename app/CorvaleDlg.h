#pragma once
#include "app/ComboBoxMenu.h"
#include "app/ContextButton.h"
#include "app/TrayDialog.h"
#include "edittools/HistogramPanel.h"
#include "edittools/rule/RuleGeometry.h"
#include "framework/Button.h"
#include "framework/ComboBox.h"
#include "framework/Edit.h"
#include "framework/Gdi.h"
#include "framework/ScrollBar.h"
#include "framework/SliderCtrl.h"
#include "framework/Static.h"
#include "postprocess/queue/Batch.h"
#include "postprocess/options/PostParams.h"
#include "recipes/RecipeSlot.h"
#include "settings/Language.h"

#include <array>
#include <utility>
#include <vector>

// Whether the host-language detection has read a host menu text; it stops for good once it has.
extern bool g_bHostMenuRead;
// The heartbeat's tick counter, cycling through 0 to 5.
extern int g_nTimerTicks;

// Timers of the main window.
inline constexpr UINT_PTR IDT_HEARTBEAT = 1;
inline constexpr UINT_PTR IDT_REFRESH = 2;
inline constexpr UINT kHeartbeatPeriod = 500;

// The program's one main window: a dialog turned into a transparent, topmost overlay over the whole
// virtual screen, owner of the notification-area icon, of every function's controls and of the state
// several functions share.
class CCorvaleDlg : public CTrayDialog
{
public:
    explicit CCorvaleDlg(CWnd* parent = nullptr);
    ~CCorvaleDlg() override;

    // The host commands of the keyboard shortcuts.
    void HostCmdCtrlT();
    void HostCmdCtrlLeft();
    void HostCmdCtrlRight();
    void HostCmdCtrlZ();
    void HostCmdCtrlUp();
    void HostCmdCtrlDown();
    void HostCmdAltQ();
    void HostCmdAltC();
    void HostCmdAltS();

    // Settings store: one read and one write per value.
    int LoadShowStats();
    void SaveShowStats(int value);
    int LoadUseCount();
    void SaveUseCount(int value);
    int LoadSquareSize();
    void SaveSquareSize(int value);
    int LoadRuleThickness();
    void SaveRuleThickness(int value);
    int GetNbCustomRatios();
    void SetNbCustomRatios(int count);
    int GetNbCustomPictureStyles();
    void SetNbCustomPictureStyles(int count);
    CString ReadCustomRatio(int n);
    CString ReadCustomPictureStyle(int n);
    void WriteCustomRatio(const CString& text, int n);
    void WriteCustomPictureStyle(const CString& text, int n);
    void AddCustomRatio(const CString& text);
    // Disables the add button once the list holds the most styles it may.
    void AddCustomPictureStyle(const CString& text);
    void RemoveCustomRatio(int i);
    void RemoveCustomPictureStyle(int i);

    // The recipe list's context menu at a screen point.
    void ShowRecipeMenu(int x, int y);
    // The tray menu at a screen point; the Orvik button's right click opens it too.
    void OnTrayRButtonDown(CPoint point) override;

    // True when a non-empty host menu text was read, whatever its language.
    bool DetectHostLanguage();
    // Stores the flag; with true, puts the French captions on the controls.
    void SetLanguage(bool french);

    // Menu commands and what the heartbeat calls.
    void OnRefresh();
    void OnQuit();
    void OnShowBatch();
    // The two drop-down lists taking the focus choose what the arrows and the wheel act on.
    void OnCbnSetfocusPictureStyle();
    void OnCbnSetfocusRecipe();

    // The straightening rule (CorvaleDlgRule.cpp), drawn through the given device context of this window.
    void DrawRule(CDC* dc);
    void EraseRule(CDC* dc);
    void OnShowRule();
    void OnHideRule();
    // The rule's share of the left button, while the host's crop window exists: a press on an end or the
    // midpoint drags until the button is released; a press on a marker applies the angle or hides the rule.
    void OnRuleLButtonDown(UINT flags, CPoint point);
    // One step of a drag under way to the client point; flags MK_SHIFT moves the other end the opposite way.
    void MoveRule(int x, int y, UINT flags);
    // Adds the rule's angle to the host crop window's angle and levels the rule.
    void ApplyRuleAngleToCrop();

    // The post-processing queue: built first and destroyed last, with the task-list window and the locks.
    Batch m_batch;
    // Loaded from the registry when the window object is built.
    PostParams m_postParams;
    CPoint m_ptLoupeOffset;
    CPoint m_ptLoupeLast;
    bool m_bLoupe = false;
    HistogramPanel m_histogram;
    int m_nGuideOrientation = 1;
    int m_nCopyButtonsMode = 3;
    UINT_PTR m_nTimerId = 0;
    int m_nFocusMode = 0;
    bool m_bShowStats = false;
    bool m_bXToggle = false;
    int m_nWheelSnapshot = 0;
    int m_nStyleComboVisibleItems = 0;
    int m_nOrientationRadio = -1;
    // Controls of template 102.
    CButton m_btnExecuteBatch, m_btnOptions;
    CButton m_btnCamTo, m_btnFileTo, m_btnToFile;
    CButton m_btnCopyRecipe, m_btnPasteRecipe, m_btnPasteRecipeAll;
    CButton m_btnSaveSnapshot1, m_btnSaveSnapshot2, m_btnSaveSnapshot3, m_btnSaveSnapshot4, m_btnSaveSnapshot5;
    CButton m_btnRestoreSnapshot1;
    CBitmapButton m_btnRestoreSnapshot2;
    CButton m_btnRestoreSnapshot3, m_btnRestoreSnapshot4, m_btnRestoreSnapshot5;
    CButton m_btnDeleteSnapshot1, m_btnDeleteSnapshot2, m_btnDeleteSnapshot3, m_btnDeleteSnapshot4,
        m_btnDeleteSnapshot5;
    CStatic m_picSnapshotLeft, m_picSnapshotRight;
    CComboBox m_cbPictureStyle;
    CButton m_btnAddPictureStyle, m_btnDelPictureStyle;
    CButton m_btnRule, m_btnAddRatio, m_btnDelRatio;
    CButton m_chkDiags, m_chkThirds, m_chkGolden, m_btnGuideSpiral, m_btnGuideTriangle, m_btnGuideRect;
    CButton m_chkRed, m_chkGreen, m_chkBlue, m_chkLuminance, m_chkO, m_chkU, m_chkRgb, m_chkStats, m_chkX;
    CButton m_btnUndoLevels;
    CButton m_btnWhitePointLeft, m_btnBlackPointRight, m_btnBlackPointLeft, m_btnWhitePointRight,
        m_btnLevelsFullRange, m_btnCopy, m_btnPaste;
    CButton m_btnSavingBlacks, m_btnBestWhitePoint, m_btnBestBlackPoint, m_btnAeGray, m_btnAeWhite, m_btnAeCg;
    CButton m_chkGray, m_chkAlertPlus, m_chkAlertMinus, m_radAllChannels, m_chkLoupe;
    CSliderCtrl m_sliderCyanRed, m_sliderMagentaGreen, m_sliderYellowBlue;
    CEdit m_editCyanRed, m_editMagentaGreen, m_editYellowBlue;
    CScrollBar m_spinCyanRed, m_spinMagentaGreen, m_spinYellowBlue;
    CButton m_btnResetCyanRed, m_btnResetMagentaGreen, m_btnResetYellowBlue;
    CStatic m_lblCyan, m_lblMagenta, m_lblYellow, m_lblRed, m_lblGreen, m_lblBlue;
    CStatic m_lblEditRed, m_lblEditGreen, m_lblEditBlue;
    CButton m_btnCancel;
    CComboBoxMenu m_cbRecipes;
    CContextButton m_btnOrvik;

    HICON m_hIcon = nullptr;
    CBrush m_brushTransparent;
    CBrush m_brushVisibleWhite;
    CFont m_font;
    int m_nUseCount = 0;
    CPoint m_ptRuleA, m_ptRuleB;
    int m_nHandleHalfSize = 0;
    int m_nHandleSize = 0;
    int m_nMarkerOffset = 0;
    int m_nRuleThickness = 0;
    std::array<bool, 4> m_bDragLevelHandle{};
    bool m_bDragRuleA = false, m_bDragRuleB = false, m_bDragRule = false;
    bool m_bRuleShown = false;
    bool m_bGuideDiags = false, m_bGuideGolden = false, m_bGuideThirds = false;
    bool m_bHostRunning = false;
    bool m_bPanelArmed = false;
    bool m_bPanelPinned = false;
    bool m_bGuideSpiral = false, m_bGuideTriangle = false, m_bGuideRect = false;
    bool m_bRgb = true;
    bool m_bRed = true, m_bGreen = true, m_bBlue = true, m_bLuminance = false;
    bool m_bO = false, m_bU = false;
    CString m_strCaptionPrefix;
    std::array<RecipeSlot, RecipeSlot::kSlotCount> m_recipeSlots;
    // The bitmaps of the image buttons, by resource id; they live as long as the window.
    std::vector<std::pair<UINT, HBITMAP>> m_hButtonImages;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter and Esc land here and never end the main window.
    void OnOK() override;
    void OnCancel() override;
    void OnTrayLButtonDown(CPoint point) override;

    void OnPaint();
    HCURSOR OnQueryDragIcon();
    HBRUSH OnCtlColor(CDC* dc, CWnd* control, UINT ctlColor);
    void OnTimer(UINT_PTR timerId);
    void OnDestroy();
    // A right click on a drawn part of the overlay: the "options" popup.
    void OnRButtonDown(UINT flags, CPoint point);
    // The About item of the system menu; every other command goes to the base class.
    void OnSysCommand(UINT command, LPARAM param);
    void OnAboutLarkspur();
    void OnLarkspurHelp();
    void OnAbout();
    void OnHelp();
    // Refreshes the overlay when the host shows an edit window with a docked palette or a crop window;
    // otherwise explains how to make the edit-window tools appear.
    void OnBnClickedOrvik();
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnBnClickedRule();
    void OnSquareSize1();
    void OnSquareSize2();
    void OnSquareSize3();
    void OnRuleThickness1();
    void OnRuleThickness2();
    void OnRuleThickness3();
    // Composition guides and custom crop ratios (CorvaleDlgGuides.cpp).
    void OnBnClickedDiags();
    void OnBnClickedThirds();
    void OnBnClickedGolden();
    void OnBnClickedSpiral();
    void OnBnClickedTriangle();
    void OnBnClickedRect();
    void OnBnClickedOrientation1();
    void OnBnClickedOrientation2();
    void OnBnClickedOrientation3();
    void OnBnClickedOrientation4();
    void OnBnClickedAddRatio();
    void OnBnClickedDelRatio();

    DECLARE_MESSAGE_MAP()

private:
    // Initialisation steps.
    void TurnIntoOverlay();
    void StartOrActivateHost();
    void SetButtonImages();
    void ArmHeartbeat();
    // Edit-window start states the initialisation sets.
    void ScanRecipes();
    void LoadCustomPictureStyles();
    void OnBnClickedX();
    // Commands the host runs for the main window's buttons and shortcuts (CorvaleDlgHostCommands.cpp).
    void OnBnClickedCamTo();
    void OnBnClickedFileTo();
    void OnBnClickedToFile();
    void OnBnClickedCopyRecipe();
    void OnBnClickedPasteRecipe();
    void OnBnClickedPasteRecipeAll();
    HBITMAP LoadedButtonImage(int bitmapId) const;
    // Over the host's batch dialog (CorvaleDlgBatch.cpp).
    void AttachToHostBatchDialog();
    void OnBnClickedExecuteBatch();
    void OnBnClickedOptions();
    LRESULT OnBatchHookReport(WPARAM, LPARAM);
    void SetRedOn();
    void SetGreenOn();
    void SetBlueOn();
    void SetLuminanceOff();
    void SetChannel(bool& member, CButton& box, bool on);

    RuleShape CurrentRule() const;
    void SetRuleHandleHalfSize(int halfSize);
    void SetRuleThickness(int width);
    void FollowRuleDrag(CPoint start);
    void InvalidateCropView();
    void RefreshCropGuides();
    void EnableGuide(bool& flag, CButton& box);
    void DisableGuide(bool& flag, CButton& box);
    void EnableDiagonalsGuide();
    void DisableDiagonalsGuide();
    void EnableThirdsGuide();
    void DisableThirdsGuide();
    void EnableGoldenGuide();
    void DisableGoldenGuide();
    void ToggleShapeGuide(bool& flag, CButton& box);
    void SetGuideOrientation(int orientation);

    // Every template control with its member, for the data exchange and the tables that go by id.
    std::vector<std::pair<int, CWnd*>> ControlMembers();
};
