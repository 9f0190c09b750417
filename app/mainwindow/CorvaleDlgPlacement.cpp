#include "app/mainwindow/CorvaleDlg.h"

#include "resources/MainWindowIds.h"

// Which of the main window's controls make the edit window's and the crop window's blocks, and the
// histogram panel's box among them. Where and when the blocks appear is the placement's
// (WantedBlockPlaces); the heartbeat decides, like the batch buttons.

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

} // namespace

void CCorvaleDlg::PlaceEditTools()
{
    ToolBlock& editBlock = m_toolBlocks.m_editBlock;
    ToolBlock& cropBlock = m_toolBlocks.m_cropBlock;
    if (!editBlock.IsRecorded()) {
        m_toolBlocks.m_rcPanelTemplate = PanelBoxOfTemplate(m_hWnd);
        editBlock.RecordLayout(this, kEditBlock, kPanelButtons,
                               HistogramPanel::PaintedArea(m_toolBlocks.m_rcPanelTemplate));
        cropBlock.RecordLayout(this, kCropBlock, {});
    }
    const BlockPlaces places = WantedBlockPlaces(m_toolBlocks, *this);
    if (places.crop)
        cropBlock.ShowAt(this, *places.crop);
    else if (cropBlock.IsShown())
        cropBlock.Hide(this);

    if (!places.edit) {
        if (editBlock.IsShown()) {
            editBlock.Hide(this);
            HideHistogramPanel();
        }
        return;
    }
    if (m_histogram.m_bShown && (!editBlock.IsShown() || *places.edit != editBlock.TopLeft()))
        m_histogram.Show(this, false); // wipes the box at its old place
    editBlock.ShowAt(this, *places.edit);
    // The overlay repaints what the controls uncovered before the panel is drawn over it, or that
    // repaint would wipe the panel.
    UpdateWindow();
    m_histogram.m_rcBox = editBlock.Placed(m_toolBlocks.m_rcPanelTemplate);
    if (m_channels.m_bRgb && !m_histogram.m_bShown)
        ShowHistogramPanel();
}
