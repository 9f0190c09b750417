#include "edittools/histogram/HistogramPanel.h"

#include "utilities/Utilities.h"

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
    int left, top, right, bottom; // from (L + 53, input handles' row - 19)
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

bool IsChecked(const CButton* button)
{
    return button && button->GetCheck() == BST_CHECKED;
}

// Pens and brushes live for one paint and leave the device context as they found it.
class Pen
{
public:
    Pen(HDC dc, COLORREF colour) : m_dc(dc), m_pen(CreatePen(PS_SOLID, 1, colour)), m_old(SelectObject(dc, m_pen)) {}
    ~Pen()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_pen);
    }
    Pen(const Pen&) = delete;
    Pen& operator=(const Pen&) = delete;

private:
    HDC m_dc;
    HPEN m_pen;
    HGDIOBJ m_old;
};

class Brush
{
public:
    Brush(HDC dc, COLORREF colour) : m_dc(dc), m_brush(CreateSolidBrush(colour)), m_old(SelectObject(dc, m_brush)) {}
    explicit Brush(HDC dc) : m_dc(dc), m_brush(nullptr), m_old(SelectObject(dc, GetStockObject(NULL_BRUSH))) {}
    ~Brush()
    {
        SelectObject(m_dc, m_old);
        if (m_brush)
            DeleteObject(m_brush);
    }
    Brush(const Brush&) = delete;
    Brush& operator=(const Brush&) = delete;

private:
    HDC m_dc;
    HBRUSH m_brush;
    HGDIOBJ m_old;
};

void VerticalLine(HDC dc, int x, int from, int to)
{
    MoveToEx(dc, x, from, nullptr);
    LineTo(dc, x, to);
}

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void EndBars(HDC dc, COLORREF pen, int x0, int o, int left, int right)
{
    const Pen use(dc, pen);
    for (int x : {x0 - 11, x0 - 12, x0 - 13, x0 - 14})
        VerticalLine(dc, x, o, o - left);
    for (int x : {x0 + 266, x0 + 267, x0 + 268, x0 + 269})
        VerticalLine(dc, x, o, o - right);
}

struct Mark
{
    bool drawn;
    int left, top, right, bottom;
};

void Marks(HDC dc, COLORREF brush, COLORREF pen, std::initializer_list<Mark> marks)
{
    const Brush fill(dc, brush);
    const Pen outline(dc, pen);
    for (const Mark& mark : marks)
        if (mark.drawn)
            Ellipse(dc, mark.left, mark.top, mark.right, mark.bottom);
}

void Handle(HDC dc, POINT centre, int half, COLORREF colour)
{
    const RECT square{centre.x - half, centre.y - half, centre.x + half, centre.y + half};
    HBRUSH fill = CreateSolidBrush(colour);
    FillRect(dc, &square, fill);
    DeleteObject(fill);
    FrameRect(dc, &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

} // namespace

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
    const HDC dc = windowDc->GetSafeHdc();

    const int L = m_rcBox.left, R = m_rcBox.right, B = m_rcBox.bottom;
    const int x0 = L + (R - L - 257) / 2;
    const int o = B - 5;

    const RECT background{L - 7, B - 115, R + 5, B + 5};
    windowDc->FillSolidRect(&background, kBackground);
    {
        const Pen grid(dc, kGrid);
        const Brush hollow(dc);
        const int outlineLeft = x0 - 1, outlineTop = B - 107, outlineRight = x0 + 257, outlineBottom = B - 3;
        Rectangle(dc, outlineLeft, outlineTop, outlineRight, outlineBottom);
        for (int x : {x0 + 50, x0 + 101, x0 + 152, x0 + 203})
            Rectangle(dc, x, outlineTop, outlineRight, outlineBottom);
        for (int y : {B - 82, B - 57, B - 32})
            Rectangle(dc, outlineLeft, y, outlineRight, outlineBottom);
    }

    // Merging makes black vanish and lets overlapping channels mix; with "L" every bar covers the earlier ones.
    const int previousMode = SetROP2(dc, R2_MERGEPEN);
    if (luminance)
        SetROP2(dc, previousMode);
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
    for (int i = 0; i < 256; ++i) {
        const int x = x0 + i;
        for (const auto& curve : colourCurves) {
            const Pen pen(dc, curve.checked ? curve.pen : kUncheckedCurve);
            const int* values = m_nNorm[curve.channel];
            VerticalLine(dc, x, o, o - values[i]);
            if (luminance && curve.checked && i > 0)
                Line(dc, x - 1, o - values[i - 1], x, o - values[i]);
        }
        const Pen pen(dc, luminance ? kLuminancePen : kUncheckedCurve);
        VerticalLine(dc, x, o, o - m_nNorm[Luminance][i]);
    }

    EndBars(dc, green ? kGreenPen : kUncheckedEndBar, x0, o, m_nNorm[Green][0], m_nNorm[Green][255]);
    Marks(dc, kGreenMark, kGreenPen,
          {
              {m_stats.m_bGreenPeakAt255, x0 + 237, B - 115, x0 + 245, B - 107},
              {!m_stats.m_bGreenEmptyAt255, x0 + 237, B - 3, x0 + 245, B + 5},
              {m_stats.m_bGreenPeakAt0, x0 + 10, B - 115, x0 + 18, B - 107},
              {!m_stats.m_bGreenEmptyAt0, x0 + 10, B - 3, x0 + 18, B + 5},
          });
    EndBars(dc, blue ? kBluePen : kUncheckedEndBar, x0, o, m_nNorm[Blue][0], m_nNorm[Blue][255]);
    Marks(dc, kBlueMark, kBluePen,
          {
              {m_stats.m_bBluePeakAt255, x0 + 249, B - 115, x0 + 257, B - 107},
              {!m_stats.m_bBlueEmptyAt255, x0 + 249, B - 3, x0 + 257, B + 5},
              {m_stats.m_bBluePeakAt0, x0 - 2, B - 115, x0 + 6, B - 107},
              {!m_stats.m_bBlueEmptyAt0, x0 - 2, B - 3, x0 + 6, B + 5},
          });
    SetROP2(dc, previousMode);

    const int yIn = (2 * o - 101) / 2;
    m_ptInputBlack = CPoint(x0 - 5 + m_nLevels[0], yIn);
    m_ptInputWhite = CPoint(x0 + 261 - m_nLevels[1], yIn);
    m_ptOutputBlack = CPoint((2 * x0 + 256) / 2, o + 6 - m_nLevels[2]);
    m_ptOutputWhite = CPoint(x0 + 128, o - 106 + m_nLevels[3]);
    m_nHandleHalf = 4;
    m_nArrowOffset = 24;

    CFont* previousFont = m_pFont ? windowDc->SelectObject(m_pFont) : nullptr;
    windowDc->SetTextColor(kStatisticsText);
    windowDc->SetBkColor(RGB(0, 0, 0));
    if (statistics) {
        const bool french = m_pbFrench && *m_pbFrench;
        const int bx = L + 53, ty = yIn - 19;
        for (const StatisticsLabel& label : kStatisticsLabels) {
            CRect place(bx + label.left, ty + label.top, bx + label.right, ty + label.bottom);
            CString text;
            text.Format(french ? label.french : label.english);
            windowDc->DrawText(text, &place, label.alignment | DT_SINGLELINE);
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
        const Pen pen(dc, m_crHandle);
        Handle(dc, ib, h, m_crHandle);
        Handle(dc, iw, h, m_crHandle);
        VerticalLine(dc, ib.x + h, o + 1, B - 107);
        VerticalLine(dc, iw.x - h - 1, o + 1, B - 107);
        Handle(dc, ob, h, m_crHandle);
        Handle(dc, ow, h, m_crHandle);
        Line(dc, x0, ob.y - h - 1, x0 + 257, ob.y - h - 1);
        Line(dc, x0, ow.y + h + 1, x0 + 257, ow.y + h + 1);
    }

    if (previousFont)
        windowDc->SelectObject(previousFont);
    mainWindow->ReleaseDC(windowDc);
}
