#pragma once
// The main window, CCorvaleDlg. Its definitions, by part file (the CorvaleDlg*.cpp beside this header);
// where a tool's state and logic live in a room of its own, the part forwards to it in one line.
//
//   CorvaleDlg.cpp               message map, constructor, exchange, Enter/Esc, lists' focus, tray click, "Show Batch"
//   CorvaleDlgInit.cpp           initialisation: start states, the overlay, the host's start, the heartbeat
//   CorvaleDlgHeartbeat.cpp      heartbeat, painting, control colours, refresh, Quit and shut-down
//   CorvaleDlgTray.cpp           the tray menu and the overlay's right-click popup
//   CorvaleDlgCommands.cpp       system menu, About and Help, the Orvik button
//   CorvaleDlgLanguage.cpp       host-language detection and the French captions
//   CorvaleDlgSettings.cpp       the settings accessors: values, custom ratios, the picture-style append
//   CorvaleDlgHostCommands.cpp   host commands of the shortcuts, CAM->/FILE->/->FILE, recipe copy and paste
//   CorvaleDlgBatch.cpp          the buttons over the host's batch dialog (postprocess/queue)
//   CorvaleDlgPlacement.cpp      the edit and crop blocks of controls (edittools/placement)
//   CorvaleDlgPanel.cpp          showing and hiding the histogram panel (edittools/histogram)
//   CorvaleDlgChannels.cpp       the panel's toggles R, G, B, L, O, U, S, X, RGB (edittools/channels)
//   CorvaleDlgPreview.cpp        the preview filters (edittools/pixels)
//   CorvaleDlgMouse.cpp          left button and wheel: rule or level handles, focus codes, snapshot cycling
//   CorvaleDlgLevels.cpp         the host's levels control and level edits (edittools/levels)
//   CorvaleDlgAutoLevels.cpp     the automatic searches (edittools/levels)
//   CorvaleDlgLoupe.cpp          the loupe (edittools/loupe)
//   CorvaleDlgColourBalance.cpp  the colour balance (edittools/colourbalance)
//   CorvaleDlgRule.cpp           the straightening rule and its sizes (edittools/rule)
//   CorvaleDlgGuides.cpp         composition guides and custom crop ratios (edittools/guides)
//   CorvaleDlgRecipes.cpp        the recipe list and its commands (recipes/)
//   CorvaleDlgRecipeMenu.cpp     the recipe list's context menu (recipes/)
//   CorvaleDlgSnapshots.cpp      the snapshot buttons (recipes/)
//   CorvaleDlgPictureStyles.cpp  the picture-style list and its buttons (recipes/)
#include "app/TrayDialog.h"
#include "app/controls/ContextMenuControl.h"
#include "app/mainwindow/FocusModes.h"
#include "edittools/channels/ChannelToggles.h"
#include "edittools/colourbalance/ColourBalance.h"
#include "edittools/guides/CompositionGuides.h"
#include "edittools/handles/LevelHandles.h"
#include "edittools/histogram/HistogramPanel.h"
#include "edittools/levels/AutomaticSearches.h"
#include "edittools/loupe/Loupe.h"
#include "edittools/pixels/OverlayColours.h"
#include "edittools/placement/ToolBlocks.h"
#include "edittools/rule/StraighteningRule.h"
#include "framework/controls/Button.h"
#include "framework/controls/ComboBox.h"
#include "framework/controls/Edit.h"
#include "framework/gdi/Gdi.h"
#include "framework/controls/ScrollBar.h"
#include "framework/controls/SliderCtrl.h"
#include "framework/controls/Static.h"
#include "hostlink/HostWindows.h"
#include "postprocess/batchhook/HostStartFollow.h"
#include "postprocess/options/PostParams.h"
#include "postprocess/queue/Batch.h"
#include "recipes/PictureStyles.h"
#include "recipes/RecipeSlot.h"
#include "recipes/SnapshotCycling.h"
#include "settings/Language.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

// Whether the host-language detection has read a host menu text; it stops for good once it has.
extern bool g_bHostMenuRead;
// The heartbeat's tick counter, cycling through 0 to 5.
extern int g_nTimerTicks;

// Timers of the main window.
inline constexpr UINT_PTR IDT_HEARTBEAT = 1;
inline constexpr UINT_PTR IDT_REFRESH = 2;
// Runs only while the loupe is on: the loupe follows the cursor on it.
inline constexpr UINT_PTR IDT_LOUPE = 3;
// Runs only while a start pressed in the host's batch dialog is followed.
inline constexpr UINT_PTR IDT_HOST_START = 4;
inline constexpr UINT kHeartbeatPeriod = 500;
// The tick of the heartbeat's cycle (0 to 5) that looks for the host process.
inline constexpr int kHostCheckTick = 5;

// Popups of the menu IDR_TRAY_MENU, by position.
enum TrayMenuPopup : int
{
    kTrayPopup = 0,
    kRulePopup = 1,
    kOptionsPopup = 2,
    kRecipePopup = 3,
};

// The program's one main window: a dialog turned into a transparent, topmost overlay over the whole
// virtual screen, owner of the notification-area icon, of every function's controls and of the state
// several functions share. Its parts are declared below by tool, in the order of the map above; the
// tools' state is held one member per tool and read from outside through the tool's accessor.
class CCorvaleDlg : public CTrayDialog
{
public:
    explicit CCorvaleDlg(CWnd* parent = nullptr);
    ~CCorvaleDlg() override;

    // --- The shell: menu commands, language, tray (CorvaleDlg.cpp, ...Heartbeat, ...Tray, ...Language)
    void OnRefresh();
    void OnQuit();
    void OnShowBatch();
    // The tray menu at a screen point; the Orvik button's right click opens it too.
    void OnTrayRButtonDown(CPoint point) override;
    // True when a non-empty host menu text was read, whatever its language.
    bool DetectHostLanguage();
    // Stores the flag; with true, puts the French captions on the controls.
    void SetLanguage(bool french);
    // The two drop-down lists taking the focus choose what the arrows and the wheel act on.
    void OnCbnSetfocusPictureStyle();
    void OnCbnSetfocusRecipe();
    // What the wheel and the plain arrows act on.
    WheelFocus& Focus() { return m_focus; }
    bool HeartbeatArmed() const { return m_nTimerId != 0; }
    CContextButton& OrvikButton() { return m_btnOrvik; }

    // --- Settings store: one read and one write per value (CorvaleDlgSettings.cpp)
    int LoadShowStats();
    void SaveShowStats(int value);
    int LoadUseCount();
    void SaveUseCount(int value);
    int LoadSquareSize();
    void SaveSquareSize(int value);
    int LoadRuleThickness();
    void SaveRuleThickness(int value);
    int GetNbCustomRatios();
    CString ReadCustomRatio(int n);
    void AddCustomRatio(const CString& text);
    // Disables the add button once the list holds the most styles it may.
    void AddCustomPictureStyle(const CString& text);
    void RemoveCustomRatio(int i);

    // --- Host commands of the keyboard shortcuts (CorvaleDlgHostCommands.cpp)
    void HostCmdCtrlT();
    void HostCmdCtrlLeft();
    void HostCmdCtrlRight();
    void HostCmdCtrlZ();
    void HostCmdCtrlUp();
    void HostCmdCtrlDown();
    void HostCmdAltQ();
    void HostCmdAltC();
    void HostCmdAltS();

    // --- Edit and crop blocks (CorvaleDlgPlacement.cpp)
    // Lays out, shows and hides the edit window's and the crop window's blocks of controls; run by every
    // heartbeat tick, never by a paint message, since it has the overlay repainted.
    void PlaceEditTools();
    ToolBlocks& Blocks() { return m_toolBlocks; }

    // --- Histogram panel (CorvaleDlgPanel.cpp): nothing is drawn while the edit window's block is hidden
    void ShowHistogramPanel();
    void HideHistogramPanel();
    // Captures the view until its red, green or blue curve changes, for at most 3000 ms. False when a
    // capture failed: the panel's figures are then not the view's.
    bool WaitForHistogramChange(HWND view);
    HistogramPanel& Histogram() { return m_histogram; }

    // --- Channel toggles (CorvaleDlgChannels.cpp): "O" and "U" are also run by their Alt shortcuts
    void OnBnClickedO();
    void OnBnClickedU();
    ChannelToggles& Channels() { return m_channels; }

    // --- The host's levels control and level edits (CorvaleDlgLevels.cpp)
    bool FindLevelsHandles(HWND control, int& whiteX, int& whiteY, int& blackX, int& blackY, int& leftEnd,
                           int& rightEnd);
    void DragBlackPointTo(int x);
    void DragWhitePointTo(int x);
    void NudgeWhitePointLeft();
    void NudgeWhitePointRight();
    void NudgeBlackPointLeft();
    void NudgeBlackPointRight();
    void ReadHostLevels(HWND palette);
    void OnBnClickedLevelsFullRange();
    void OnBnClickedWhitePointLeft();
    void OnBnClickedWhitePointRight();
    void OnBnClickedBlackPointRight();
    void OnBnClickedBlackPointLeft();
    void OnBnClickedUndo();

    // --- Automatic searches (CorvaleDlgAutoLevels.cpp): each gives up at once when the host does not
    // answer, and within a time limit, saying so in the window's text
    void OnBnClickedSavingBlacks();
    void OnBnClickedBestWhitePoint();
    void OnBnClickedBestBlackPoint();

    // --- Mouse and wheel (CorvaleDlgMouse.cpp): the wheel on the overlay, the panel handles' steps
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void SendWheel(UINT flags, short delta, CPoint point);
    void StepInputWhiteLeft();
    void StepInputWhiteRight();
    void StepInputBlackLeft();
    void StepInputBlackRight();
    void StepOutputBlackDown();
    void StepOutputBlackUp();
    void StepOutputWhiteDown();
    void StepOutputWhiteUp();
    void ResetSnapshotButtonStyles();

    // --- Loupe (CorvaleDlgLoupe.cpp): ShowLoupe acts once per change of state; DrawLoupe draws, moves or
    // erases the grid for the cursor's position
    void ShowLoupe(bool state);
    void DrawLoupe();
    const LoupeState& Loupe() const { return m_loupe; }

    // --- Colour balance (CorvaleDlgColourBalance.cpp)
    // Enters the cast of the three colour-balance values in the host's colour dialog.
    void ApplyColorBalanceToHost(int a, int b, int c);
    ColourBalance& Balance() { return m_colourBalance; }

    // --- Straightening rule (CorvaleDlgRule.cpp), drawn through the given device context of this window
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
    StraighteningRule& Rule() { return m_rule; }

    // --- Composition guides (CorvaleDlgGuides.cpp)
    const CompositionGuides& Guides() const { return m_guides; }

    // --- Recipes (CorvaleDlgRecipes.cpp, CorvaleDlgRecipeMenu.cpp)
    // The recipe list's context menu at a screen point.
    void ShowRecipeMenu(int x, int y);
    void OnCreateRecipe();
    void OnDeleteRecipe();
    void OnUpdateRecipe();
    void OnRenameRecipe();
    void OnImportRecipes();
    void OnExportRecipe();
    void OnCbnSelchangeRecipe();
    CComboBoxMenu& RecipeList() { return m_cbRecipes; }
    // The memory slots, as loaded at the start.
    const std::array<RecipeSlot, RecipeSlot::kSlotCount>& RecipeSlots() const { return m_recipeSlots; }

    // --- Snapshots (CorvaleDlgSnapshots.cpp)
    void OnBnClickedSaveSnapshot1();
    void OnBnClickedSaveSnapshot2();
    void OnBnClickedSaveSnapshot3();
    void OnBnClickedSaveSnapshot4();
    void OnBnClickedSaveSnapshot5();
    void OnBnClickedRestoreSnapshot1();
    void OnBnClickedRestoreSnapshot2();
    void OnBnClickedRestoreSnapshot3();
    void OnBnClickedRestoreSnapshot4();
    void OnBnClickedRestoreSnapshot5();
    void OnBnClickedDeleteSnapshot1();
    void OnBnClickedDeleteSnapshot2();
    void OnBnClickedDeleteSnapshot3();
    void OnBnClickedDeleteSnapshot4();
    void OnBnClickedDeleteSnapshot5();

    // --- Picture styles (CorvaleDlgPictureStyles.cpp); the moves act while the list is dropped down
    void OnCbnSelchangePictureStyle();
    void OnBnClickedAddPictureStyle();
    void OnBnClickedDelPictureStyle();
    void MovePictureStyleUp();
    void MovePictureStyleDown();
    CComboBox& PictureStyleList() { return m_cbPictureStyle; }
    CButton& AddPictureStyleButton() { return m_btnAddPictureStyle; }

protected:
    // --- The shell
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

    // --- Mouse: the left button goes to the rule or the panel's handles
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);

    // --- Straightening rule
    void OnBnClickedRule();
    void OnSquareSize1();
    void OnSquareSize2();
    void OnSquareSize3();
    void OnRuleThickness1();
    void OnRuleThickness2();
    void OnRuleThickness3();

    // --- Composition guides and custom crop ratios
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

    // --- Colour balance
    void OnHScroll(UINT code, UINT position, CScrollBar* bar);
    void OnVScroll(UINT code, UINT position, CScrollBar* bar);
    void OnBnClickedResetCyanRed();
    void OnBnClickedResetMagentaGreen();
    void OnBnClickedResetYellowBlue();

    // --- Loupe
    void OnBnClickedLoupe();

    DECLARE_MESSAGE_MAP()

private:
    // --- The shell: initialisation steps (CorvaleDlgInit.cpp)
    void TurnIntoOverlay();
    void StartOrActivateHost();
    void SetButtonImages();
    HBITMAP LoadedButtonImage(int bitmapId) const;
    void ArmHeartbeat();
    // After the host has gone: ends the program once the queue is idle, or after kHostGoneFinishMs,
    // when the exit abandons the image in progress.
    void EndWhenWrittenFilesAreFinished();
    // Every template control with its member, for the data exchange and the tables that go by id.
    std::vector<std::pair<int, CWnd*>> ControlMembers();

    // --- Batch buttons over the host's batch dialog (CorvaleDlgBatch.cpp)
    void AttachToHostBatchDialog();
    void OnBnClickedExecuteBatch();
    void OnBnClickedOptions();
    LRESULT OnBatchHookReport(WPARAM, LPARAM);
    // One look at the start that Execute Batch pressed: queues its files once the host took it.
    void FollowHostStart();
    void QueueBatch(const BatchTask& task);

    // --- Channel toggles
    void OnBnClickedR();
    void OnBnClickedG();
    void OnBnClickedB();
    void OnBnClickedL();
    void OnBnClickedS();
    void OnBnClickedX();
    void OnBnClickedRgb();

    // --- Preview filters (CorvaleDlgPreview.cpp)
    void OnBnClickedGray();
    void OnBnClickedAllChannels();
    void OnBnClickedRedChannel();
    void OnBnClickedGreenChannel();
    void OnBnClickedBlueChannel();
    void OnBnClickedAlertPlus();
    void OnBnClickedAlertMinus();
    void ChangePreview(void (*change)());

    // --- Automatic searches
    void EndSearch(SearchStop stop);
    SearchSurface SearchSurfaceOfPanel();

    // --- Mouse and wheel
    void StepAt(LevelArrow arrow);
    void CycleSnapshots(bool up);
    RestoreButtons RestoreButtonWindows();

    // --- Colour balance
    void ResetColourAxis(ColourAxis axis);

    // --- Straightening rule: the size commands also store the size
    void SetRuleHandleHalfSize(int halfSize);
    void SetRuleThickness(int width);

    // --- Composition guides: the diagonals, thirds and golden section
    void EnableDiagonalsGuide();
    void DisableDiagonalsGuide();
    void EnableThirdsGuide();
    void DisableThirdsGuide();
    void EnableGoldenGuide();
    void DisableGoldenGuide();
    void ClickLineGuide(Guide guide, void (CCorvaleDlg::*enable)(), void (CCorvaleDlg::*disable)());

    // --- Host commands of the main window's buttons (CorvaleDlgHostCommands.cpp)
    void OnBnClickedCamTo();
    void OnBnClickedFileTo();
    void OnBnClickedToFile();
    void OnBnClickedCopyRecipe();
    void OnBnClickedPasteRecipe();
    void OnBnClickedPasteRecipeAll();

    // --- Recipes, snapshots and picture styles
    void ScanRecipes();
    // Snapshot button n of each kind.
    void SaveSnapshotButton(int n);
    void RestoreSnapshotButton(int n);
    void DeleteSnapshotButton(int n);
    // After a snapshot is restored: the host's levels, read from its edit palette as it was when the
    // restore began, go into the histogram panel.
    void UpdatePanelFromHostLevels(HWND editPalette);
    void LoadCustomPictureStyles();
    PictureStyleControls PictureStyleControlsOf();

    // --- State of the shell
    // The post-processing queue: built first and destroyed last, with the task-list window and the locks.
    Batch m_batch;
    // Loaded from the registry when the window object is built.
    PostParams m_postParams;
    // The host's start that Execute Batch pressed last, until the host took it.
    HostStartFollow m_hostStart;
    UINT_PTR m_nTimerId = 0;
    WheelFocus m_focus;
    HICON m_hIcon = nullptr;
    CBrush m_brushTransparent;
    CBrush m_brushVisibleWhite;
    CFont m_font;
    int m_nUseCount = 0;
    bool m_bHostRunning = false;
    // Set when a host that was seen has gone; the program ends once the files it wrote are finished.
    bool m_bHostGone = false;
    DWORD m_dwHostGoneTick = 0;
    // Set by the first Quit: the exit runs once.
    bool m_bQuitting = false;
    // Put before the angle of the rule and the ends of the searches in the window's text.
    CString m_strCaptionPrefix;
    // The bitmaps of the image buttons, by resource id; they live as long as the window.
    std::vector<std::pair<UINT, HBITMAP>> m_hButtonImages;
    CButton m_btnCancel;
    CContextButton m_btnOrvik;

    // --- Batch buttons
    CButton m_btnExecuteBatch, m_btnOptions;

    // --- Edit and crop blocks: the edit window's block carries the histogram panel's box; the crop
    // window's holds the rule, ratio and guide controls
    ToolBlocks m_toolBlocks;

    // --- Histogram panel, its toggles and its copy buttons
    HistogramPanel m_histogram;
    ChannelToggles m_channels;
    bool m_bPanelArmed = false;
    bool m_bPanelPinned = false;
    int m_nCopyButtonsMode = 3;
    CButton m_btnCopy, m_btnPaste;

    // --- Preview filters
    CButton m_chkGray, m_chkAlertPlus, m_chkAlertMinus, m_radAllChannels;

    // --- Levels: the panel's handles and the host-levels buttons
    LevelHandles m_levelHandles;
    CButton m_btnUndoLevels;
    CButton m_btnWhitePointLeft, m_btnBlackPointRight, m_btnBlackPointLeft, m_btnWhitePointRight, m_btnLevelsFullRange;

    // --- Automatic searches
    CButton m_btnSavingBlacks, m_btnBestWhitePoint, m_btnBestBlackPoint, m_btnAeGray, m_btnAeWhite, m_btnAeCg;

    // --- Loupe
    LoupeState m_loupe;
    CButton m_chkLoupe;

    // --- Colour balance
    ColourBalance m_colourBalance;
    CStatic m_lblCyan, m_lblMagenta, m_lblYellow, m_lblRed, m_lblGreen, m_lblBlue;
    CStatic m_lblEditRed, m_lblEditGreen, m_lblEditBlue;

    // --- Straightening rule
    StraighteningRule m_rule;

    // --- Composition guides and custom crop ratios
    CompositionGuides m_guides;
    int m_nOrientationRadio = -1;
    CButton m_btnAddRatio, m_btnDelRatio;

    // --- Host commands
    CButton m_btnCamTo, m_btnFileTo, m_btnToFile;
    CButton m_btnCopyRecipe, m_btnPasteRecipe, m_btnPasteRecipeAll;

    // --- Recipes
    CComboBoxMenu m_cbRecipes;
    std::array<RecipeSlot, RecipeSlot::kSlotCount> m_recipeSlots;

    // --- Snapshots
    CButton m_btnSaveSnapshot1, m_btnSaveSnapshot2, m_btnSaveSnapshot3, m_btnSaveSnapshot4, m_btnSaveSnapshot5;
    CButton m_btnRestoreSnapshot1;
    CBitmapButton m_btnRestoreSnapshot2;
    CButton m_btnRestoreSnapshot3, m_btnRestoreSnapshot4, m_btnRestoreSnapshot5;
    CButton m_btnDeleteSnapshot1, m_btnDeleteSnapshot2, m_btnDeleteSnapshot3, m_btnDeleteSnapshot4,
        m_btnDeleteSnapshot5;
    CStatic m_picSnapshotLeft, m_picSnapshotRight;

    // --- Picture styles
    CComboBox m_cbPictureStyle;
    CButton m_btnAddPictureStyle, m_btnDelPictureStyle;
    int m_nStyleComboVisibleItems = 0;
};
