#include "tests/support/gtest_native.h"

#include "edittools/pixels/PreviewState.h"
#include "hostlink/HostWindows.h"
#include "resources/MainWindowIds.h"
#include "tests/commands/MainWindowUnderTest.h"
#include "tests/edittools/HostView.h"
#include "hostsim/Picture.h"

#include <numeric>

// The histogram panel, its buttons and the edit window's block of controls, on the main window of this
// process beside the simulated host.
namespace {

constexpr double kPictureArea = 600.0 * 400.0;

struct Shown
{
    hostsim::Session host{""};
    HostView view;
    MainWindowUnderTest window;
};

// The host with its edit window in front, and the main window once its heartbeat has laid the edit
// window's block beside it.
bool ShowBesideEditWindow(Shown& shown)
{
    if (!shown.host.Started())
        return false;
    shown.view = OpenHostView(shown.host);
    if (!shown.view.window)
        return false;
    SetForegroundWindow(FindHostEditWindow());
    return PumpUntil(
        [&] { return shown.window->Blocks().m_editBlock.IsShown() && shown.window->Histogram().m_bShown; });
}

CRect ScreenRectOfControl(HWND overlay, int id)
{
    CRect rect;
    GetWindowRect(GetDlgItem(overlay, id), &rect);
    return rect;
}

CRect OnScreen(HWND overlay, CRect rect)
{
    MapWindowPoints(overlay, nullptr, reinterpret_cast<LPPOINT>(&rect), 2);
    return rect;
}

bool Overlaps(const RECT& a, const RECT& b)
{
    RECT overlap;
    return IntersectRect(&overlap, &a, &b) != FALSE;
}

void Click(CCorvaleDlg& window, int id)
{
    window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(window.m_hWnd, id)));
}

// A point of the picture, on screen.
POINT PicturePoint(const HostView& view, int x, int y)
{
    return {view.screen.left + view.picture.left + x, view.screen.top + view.picture.top + y};
}

COLORREF PictureOnScreen(const HostView& view, int x, int y)
{
    const POINT at = PicturePoint(view, x, y);
    return ScreenPixel(at.x, at.y);
}

void ResetPreview()
{
    g_nPreviewChannel = kPreviewAllChannels;
    g_bPreviewGray = g_bAlertHighlights = g_bAlertShadows = false;
}

} // namespace

TEST(PanelWithHost, TheEditBlockAndThePanelAppearBesideTheEditWindowAndNeverOverItsViewOrPalette)
{
    Shown shown;
    ASSERT_TRUE(ShowBesideEditWindow(shown));
    CCorvaleDlg& window = *shown.window;
    CRect palette;
    GetWindowRect(FindHostEditPalette().palette, &palette);
    const RECT screen{GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                      GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                      GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN)};

    const CRect box = window.Histogram().m_rcBox;
    const CRect painted = OnScreen(window.m_hWnd, CRect(box.left - 7, box.top, box.right + 5, box.bottom + 5));
    std::vector<CRect> shownParts{painted};
    for (HWND child = GetWindow(window.m_hWnd, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (IsWindowVisible(child))
            shownParts.push_back(ScreenRectOfControl(window.m_hWnd, GetDlgCtrlID(child)));
    EXPECT_GT(shownParts.size(), 40u);
    for (const CRect& part : shownParts) {
        EXPECT_FALSE(Overlaps(part, shown.view.screen)) << part.left << "," << part.top;
        EXPECT_FALSE(Overlaps(part, palette)) << part.left << "," << part.top;
        RECT inside;
        IntersectRect(&inside, &part, &screen);
        EXPECT_TRUE(EqualRect(&inside, &part)) << part.left << "," << part.top;
    }
    // The panel's strip holds its buttons.
    const CRect strip = OnScreen(window.m_hWnd, CRect(box.left - 7, box.top, box.right + 5, box.bottom - 115));
    for (int id : {IDC_RED, IDC_GREEN, IDC_BLUE, IDC_LUMINANCE, IDC_STATS, IDC_UNDO_LEVELS, IDC_RGB, IDC_X}) {
        const CRect button = ScreenRectOfControl(window.m_hWnd, id);
        RECT inside;
        IntersectRect(&inside, &button, &strip);
        EXPECT_TRUE(EqualRect(&inside, &button)) << id;
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(window.m_hWnd, id))) << id;
    }
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window.m_hWnd, IDC_O)));
    EXPECT_FALSE(window.Blocks().m_cropBlock.IsShown());

    // The program's own window in front right after the edit window keeps the block.
    SetForegroundWindow(window.m_hWnd);
    for (int tick = g_nTimerTicks; g_nTimerTicks == tick;)
        PumpUntil([&] { return g_nTimerTicks != tick; });
    EXPECT_TRUE(window.Blocks().m_editBlock.IsShown());

    // The crop window in front takes the crop block and hides the edit block with its panel.
    ASSERT_TRUE(shown.host.Command("open crop").ok);
    SetForegroundWindow(FindHostCropWindow());
    EXPECT_TRUE(
        PumpUntil([&] { return window.Blocks().m_cropBlock.IsShown() && !window.Blocks().m_editBlock.IsShown(); }));
    EXPECT_FALSE(window.Histogram().m_bShown);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window.m_hWnd, IDC_RED)));
    CRect cropView;
    GetWindowRect(FindHostCropView(), &cropView);
    for (int id : {IDC_RULE, IDC_ADD_RATIO, IDC_GUIDE_DIAGS, IDC_ORIENTATION4}) {
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(window.m_hWnd, id))) << id;
        EXPECT_FALSE(Overlaps(ScreenRectOfControl(window.m_hWnd, id), cropView)) << id;
    }

    // Another host window in front hides both.
    ASSERT_TRUE(shown.host.Command("close crop").ok);
    SetForegroundWindow(FindHostMainWindow().window);
    EXPECT_TRUE(
        PumpUntil([&] { return !window.Blocks().m_cropBlock.IsShown() && !window.Blocks().m_editBlock.IsShown(); }));
}

TEST(PanelWithHost, TheCaptureCountsTheHostsPictureExactly)
{
    Shown shown;
    ASSERT_TRUE(ShowBesideEditWindow(shown));
    const HistogramPanel& panel = shown.window->Histogram();
    for (int channel = 0; channel < 4; ++channel)
        for (int bin = 0; bin < 256; ++bin)
            ASSERT_EQ(panel.m_nCount[channel][bin], shown.view.counts[channel][bin]) << channel << " " << bin;

    const auto& c = shown.view.counts;
    UINT black = 0, white = 0;
    // Pure black and white by the host's picture: the squares of 80 x 100 at the bottom, and whatever
    // else of the picture is black or white.
    black = panel.m_stats.m_nBlackPixels;
    white = panel.m_stats.m_nWhitePixels;
    EXPECT_GT(black, 0u);
    EXPECT_GT(white, 0u);
    const UINT clipped[10] = {c[0][255], c[1][255], c[2][255], white, c[3][255],
                              c[0][0],   c[1][0],   c[2][0],   black, c[3][0]};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(panel.m_dClipPercent[size_t(i)], static_cast<UINT>(clipped[i] * 100u) / kPictureArea) << i;
    EXPECT_TRUE(panel.m_bCommonScale);
}

TEST(PanelWithHost, ShowingTwiceCapturesOnceAndAFailedCaptureIsNoData)
{
    Shown shown;
    ASSERT_TRUE(ShowBesideEditWindow(shown));
    CCorvaleDlg& window = *shown.window;
    const std::array<double, 10> before = window.Histogram().m_dClipPercent;
    ASSERT_TRUE(shown.host.Command("set trackbar 2500 6").ok); // brighter: more pixels at 255
    window.ShowHistogramPanel();
    EXPECT_EQ(window.Histogram().m_dClipPercent, before);
    window.Histogram().Update(&window);
    EXPECT_NE(window.Histogram().m_dClipPercent, before);

    EXPECT_FALSE(window.Histogram().Capture(nullptr));
    HWND gone = CreateWindow(TEXT("Static"), TEXT(""), WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(window.Histogram().Capture(gone)); // no area to read
    DestroyWindow(gone);
    const UINT* counts = &window.Histogram().m_nCount[0][0];
    EXPECT_EQ(std::accumulate(counts, counts + 4 * 256, 0u), 0u);
    EXPECT_FALSE(window.WaitForHistogramChange(gone));
    EXPECT_TRUE(window.WaitForHistogramChange(nullptr));
}

TEST(PanelWithHost, APreviewButtonShowsItsFilterOverTheViewAtOnceAndTheCountsFollow)
{
    Shown shown;
    ASSERT_TRUE(ShowBesideEditWindow(shown));
    CCorvaleDlg& window = *shown.window;
    const HistogramPanel& panel = window.Histogram();
    ResetPreview();
    // (300, 50) is mid-gray on the ramp, (140, 350) the pure red square, (460, 350) the black one,
    // (380, 350) the white one.
    const COLORREF gray = PictureOnScreen(shown.view, 300, 50);
    ASSERT_EQ(GetRValue(gray), GetGValue(gray));

    Click(window, IDC_RED_CHANNEL);
    EXPECT_EQ(g_nPreviewChannel, kPreviewRed);
    EXPECT_EQ(PictureOnScreen(shown.view, 300, 50), RGB(GetRValue(gray), 0, 0));
    EXPECT_EQ(panel.m_nCount[HistogramPanel::Green][0], UINT(kPictureArea));
    EXPECT_FALSE(panel.m_bCommonScale);

    Click(window, IDC_ALERT_PLUS);
    EXPECT_EQ(PictureOnScreen(shown.view, 140, 350), RGB(255, 255, 255));
    EXPECT_EQ(PictureOnScreen(shown.view, 300, 50), RGB(GetRValue(gray), 0, 0));

    Click(window, IDC_PREVIEW_GRAY);
    Click(window, IDC_ALERT_MINUS);
    Click(window, IDC_ALL_CHANNELS);
    EXPECT_TRUE(g_bPreviewGray && g_bAlertHighlights && g_bAlertShadows);
    EXPECT_EQ(PictureOnScreen(shown.view, 380, 350), RGB(255, 0, 0));
    EXPECT_EQ(PictureOnScreen(shown.view, 460, 350), RGB(0, 0, 255));
    EXPECT_EQ(PictureOnScreen(shown.view, 300, 50), gray);
    // Every gray at 255 became pure red: nothing keeps green at 255.
    EXPECT_EQ(panel.m_nCount[HistogramPanel::Green][255], 0u);
    EXPECT_GT(panel.m_nCount[HistogramPanel::Blue][255], 0u);

    Click(window, IDC_PREVIEW_GRAY);
    Click(window, IDC_ALERT_PLUS);
    Click(window, IDC_ALERT_MINUS);
    // Back to the picture: the host's repaint is what the view shows, and the counts are the host's.
    EXPECT_EQ(PictureOnScreen(shown.view, 140, 350), RGB(255, 0, 0));
    for (int bin = 0; bin < 256; ++bin)
        ASSERT_EQ(panel.m_nCount[HistogramPanel::Green][bin], shown.view.counts[1][bin]) << bin;
}

TEST(PanelWithHost, ThePanelIsPaintedOnTheOverlayWithItsHandlesWhereTheLevelsPutThem)
{
    Shown shown;
    ASSERT_TRUE(ShowBesideEditWindow(shown));
    CCorvaleDlg& window = *shown.window;
    HistogramPanel& panel = window.Histogram();
    const CRect box = panel.m_rcBox;
    const int x0 = box.left + (box.right - box.left - 257) / 2, o = box.bottom - 5;
    auto overlayPixel = [&](POINT at) {
        CDC* dc = window.GetDC();
        const COLORREF colour = dc->GetPixel(at.x, at.y);
        window.ReleaseDC(dc);
        return colour;
    };
    EXPECT_EQ(panel.m_ptInputBlack, CPoint(x0 - 5, o - 51));
    EXPECT_EQ(panel.m_ptInputWhite, CPoint(x0 + 261, o - 51));
    EXPECT_EQ(panel.m_ptOutputBlack, CPoint(x0 + 128, o + 6));
    EXPECT_EQ(panel.m_ptOutputWhite, CPoint(x0 + 128, o - 106));
    EXPECT_EQ(overlayPixel(panel.m_ptInputBlack), RGB(159, 159, 159));
    EXPECT_EQ(overlayPixel(CPoint(box.left - 6, box.bottom - 2)), RGB(32, 32, 32)); // background corner
    EXPECT_EQ(overlayPixel(CPoint(box.left - 7, box.top)), RGB(0, 0, 0)); // the strip's frame
    EXPECT_EQ(overlayPixel(CPoint(box.left, box.top + 2)), RGB(254, 255, 255)); // the strip

    panel.m_nLevels = {20, 30, 40, 10};
    panel.Paint(&window);
    const CPoint inputBlack(x0 + 15, o - 51), inputWhite(x0 + 231, o - 51);
    const CPoint outputBlack(x0 + 128, o - 34), outputWhite(x0 + 128, o - 96);
    EXPECT_EQ(panel.m_ptInputBlack, inputBlack);
    EXPECT_EQ(panel.m_ptInputWhite, inputWhite);
    EXPECT_EQ(panel.m_ptOutputBlack, outputBlack);
    EXPECT_EQ(panel.m_ptOutputWhite, outputWhite);
    for (CPoint handle : {inputBlack, inputWhite, outputBlack, outputWhite})
        EXPECT_EQ(overlayPixel(handle), RGB(159, 159, 159)) << handle.x << "," << handle.y;
    // The arrows 24 and 36 pixels above the input handles, 24 beside the output handles.
    for (CPoint arrow : {CPoint(inputBlack.x, inputBlack.y - 24), CPoint(inputBlack.x, inputBlack.y - 36),
                         CPoint(outputWhite.x - 24, outputWhite.y), CPoint(outputWhite.x + 24, outputWhite.y)})
        EXPECT_EQ(overlayPixel(arrow), RGB(159, 159, 159)) << arrow.x << "," << arrow.y;

    // The screen shows the panel as drawn: the overlay is opaque there.
    CPoint onScreen = inputWhite;
    window.ClientToScreen(&onScreen);
    EXPECT_EQ(ScreenPixel(onScreen.x, onScreen.y), RGB(159, 159, 159));

    // Hidden: the whole painted area is the transparent key again and a paint draws nothing.
    window.HideHistogramPanel();
    EXPECT_EQ(overlayPixel(inputWhite), RGB(255, 255, 255));
    panel.Paint(&window);
    EXPECT_EQ(overlayPixel(inputWhite), RGB(255, 255, 255));
    panel.m_nLevels = {};
}

TEST(PanelWithHost, ChannelButtonsToggleWithModifiersAndRepaintFromTheLastCapture)
{
    Shown shown;
    ASSERT_TRUE(ShowBesideEditWindow(shown));
    CCorvaleDlg& window = *shown.window;
    auto setChannels = [&](bool r, bool g, bool b) {
        window.Channels().m_chkRed.SetCheck(r);
        window.Channels().m_bRed = r;
        window.Channels().m_chkGreen.SetCheck(g);
        window.Channels().m_bGreen = g;
        window.Channels().m_chkBlue.SetCheck(b);
        window.Channels().m_bBlue = b;
    };
    auto pressShift = [](bool down) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = VK_SHIFT;
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        SendInput(1, &input, sizeof(input));
    };
    struct Case
    {
        bool r, g, b;
        int button;
        bool shift;
        bool er, eg, eb;
    };
    const Case cases[] = {
        {true, true, true, IDC_RED, false, false, true, true},
        {true, false, false, IDC_RED, true, true, true, true},
        {false, true, false, IDC_GREEN, true, false, true, true},
        {true, false, false, IDC_BLUE, true, false, false, true},
        {true, true, true, IDC_GREEN, true, false, true, false},
    };
    int index = 0;
    for (const Case& c : cases) {
        setChannels(c.r, c.g, c.b);
        if (c.shift)
            pressShift(true);
        Click(window, c.button);
        if (c.shift)
            pressShift(false);
        EXPECT_EQ(window.Channels().m_bRed, c.er) << index;
        EXPECT_EQ(window.Channels().m_bGreen, c.eg) << index;
        EXPECT_EQ(window.Channels().m_bBlue, c.eb) << index;
        EXPECT_EQ(window.Channels().m_chkRed.GetCheck() == BST_CHECKED, c.er) << index;
        ++index;
    }
    // Red off: its curve leaves no trace in merge mode.
    setChannels(false, true, true);
    Click(window, IDC_LUMINANCE);
    EXPECT_TRUE(window.Channels().m_bLuminance);
    Click(window, IDC_LUMINANCE);
    EXPECT_EQ(window.Focus().m_nFocusMode, 35);

    // "S" is remembered, "RGB" hides and shows the panel.
    const bool stats = window.Channels().m_bShowStats;
    Click(window, IDC_STATS);
    EXPECT_EQ(window.Channels().m_bShowStats, !stats);
    EXPECT_EQ(window.LoadShowStats(), stats ? 0 : 1);
    Click(window, IDC_RGB);
    EXPECT_FALSE(window.Channels().m_bRgb);
    EXPECT_FALSE(window.Histogram().m_bShown);
    Click(window, IDC_RGB);
    EXPECT_TRUE(window.Histogram().m_bShown);

    // "O" and "U" reach the host as its own alert commands.
    const std::string alerts = shown.host.Dump("alerts");
    Click(window, IDC_O);
    EXPECT_TRUE(window.Channels().m_bO);
    EXPECT_EQ(shown.host.Dump("alerts"), alerts + "O");
    Click(window, IDC_O);
    EXPECT_FALSE(window.Channels().m_bO);
    EXPECT_EQ(shown.host.Dump("alerts"), alerts);
}

TEST(PanelWithHost, WaitingForAChangeEndsAtTheFirstChangedCaptureOrAfterThreeSeconds)
{
    Shown shown;
    ASSERT_TRUE(ShowBesideEditWindow(shown));
    CCorvaleDlg& window = *shown.window;
    const HWND view = shown.view.window;

    const DWORD start = GetTickCount();
    EXPECT_TRUE(window.WaitForHistogramChange(view));
    EXPECT_GE(GetTickCount() - start, 3000u);

    const int before = window.Histogram().m_nNorm[HistogramPanel::Red][255];
    ASSERT_TRUE(shown.host.Command("set trackbar 2500 8").ok);
    const DWORD changed = GetTickCount();
    EXPECT_TRUE(window.WaitForHistogramChange(view));
    EXPECT_LT(GetTickCount() - changed, 3000u);
    EXPECT_NE(window.Histogram().m_nNorm[HistogramPanel::Red][255], before);
}
