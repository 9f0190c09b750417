#pragma once
#include "edittools/histogram/Histogramme.h"
#include "edittools/pixels/OverlayColours.h"
#include "framework/controls/Button.h"
#include "framework/gdi/Gdi.h"
#include "framework/gdi/Geometry.h"

#include <array>

// The histogram panel drawn on the main window's overlay, with its eight buttons. A plain record that
// lives as long as the main window; the buttons, the font and the language flag belong to the window.
struct HistogramPanel
{
    // The buttons in the order O, U, S, R, G, B, L, Undo.
    enum Button
    {
        O,
        U,
        S,
        R,
        G,
        B,
        L,
        Undo,
        ButtonCount
    };
    enum Channel
    {
        Red,
        Green,
        Blue,
        Luminance,
        ChannelCount
    };
    // The clipping percentages of m_dClipPercent: each channel at 255 and at 0, and the pure white and
    // pure black pixels.
    enum ClipFigure
    {
        RedAt255,
        GreenAt255,
        BlueAt255,
        PureWhite,
        LuminanceAt255,
        RedAt0,
        GreenAt0,
        BlueAt0,
        PureBlack,
        LuminanceAt0,
        ClipFigureCount
    };

    HistogramPanel(CButton* o, CButton* u, CButton* s, CButton* r, CButton* g, CButton* b, CButton* l, CButton* undo,
                   CFont* font, bool* pbFrench);

    // Shows or hides the panel and its buttons; nothing happens when the state does not change.
    // Showing captures and paints; hiding makes the whole box transparent again.
    void Show(CWnd* mainWindow, bool show);

    // Reads the host's image view, filters it as the preview says, counts it and, when the view does not
    // show the filter yet, paints the filtered picture over it. False when there was nothing to read:
    // the counts are then cleared and every other result is the previous capture's, so a caller must
    // not take them for the view's.
    bool Capture(HWND view);
    // Captures the view until its red, green or blue curve changes, for at most 3000 ms. False when a
    // capture failed: the figures are then not the view's.
    bool WaitForChange(HWND view);
    // Captures and paints when the host's edit window shows its image view and docked palette.
    void Update(CWnd* mainWindow);
    // Draws the panel from the last capture into its box on the overlay, and stores the handles' places;
    // nothing while the panel is hidden.
    void Paint(CWnd* mainWindow);

    // What the panel paints about a box: its strip of buttons on top, its curves' background at the
    // bottom, each a little wider than the box and the curves a little lower.
    static CRect PaintedArea(const CRect& box);
    static CRect CurvesArea(const CRect& box);

    // Counts the pixels of the view's capture inside the bounds (inclusive) after filtering each, then
    // derives the percentages, the normalised curves and the statistics.
    void CountPreviewCapture(int left, int top, int right, int bottom);

    bool m_bShown = false;
    bool m_bCommonScale = true;
    std::array<CButton*, ButtonCount> m_pButtons;
    bool* m_pbFrench;
    CFont* m_pFont;
    Histogramme m_stats;
    std::array<double, ClipFigureCount> m_dClipPercent{};
    int m_nNorm[ChannelCount][256] = {};
    UINT m_nCount[ChannelCount][256] = {};
    CPoint m_ptInputWhite;
    CPoint m_ptInputBlack;
    int m_nHandleHalf = 0;
    int m_nArrowOffset = 0;
    // Input black, input-white gap, output black and output-white gap, as the host's level edits say.
    std::array<int, 4> m_nLevels{};
    COLORREF m_crHandle = RGB(159, 159, 159);
    CPoint m_ptOutputWhite;
    CPoint m_ptOutputBlack;
    CRect m_rcBox{-1, -1, -1, -1};
};
