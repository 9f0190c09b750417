#include "edittools/histogram/HistogramPanel.h"

#include "edittools/histogram/ArrowTriangle.h"

namespace {

constexpr COLORREF kBackground = RGB(32, 32, 32);
constexpr COLORREF kGrid = RGB(48, 48, 48);
constexpr COLORREF kUncheckedCurve = RGB(0, 0, 0);
constexpr COLORREF kUncheckedEndBar = RGB(32, 32, 32);
constexpr COLORREF kGreenPen = RGB(0, 254, 0);
constexpr COLORREF kRedPen = RGB(255, 0, 0);
constexpr COLORREF kBluePen = RGB(0, 0, 255);
constexpr COLORREF kLuminancePen = RGB(191, 191, 191);
constexpr COLORREF kGreenMark = RGB(0, 255, 0);
constexpr COLORREF kBlueMark = RGB(32, 64, 255);
constexpr COLORREF kStatisticsText = RGB(255, 255, 0);

struct StatisticsLabel
{
    int left, top, right, bottom; // from (kStatisticsLeft, -kStatisticsRise) of the input row
    UINT alignment;
    const TCHAR* english;
    const TCHAR* french;
};
// Format strings shown as they format without arguments: "%%" reads as one percent sign.
constexpr StatisticsLabel kStatisticsLabels[] = {
    {0, 0, 80, 60, DT_LEFT, TEXT("BW=.....%%"), TEXT("NB=.....%%")},
    {90, 0, 170, 60, DT_RIGHT, TEXT("B=.....%%"), TEXT("N=.....%%")},
    {0, 24, 80, 84, DT_LEFT, TEXT("CM=....."), TEXT("CG=.....")},
    {90, 24, 170, 84, DT_RIGHT, TEXT("W=.....%%"), TEXT("B=.....%%")},
};

// The panel's layout. The 256 level bars stand on a baseline inside a grid, centred in the box; every
// place below is measured from the box's bottom edge or from x0, the x of the level-0 bar.
constexpr int kLevelCount = 256;
constexpr int kGridWidth = kLevelCount + 1; // the bars and the grid's closing line
constexpr int kGridTop = 107; // above the box's bottom
constexpr int kGridBottom = 3; // above the box's bottom
constexpr int kGridFirstColumn = 50, kGridColumnStep = 51, kGridColumns = 4;
constexpr int kGridRowStep = 25, kGridRows = 3;
constexpr int kBaselineRise = 5; // the bars' baseline above the box's bottom
constexpr int kBackgroundTop = 115; // above the box's bottom; the upper dots sit between it and the grid
constexpr int kBackgroundLeftMargin = 7, kBackgroundMargin = 5; // beyond the box
// The bars beyond the level ends: four bars, the first this far out from the end bar.
constexpr int kEndBarGap = 11, kEndBarCount = 4;
// The dots of a peak (above the grid) or of a non-empty end (below it), this far in from the end level.
constexpr int kDotSize = 8;
constexpr int kGreenDotInset = 10, kBlueDotInset = -2;
// The handles: the input row lies half the rise above the baseline, rounded down; the output handles
// stand on the middle level.
constexpr int kInputRowDoubleRise = 101;
constexpr int kInputHandleOutside = 5; // beyond the level ends, at levels 0
constexpr int kOutputBlackDrop = 6; // below the baseline, at level 0
constexpr int kOutputWhiteRise = 106; // above the baseline, at level 0
constexpr int kHandleHalf = 4;
constexpr int kArrowOffset = 24;
// The statistics' labels, from the box's left edge and above the input row.
constexpr int kStatisticsLeft = 53, kStatisticsRise = 19;

bool IsChecked(const CButton* button)
{
    return button && button->GetCheck() == BST_CHECKED;
}

void VerticalLine(CDC& dc, int x, int from, int to)
{
    dc.MoveTo(x, from);
    dc.LineTo(x, to);
}

void Line(CDC& dc, int x1, int y1, int x2, int y2)
{
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

void EndBars(CDC& dc, COLORREF colour, int x0, int o, int left, int right)
{
    const CPen pen(PS_SOLID, 1, colour);
    const CSelection use(dc, pen);
    for (int bar = 0; bar < kEndBarCount; ++bar)
        VerticalLine(dc, x0 - kEndBarGap - bar, o, o - left);
    for (int bar = 0; bar < kEndBarCount; ++bar)
        VerticalLine(dc, x0 + kLevelCount - 1 + kEndBarGap + bar, o, o - right);
}

// A channel's four dots: a peak at level 255 and at level 0 above the grid, a non-empty level 255 and
// level 0 below it.
struct ChannelDots
{
    bool peakAt255, filledAt255, peakAt0, filledAt0;
    int inset;
};

void Dots(CDC& dc, COLORREF fill, COLORREF outline, int x0, int bottom, const ChannelDots& dots)
{
    const CBrush brush(fill);
    const CSelection useBrush(dc, brush);
    const CPen pen(PS_SOLID, 1, outline);
    const CSelection usePen(dc, pen);
    const int at255 = x0 + kLevelCount - 1 - dots.inset - kDotSize, at0 = x0 + dots.inset;
    const int above = bottom - kBackgroundTop, below = bottom - kGridBottom;
    const struct
    {
        bool drawn;
        int x, y;
    } places[] = {
        {dots.peakAt255, at255, above},
        {dots.filledAt255, at255, below},
        {dots.peakAt0, at0, above},
        {dots.filledAt0, at0, below},
    };
    for (const auto& place : places)
        if (place.drawn)
            dc.Ellipse(place.x, place.y, place.x + kDotSize, place.y + kDotSize);
}

void Handle(CDC& dc, POINT centre, int half, COLORREF colour)
{
    const RECT square{centre.x - half, centre.y - half, centre.x + half, centre.y + half};
    const CBrush fill(colour);
    dc.FillRect(&square, fill);
    dc.FrameRect(&square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

} // namespace

CRect HistogramPanel::PaintedArea(const CRect& box)
{
    return CRect(box.left - kBackgroundLeftMargin, box.top, box.right + kBackgroundMargin,
                 box.bottom + kBackgroundMargin);
}

CRect HistogramPanel::CurvesArea(const CRect& box)
{
    CRect area = PaintedArea(box);
    area.top = box.bottom - kBackgroundTop;
    return area;
}

void HistogramPanel::Paint(CWnd* mainWindow)
{
    if (!m_bShown)
        return;
    const bool luminance = IsChecked(m_pButtons[L]);
    const bool red = IsChecked(m_pButtons[R]);
    const bool green = IsChecked(m_pButtons[G]);
    const bool blue = IsChecked(m_pButtons[B]);
    const bool statistics = IsChecked(m_pButtons[S]);
    CDC* windowDc = mainWindow->GetDC();
    if (!windowDc)
        return;
    CDC& dc = *windowDc;

    const int left = m_rcBox.left, right = m_rcBox.right, bottom = m_rcBox.bottom;
    const int x0 = left + (right - left - kGridWidth) / 2;
    const int o = bottom - kBaselineRise;
    const int gridTop = bottom - kGridTop;

    dc.FillSolidRect(CurvesArea(m_rcBox), kBackground);
    {
        const CPen pen(PS_SOLID, 1, kGrid);
        const CSelection grid(dc, pen);
        const CSelection hollow(dc, NULL_BRUSH);
        const int outlineLeft = x0 - 1, outlineRight = x0 + kGridWidth, outlineBottom = bottom - kGridBottom;
        dc.Rectangle(outlineLeft, gridTop, outlineRight, outlineBottom);
        for (int column = 0; column < kGridColumns; ++column)
            dc.Rectangle(x0 + kGridFirstColumn + column * kGridColumnStep, gridTop, outlineRight, outlineBottom);
        for (int row = 1; row <= kGridRows; ++row)
            dc.Rectangle(outlineLeft, gridTop + row * kGridRowStep, outlineRight, outlineBottom);
    }

    // Merging makes black vanish and lets overlapping channels mix; with "L" every bar covers the earlier ones.
    const int previousMode = dc.SetROP2(R2_MERGEPEN);
    if (luminance)
        dc.SetROP2(previousMode);
    const struct
    {
        Channel channel;
        bool checked;
        COLORREF pen;
    } colourCurves[] = {
        {Green, green, kGreenPen},
        {Red, red, kRedPen},
        {Blue, blue, kBluePen},
    };
    for (int i = 0; i < kLevelCount; ++i) {
        const int x = x0 + i;
        for (const auto& curve : colourCurves) {
            const CPen pen(PS_SOLID, 1, curve.checked ? curve.pen : kUncheckedCurve);
            const CSelection use(dc, pen);
            const int* values = m_nNorm[curve.channel];
            VerticalLine(dc, x, o, o - values[i]);
            if (luminance && curve.checked && i > 0)
                Line(dc, x - 1, o - values[i - 1], x, o - values[i]);
        }
        const CPen pen(PS_SOLID, 1, luminance ? kLuminancePen : kUncheckedCurve);
        const CSelection use(dc, pen);
        VerticalLine(dc, x, o, o - m_nNorm[Luminance][i]);
    }

    const int last = kLevelCount - 1;
    EndBars(dc, green ? kGreenPen : kUncheckedEndBar, x0, o, m_nNorm[Green][0], m_nNorm[Green][last]);
    Dots(dc, kGreenMark, kGreenPen, x0, bottom,
         {m_stats.m_bGreenPeakAt255, !m_stats.m_bGreenEmptyAt255, m_stats.m_bGreenPeakAt0, !m_stats.m_bGreenEmptyAt0,
          kGreenDotInset});
    EndBars(dc, blue ? kBluePen : kUncheckedEndBar, x0, o, m_nNorm[Blue][0], m_nNorm[Blue][last]);
    Dots(dc, kBlueMark, kBluePen, x0, bottom,
         {m_stats.m_bBluePeakAt255, !m_stats.m_bBlueEmptyAt255, m_stats.m_bBluePeakAt0, !m_stats.m_bBlueEmptyAt0,
          kBlueDotInset});
    dc.SetROP2(previousMode);

    const int yIn = (2 * o - kInputRowDoubleRise) / 2;
    const int middle = x0 + kLevelCount / 2;
    m_ptInputBlack = CPoint(x0 - kInputHandleOutside + m_nLevels[0], yIn);
    m_ptInputWhite = CPoint(x0 + kLevelCount + kInputHandleOutside - m_nLevels[1], yIn);
    m_ptOutputBlack = CPoint(middle, o + kOutputBlackDrop - m_nLevels[2]);
    m_ptOutputWhite = CPoint(middle, o - kOutputWhiteRise + m_nLevels[3]);
    m_nHandleHalf = kHandleHalf;
    m_nArrowOffset = kArrowOffset;

    CFont* previousFont = m_pFont ? dc.SelectObject(m_pFont) : nullptr;
    dc.SetTextColor(kStatisticsText);
    dc.SetBkColor(RGB(0, 0, 0));
    if (statistics) {
        const bool french = m_pbFrench && *m_pbFrench;
        const int bx = left + kStatisticsLeft, ty = yIn - kStatisticsRise;
        for (const StatisticsLabel& label : kStatisticsLabels) {
            CRect place(bx + label.left, ty + label.top, bx + label.right, ty + label.bottom);
            CString text;
            text.Format(french ? label.french : label.english);
            dc.DrawText(text, &place, label.alignment | DT_SINGLELINE);
        }
    }

    const int h = m_nHandleHalf, a = m_nArrowOffset, k = 3 * a / 2;
    const CPoint iw = m_ptInputWhite, ib = m_ptInputBlack, ob = m_ptOutputBlack, ow = m_ptOutputWhite;
    const struct
    {
        int left, top, right, bottom;
        TCHAR direction;
    } arrows[] = {
        {iw.x - h, iw.y - k - h + 1, iw.x + h - 2, iw.y - k + h - 1, TEXT('L')},
        {iw.x - h + 1, iw.y - a - h + 1, iw.x + h - 1, iw.y - a + h - 1, TEXT('R')},
        {ib.x - h + 1, ib.y - k - h + 1, ib.x + h, ib.y - k + h - 1, TEXT('R')},
        {ib.x - h, ib.y - a - h + 1, ib.x + h - 2, ib.y - a + h - 1, TEXT('L')},
        {ob.x - a - h + 1, ob.y - h + 1, ob.x - a + h - 1, ob.y + h - 1, TEXT('D')},
        {ob.x + a - h + 1, ob.y - h + 1, ob.x + a + h - 1, ob.y + h - 2, TEXT('U')},
        {ow.x - a - h + 1, ow.y - h + 1, ow.x - a + h - 1, ow.y + h - 1, TEXT('D')},
        {ow.x + a - h + 1, ow.y - h + 1, ow.x + a + h - 1, ow.y + h - 1, TEXT('U')},
    };
    for (const auto& arrow : arrows)
        DrawArrowTriangle(arrow.left, arrow.top, arrow.right, arrow.bottom, arrow.direction, dc, m_crHandle);

    {
        const CPen pen(PS_SOLID, 1, m_crHandle);
        const CSelection use(dc, pen);
        Handle(dc, ib, h, m_crHandle);
        Handle(dc, iw, h, m_crHandle);
        VerticalLine(dc, ib.x + h, o + 1, gridTop);
        VerticalLine(dc, iw.x - h - 1, o + 1, gridTop);
        Handle(dc, ob, h, m_crHandle);
        Handle(dc, ow, h, m_crHandle);
        Line(dc, x0, ob.y - h - 1, x0 + kGridWidth, ob.y - h - 1);
        Line(dc, x0, ow.y + h + 1, x0 + kGridWidth, ow.y + h + 1);
    }

    if (previousFont)
        dc.SelectObject(previousFont);
    mainWindow->ReleaseDC(windowDc);
}
