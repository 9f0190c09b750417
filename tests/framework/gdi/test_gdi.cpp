#include "tests/support/gtest_native.h"

#include "framework/gdi/Gdi.h"
#include "framework/windows/Wnd.h"
#include "tests/framework/gdi/geometry_print.h"
#include "tests/framework/tahoma.h"

#include <vector>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kNearWhite = RGB(255, 255, 254);

// A 64 x 64 memory device context over a 32-bit DIB section, cleared to white: exact pixels, no screen.
class Canvas : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
        BITMAPINFO info{};
        info.bmiHeader = {sizeof(BITMAPINFOHEADER), kSize, kSize, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        ASSERT_TRUE(bitmap.Attach(CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0)));
        previousBitmap = dc.SelectObject(&bitmap)->m_hObject;
        BITMAP described{};
        ASSERT_EQ(bitmap.GetBitmap(&described), static_cast<int>(sizeof(BITMAP)));
        ASSERT_EQ(described.bmWidth, kSize);
        ASSERT_EQ(described.bmBitsPixel, 32);
        dc.FillSolidRect(0, 0, kSize, kSize, kWhite);
    }
    void TearDown() override { dc.SelectObject(previousBitmap); }

    // The points of the canvas that are not white, as (x, y) pairs.
    std::vector<CPoint> Inked() const
    {
        std::vector<CPoint> inked;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (dc.GetPixel(x, y) != kWhite)
                    inked.emplace_back(x, y);
        return inked;
    }
    CRect InkBounds() const
    {
        CRect bounds(kSize, kSize, 0, 0);
        for (const CPoint& p : Inked())
            bounds = CRect(std::min<int>(bounds.left, p.x), std::min<int>(bounds.top, p.y),
                           std::max<int>(bounds.right, p.x + 1), std::max<int>(bounds.bottom, p.y + 1));
        return bounds;
    }

    static constexpr int kSize = 64;
    CDC dc;
    CBitmap bitmap;
    HGDIOBJ previousBitmap = nullptr;
};

struct Probe
{
    CPoint point;
    COLORREF color;
};

void ExpectPixels(const CDC& dc, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes)
        EXPECT_EQ(dc.GetPixel(p.point), p.color) << "at " << p.point.x << "," << p.point.y;
}

} // namespace

TEST_F(Canvas, FillSolidRectCoversTheRectangleAndKeepsTheBackgroundColour)
{
    dc.SetBkColor(RGB(1, 2, 3));
    dc.FillSolidRect(CRect(10, 10, 20, 30), kNearWhite);
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3));
    EXPECT_EQ(InkBounds(), CRect(10, 10, 20, 30));
    ExpectPixels(dc, {{{10, 10}, kNearWhite}, {{19, 29}, kNearWhite}, {{20, 29}, kWhite}, {{19, 30}, kWhite}});

    CBrush red(RGB(255, 0, 0));
    dc.FillRect(CRect(40, 40, 42, 41), &red);
    ExpectPixels(dc, {{{40, 40}, RGB(255, 0, 0)}, {{41, 40}, RGB(255, 0, 0)}, {{42, 40}, kWhite}, {{40, 41}, kWhite}});
}

TEST_F(Canvas, FrameRectDrawsAOnePixelBorderInsideTheRectangle)
{
    dc.FrameRect(CRect(5, 5, 15, 12), static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(InkBounds(), CRect(5, 5, 15, 12));
    EXPECT_EQ(Inked().size(), 2u * 10 + 2u * 5);
    ExpectPixels(dc, {{{5, 5}, kBlack}, {{14, 11}, kBlack}, {{6, 6}, kWhite}, {{13, 10}, kWhite}});
}

TEST_F(Canvas, LinesLeaveOutTheirEndPoint)
{
    CPen pen(PS_SOLID, 1, kBlack);
    CPen* previous = dc.SelectObject(&pen);
    dc.MoveTo(3, 7);
    EXPECT_EQ(dc.MoveTo(CPoint(2, 5)), CPoint(3, 7)) << "MoveTo hands back the previous position";
    dc.LineTo(10, 5);
    dc.LineTo(10, 9);
    dc.SelectObject(previous);
    EXPECT_EQ(Inked().size(), 8u + 4u);
    ExpectPixels(dc, {{{2, 5}, kBlack}, {{9, 5}, kBlack}, {{10, 5}, kBlack}, {{10, 8}, kBlack}, {{10, 9}, kWhite}});
}

TEST_F(Canvas, ShapesUseTheSelectedPenAndBrush)
{
    const struct
    {
        int stockBrush;
        CRect shape;
        bool ellipse;
        CPoint inside;
        COLORREF insideColor;
    } cases[] = {
        {NULL_BRUSH, {4, 4, 20, 20}, false, {12, 12}, kWhite},
        {BLACK_BRUSH, {4, 4, 20, 20}, false, {12, 12}, kBlack},
        {BLACK_BRUSH, {4, 4, 20, 20}, true, {12, 12}, kBlack},
    };
    for (const auto& c : cases) {
        dc.FillSolidRect(0, 0, kSize, kSize, kWhite);
        CGdiObject* previousPen = dc.SelectStockObject(BLACK_PEN);
        CGdiObject* previousBrush = dc.SelectStockObject(c.stockBrush);
        if (c.ellipse)
            dc.Ellipse(c.shape);
        else
            dc.Rectangle(c.shape);
        dc.SelectObject(previousBrush->m_hObject);
        dc.SelectObject(previousPen->m_hObject);
        EXPECT_EQ(InkBounds(), c.shape);
        EXPECT_EQ(dc.GetPixel(c.inside), c.insideColor);
        EXPECT_EQ(dc.GetPixel(c.shape.TopLeft()), c.ellipse ? kWhite : kBlack) << "corners stay clear of an ellipse";
    }
}

TEST_F(Canvas, FloodFillStopsAtTheBorderColour)
{
    // A triangle pointing right, outlined and then filled from a seed inside, as the arrow buttons draw it.
    const COLORREF blue = RGB(0, 0, 255);
    CPen pen(PS_SOLID, 1, blue);
    CBrush brush(blue);
    CPen* previousPen = dc.SelectObject(&pen);
    CBrush* previousBrush = dc.SelectObject(&brush);
    dc.MoveTo(10, 10);
    dc.LineTo(10, 30);
    dc.LineTo(30, 20);
    dc.LineTo(10, 10);
    EXPECT_EQ(dc.GetPixel(15, 20), kWhite);
    EXPECT_TRUE(dc.FloodFill(12, 20, blue));
    dc.SelectObject(previousBrush);
    dc.SelectObject(previousPen);
    ExpectPixels(dc, {{{15, 20}, blue},
                      {{25, 20}, blue},
                      {{12, 12}, blue},
                      {{31, 20}, kWhite},
                      {{20, 12}, kWhite},
                      {{9, 20}, kWhite}});
    EXPECT_EQ(InkBounds(), CRect(10, 10, 31, 31)) << "the closing line starts on the tip, so the tip is drawn";
}

TEST_F(Canvas, MergePenCombinesWithWhatIsThere)
{
    dc.FillSolidRect(0, 0, kSize, kSize, RGB(255, 0, 0));
    CPen green(PS_SOLID, 1, RGB(0, 255, 0));
    CPen* previous = dc.SelectObject(&green);
    const int before = dc.SetROP2(R2_MERGEPEN);
    dc.MoveTo(0, 3);
    dc.LineTo(8, 3);
    EXPECT_EQ(dc.SetROP2(before), R2_MERGEPEN);
    dc.LineTo(16, 3);
    dc.SelectObject(previous);
    ExpectPixels(
        dc,
        {{{0, 3}, RGB(255, 255, 0)}, {{7, 3}, RGB(255, 255, 0)}, {{8, 3}, RGB(0, 255, 0)}, {{0, 4}, RGB(255, 0, 0)}});
}

TEST_F(Canvas, SelectObjectHandsBackThePreviousObject)
{
    CBrush first(RGB(1, 1, 1)), second(RGB(2, 2, 2));
    CBrush* original = dc.SelectObject(&first);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(dc.SelectObject(&second)->m_hObject, first.m_hObject);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), second.m_hObject);
    dc.SelectObject(original);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), original->m_hObject);
    EXPECT_NE(GetObjectType(first), 0u) << "a wrapper of the previous object does not delete it";
}

TEST_F(Canvas, DrawTextStaysInItsRectangleAndFollowsTheAlignment)
{
    const LOGFONT face = Tahoma();
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&face));
    CFont* previous = dc.SelectObject(&font);
    dc.SetTextColor(kBlack);
    dc.SetBkMode(TRANSPARENT);
    const struct
    {
        UINT format;
    } cases[] = {{0}, {DT_LEFT}, {DT_RIGHT}};
    std::vector<CRect> drawn;
    for (const auto& c : cases) {
        dc.FillSolidRect(0, 0, kSize, kSize, kWhite);
        CRect box(4, 4, 60, 30);
        EXPECT_GT(dc.DrawText(CString(TEXT("Été")), box, c.format), 0);
        drawn.push_back(InkBounds());
        EXPECT_FALSE(drawn.back().IsRectEmpty());
        EXPECT_EQ(drawn.back() & box, drawn.back()) << "all ink inside the box";
    }
    EXPECT_EQ(drawn[0], drawn[1]) << "no flags is left aligned";
    EXPECT_GT(drawn[2].left, drawn[1].left + 20);

    dc.FillSolidRect(0, 0, kSize, kSize, kWhite);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kBlack);
    dc.SetTextColor(RGB(254, 255, 255));
    CRect box(0, 0, kSize, kSize);
    dc.DrawText(CString(TEXT("x")), box, 0);
    EXPECT_EQ(dc.GetPixel(0, 0), kBlack) << "an opaque background fills the text cell";
    dc.SelectObject(previous);
}

TEST_F(Canvas, DrawIconPaintsAtTheGivenCorner)
{
    HICON icon = LoadIconW(nullptr, MAKEINTRESOURCEW(32512)); // IDI_APPLICATION
    ASSERT_NE(icon, nullptr);
    const int cx = GetSystemMetrics(SM_CXICON), cy = GetSystemMetrics(SM_CYICON);
    EXPECT_TRUE(dc.DrawIcon(CPoint(10, 12), icon));
    const CRect ink = InkBounds();
    EXPECT_FALSE(ink.IsRectEmpty());
    EXPECT_EQ(ink & CRect(10, 12, 10 + cx, 12 + cy), ink);
}

TEST(GdiObjects, OwnTheirHandleUntilDetached)
{
    HGDIOBJ owned = nullptr;
    HGDIOBJ detached = nullptr;
    {
        CBrush brush(RGB(3, 4, 5));
        CPen pen(PS_SOLID, 2, RGB(3, 4, 5));
        owned = brush.m_hObject;
        detached = pen.Detach();
        EXPECT_EQ(pen.GetSafeHandle(), nullptr);
    }
    EXPECT_EQ(GetObjectType(owned), 0u) << "deleted with its wrapper";
    EXPECT_EQ(GetObjectType(detached), static_cast<DWORD>(OBJ_PEN));
    DeleteObject(detached);

    CFont none;
    EXPECT_EQ(none.GetSafeHandle(), nullptr) << "a font nobody created has no handle";

    CBrush stock;
    ASSERT_TRUE(stock.CreateStockObject(HOLLOW_BRUSH));
    EXPECT_EQ(static_cast<HBRUSH>(stock), GetStockObject(HOLLOW_BRUSH));
}

TEST(GdiObjects, FontReadsBackItsDescription)
{
    const LOGFONT wanted = Tahoma();
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&wanted));
    LOGFONT read{};
    EXPECT_EQ(font.GetLogFont(&read), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(read.lfHeight, -11);
    EXPECT_EQ(read.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(CString(read.lfFaceName), TEXT("Tahoma"));

    read.lfUnderline = TRUE;
    CFont underlined;
    ASSERT_TRUE(underlined.CreateFontIndirect(&read));
    LOGFONT again{};
    underlined.GetLogFont(&again);
    EXPECT_TRUE(again.lfUnderline);
}

TEST(GdiObjects, FromHandleReusesOneWrapperPerHandle)
{
    CBrush brush(RGB(9, 9, 9));
    CBrush* first = CBrush::FromHandle(brush);
    EXPECT_EQ(first, CBrush::FromHandle(brush));
    EXPECT_EQ(first->m_hObject, brush.m_hObject);
    EXPECT_EQ(CBrush::FromHandle(nullptr), nullptr);
    EXPECT_EQ(CDC::FromHandle(nullptr), nullptr);
}

namespace {

constexpr COLORREF kPainted = RGB(10, 200, 30);
constexpr COLORREF kOwnerDrawn = RGB(200, 20, 90);
constexpr int kButtonId = 77;

LRESULT CALLBACK PaintingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        CPaintDC dc(window);
        CRect client;
        GetClientRect(window, client);
        dc.FillSolidRect(client, kPainted);
        return 0;
    }
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        CDC* dc = CDC::FromHandle(item->hDC);
        dc->FillSolidRect(&item->rcItem, kOwnerDrawn);
        return TRUE;
    }
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

class PaintedWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = PaintingProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = u"BasicsPaintedWindow";
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, u"BasicsPaintedWindow", u"", WS_POPUP | WS_VISIBLE, 100, 100, 120, 80, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_NE(window, nullptr);
        button = CreateWindowExW(0, u"BUTTON", u"", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 60, 40, 30, 20, window,
                                 reinterpret_cast<HMENU>(kButtonId), nullptr, nullptr);
        ASSERT_NE(button, nullptr);
        UpdateWindow(window);
        UpdateWindow(button);
    }
    void TearDown() override { DestroyWindow(window); }

    HWND window = nullptr;
    HWND button = nullptr;
};

} // namespace

TEST_F(PaintedWindow, PaintDcPaintsTheUpdateRegionAndValidatesIt)
{
    RECT pending{};
    EXPECT_FALSE(GetUpdateRect(window, &pending, FALSE));
    CClientDC dc(window);
    ASSERT_NE(dc.m_hDC, nullptr);
    ExpectPixels(dc, {{{0, 0}, kPainted}, {{119, 79}, kPainted}, {{59, 39}, kPainted}});
}

TEST_F(PaintedWindow, OwnerDrawnItemsDrawThroughAWrapperOfTheirDc)
{
    CClientDC dc(CWnd::FromHandle(button));
    ExpectPixels(dc, {{{0, 0}, kOwnerDrawn}, {{29, 19}, kOwnerDrawn}});
    CClientDC parent(window);
    EXPECT_EQ(parent.GetPixel(59, 39), kPainted);
}

TEST(WindowDc, OfNoWindowIsTheScreen)
{
    CWindowDC screen(nullptr);
    ASSERT_NE(screen.m_hDC, nullptr);
    EXPECT_EQ(screen.GetDeviceCaps(HORZRES), GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(screen.GetDeviceCaps(BITSPIXEL), 32);
}
