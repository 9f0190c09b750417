#include "app/CorvaleDlg.h"

#include "edittools/placement/BlockPlacement.h"
#include "hostlink/HostWindows.h"
#include "resources/MainWindowIds.h"

#include <initializer_list>
#include <optional>

// Where and when the edit window's and the crop window's blocks of controls appear: beside their host
// window while it is in front, or while one of the program's own windows is in front right after it
// (the user is working with the controls); hidden otherwise. The heartbeat decides, like the batch
// buttons. A block never covers the host's image view or tool palette, so captures of the view read
// the picture alone, and stays on the virtual screen; the edit window's block carries the histogram
// panel's box.

namespace {

// The crop window's tools: straightening rule, custom ratios, guides and their orientation.
const std::vector<int> kCropBlock = {
    IDC_RULE,         IDC_ADD_RATIO,    IDC_DEL_RATIO,      IDC_GUIDE_DIAGS, IDC_GUIDE_THIRDS,
    IDC_GUIDE_GOLDEN, IDC_GUIDE_SPIRAL, IDC_GUIDE_TRIANGLE, IDC_GUIDE_RECT,  IDC_ORIENTATION1,
    IDC_ORIENTATION2, IDC_ORIENTATION3, IDC_ORIENTATION4,
};

// Everything else but the batch buttons and the hidden OK and Cancel.
const std::vector<int> kEditBlock = {
    IDC_ORVIK,
    IDC_CAM_TO,
    IDC_FILE_TO,
    IDC_TO_FILE,
    IDC_COPY_RECIPE,
    IDC_PASTE_RECIPE,
    IDC_PASTE_RECIPE_ALL,
    IDC_RECIPES,
    IDC_SAVE_SNAPSHOT1,
    IDC_SAVE_SNAPSHOT2,
    IDC_SAVE_SNAPSHOT3,
    IDC_SAVE_SNAPSHOT4,
    IDC_SAVE_SNAPSHOT5,
    IDC_RESTORE_SNAPSHOT1,
    IDC_RESTORE_SNAPSHOT2,
    IDC_RESTORE_SNAPSHOT3,
    IDC_RESTORE_SNAPSHOT4,
    IDC_RESTORE_SNAPSHOT5,
    IDC_DELETE_SNAPSHOT1,
    IDC_DELETE_SNAPSHOT2,
    IDC_DELETE_SNAPSHOT3,
    IDC_DELETE_SNAPSHOT4,
    IDC_DELETE_SNAPSHOT5,
    IDC_SNAPSHOT_LEFT,
    IDC_SNAPSHOT_RIGHT,
    IDC_PICTURE_STYLE,
    IDC_ADD_PICTURE_STYLE,
    IDC_DEL_PICTURE_STYLE,
    IDC_RGB,
    IDC_X,
    IDC_WHITE_POINT_LEFT,
    IDC_BLACK_POINT_RIGHT,
    IDC_BLACK_POINT_LEFT,
    IDC_WHITE_POINT_RIGHT,
    IDC_LEVELS_FULL_RANGE,
    IDC_COPY,
    IDC_PASTE,
    IDC_SAVING_BLACKS,
    IDC_BEST_WHITE_POINT,
    IDC_BEST_BLACK_POINT,
    IDC_AE_GRAY,
    IDC_AE_WHITE,
    IDC_AE_CG,
    IDC_PREVIEW_GRAY,
    IDC_ALERT_PLUS,
    IDC_ALERT_MINUS,
    IDC_ALL_CHANNELS,
    IDC_RED_CHANNEL,
    IDC_GREEN_CHANNEL,
    IDC_BLUE_CHANNEL,
    IDC_LOUPE,
    IDC_LABEL_CYAN,
    IDC_SLIDER_CYAN_RED,
    IDC_LABEL_RED,
    IDC_EDIT_CYAN_RED,
    IDC_SPIN_CYAN_RED,
    IDC_RESET_CYAN_RED,
    IDC_LABEL_EDIT_RED,
    IDC_LABEL_MAGENTA,
    IDC_SLIDER_MAGENTA_GREEN,
    IDC_LABEL_GREEN,
    IDC_EDIT_MAGENTA_GREEN,
    IDC_SPIN_MAGENTA_GREEN,
    IDC_RESET_MAGENTA_GREEN,
    IDC_LABEL_EDIT_GREEN,
    IDC_LABEL_YELLOW,
    IDC_SLIDER_YELLOW_BLUE,
    IDC_LABEL_BLUE,
    IDC_EDIT_YELLOW_BLUE,
    IDC_SPIN_YELLOW_BLUE,
    IDC_RESET_YELLOW_BLUE,
    IDC_LABEL_EDIT_BLUE,
};
// The histogram panel's buttons: placed with the edit block, shown and hidden by the panel.
const std::vector<int> kPanelButtons = {
    IDC_O, IDC_U, IDC_STATS, IDC_RED, IDC_GREEN, IDC_BLUE, IDC_LUMINANCE, IDC_UNDO_LEVELS,
};
// The buttons that lie on the panel's near-white strip, above its curves.
const int kPanelStripButtons[] = {
    IDC_RED, IDC_GREEN, IDC_BLUE, IDC_LUMINANCE, IDC_O, IDC_U, IDC_RGB, IDC_STATS, IDC_X, IDC_UNDO_LEVELS,
};
// The panel draws its strip from 7 pixels left of its box to 5 right of it, its curves in the lowest
// 115 pixels plus 5 below; a box 271 pixels wide centres the 257-pixel graph with its end bars inside.
constexpr int kPanelBoxWidth = 271;
constexpr int kPanelCurvesHeight = 115;
constexpr int kStripMargin = 3;

CRect TemplateRect(HWND overlay, int id)
{
    CRect rect;
    HWND control = ::GetDlgItem(overlay, id);
    if (!control)
        return rect;
    ::GetWindowRect(control, &rect);
    ::MapWindowPoints(nullptr, overlay, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

// The panel's box under its strip of buttons, as the template lays the buttons out.
CRect PanelBoxOfTemplate(HWND overlay)
{
    CRect strip;
    for (int id : kPanelStripButtons)
        strip = strip.IsRectEmpty() ? TemplateRect(overlay, id) : strip | TemplateRect(overlay, id);
    const int left = strip.left - kStripMargin + 7;
    const int top = strip.top - kStripMargin;
    const int bottom = strip.bottom + kStripMargin + kPanelCurvesHeight;
    return CRect(left, top, left + kPanelBoxWidth, bottom);
}

// The panel with everything it paints around its box.
CRect PanelPaintedArea(const CRect& box)
{
    return CRect(box.left - 7, box.top, box.right + 5, box.bottom + 5);
}

bool IsWindowOfThisProcess(HWND window)
{
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId();
}

CRect ScreenRectOf(HWND window)
{
    CRect rect;
    ::GetWindowRect(window, &rect);
    return rect;
}

// A host window that a block goes beside, and what of it the block must leave uncovered.
struct BlockHost
{
    HWND window = nullptr;
    std::vector<RECT> keepClear;
};

// Nothing when the window, or one of the areas that show it is usable, is missing or minimised. A
// floating tool palette is kept clear as well.
BlockHost BesideHostWindow(HWND window, std::initializer_list<HWND> keepClear)
{
    if (!window || ::IsIconic(window))
        return {};
    BlockHost host{window, {}};
    for (HWND area : keepClear) {
        if (!area)
            return {};
        host.keepClear.push_back(ScreenRectOf(area));
    }
    if (const ToolPaletteLookup floating = FindToolPalette(); floating.found)
        host.keepClear.push_back(ScreenRectOf(floating.palette));
    return host;
}

RECT VirtualScreen()
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

} // namespace

void CCorvaleDlg::PlaceEditTools()
{
    if (!m_editBlock.IsRecorded()) {
        m_rcPanelTemplate = PanelBoxOfTemplate(m_hWnd);
        m_editBlock.RecordLayout(this, kEditBlock, kPanelButtons, PanelPaintedArea(m_rcPanelTemplate));
        m_cropBlock.RecordLayout(this, kCropBlock, {});
    }
    const HWND front = ::GetForegroundWindow();
    const bool ownInFront = front && IsWindowOfThisProcess(front);
    const BlockHost crop = BesideHostWindow(FindHostCropWindow(), {FindHostCropView()});
    const BlockHost edit = BesideHostWindow(FindHostEditWindow(), {FindHostImageView(), FindHostEditPalette().palette});
    const bool cropWanted = crop.window && (front == crop.window || (ownInFront && m_cropBlock.IsShown()));
    const bool editWanted =
        !cropWanted && edit.window && (front == edit.window || (ownInFront && m_editBlock.IsShown()));

    const std::optional<CPoint> cropPlace =
        cropWanted ? PlaceToolBlock(m_cropBlock, crop.window, crop.keepClear) : std::nullopt;
    if (cropPlace)
        m_cropBlock.ShowAt(this, *cropPlace);
    else if (m_cropBlock.IsShown())
        m_cropBlock.Hide(this);

    const std::optional<CPoint> editPlace =
        editWanted ? PlaceToolBlock(m_editBlock, edit.window, edit.keepClear) : std::nullopt;
    if (!editPlace) {
        if (m_editBlock.IsShown()) {
            m_editBlock.Hide(this);
            HideHistogramPanel();
        }
        return;
    }
    if (m_histogram.m_bShown && (!m_editBlock.IsShown() || *editPlace != m_editBlock.TopLeft()))
        m_histogram.Show(this, false); // wipes the box at its old place
    m_editBlock.ShowAt(this, *editPlace);
    // The overlay repaints what the controls uncovered before the panel is drawn over it, or that
    // repaint would wipe the panel.
    UpdateWindow();
    m_histogram.m_rcBox = m_editBlock.Placed(m_rcPanelTemplate);
    if (m_channels.m_bRgb && !m_histogram.m_bShown)
        ShowHistogramPanel();
}

std::optional<CPoint> CCorvaleDlg::PlaceToolBlock(const ToolBlock& block, HWND beside,
                                                  const std::vector<RECT>& keepClear)
{
    const std::optional<POINT> place = PlaceBlockBeside(block.Size(), ScreenRectOf(beside), keepClear, VirtualScreen());
    if (!place)
        return std::nullopt;
    CPoint client = *place;
    ScreenToClient(&client);
    return client;
}
