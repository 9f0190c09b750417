#include "tests/support/gtest_native.h"

#include "edittools/capture/ForeignPixels.h"
#include "hostsim/Picture.h"
#include "tests/edittools/HostView.h"

#include <string>

// What the program can read and paint of the simulated host's image view, another process's child
// window, on this platform.
namespace {

uint32_t HostCrc(hostsim::Session& host)
{
    return uint32_t(std::stoul(host.Dump("view.crc"), nullptr, 16));
}

uint32_t CapturedPictureCrc(const CapturedPixels& pixels, const RECT& picture)
{
    return sim::Crc32(PictureBytes(pixels.Bits(), pixels.Width(), pixels.Height(), picture));
}

COLORREF PixelOf(const CapturedPixels& pixels, int x, int y)
{
    const BYTE* pixel = pixels.Bits() + (size_t(pixels.Height() - 1 - y) * pixels.Width() + x) * 4;
    return RGB(pixel[2], pixel[1], pixel[0]);
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
}

// A transparent, colour-keyed, topmost layer like the program's overlay, which paints nothing itself.
LRESULT CALLBACK SilentLayerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return 1;
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

HWND CreateKeyedLayer(const RECT& screen)
{
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = SilentLayerProc;
    windowClass.hInstance = GetModuleHandle(nullptr);
    windowClass.lpszClassName = TEXT("ProbeLayer");
    RegisterClass(&windowClass);
    HWND layer = CreateWindowEx(WS_EX_LAYERED | WS_EX_TOPMOST | WS_EX_TOOLWINDOW, TEXT("ProbeLayer"), TEXT(""),
                                WS_POPUP, screen.left, screen.top, screen.right - screen.left,
                                screen.bottom - screen.top, nullptr, nullptr, GetModuleHandle(nullptr), nullptr);
    SetLayeredWindowAttributes(layer, RGB(255, 255, 255), 255, LWA_COLORKEY);
    ShowWindow(layer, SW_SHOWNOACTIVATE);
    PumpMessages();
    return layer;
}

void Fill(HWND window, const RECT& rect, COLORREF colour)
{
    HDC dc = GetDC(window);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
    GdiFlush();
    ReleaseDC(window, dc);
}

} // namespace

TEST(ForeignPixels, AReadOfTheHostsViewIsItsPictureExactlyAndFreshAfterEveryRepaint)
{
    hostsim::Session host("");
    ASSERT_TRUE(host.Started());
    const HostView view = OpenHostView(host);
    ASSERT_NE(view.window, nullptr);

    CapturedPixels pixels;
    ASSERT_TRUE(CaptureWindowPixels(view.window, pixels));
    EXPECT_EQ(pixels.Width(), view.screen.right - view.screen.left);
    EXPECT_EQ(pixels.Height(), view.screen.bottom - view.screen.top);
    EXPECT_EQ(CapturedPictureCrc(pixels, view.picture), HostCrc(host));
    EXPECT_EQ(PixelOf(pixels, 0, 0), RGB(64, 64, 64));
    EXPECT_EQ(PixelOf(pixels, view.picture.left - 1, view.picture.top - 1), RGB(64, 64, 64)); // no frame

    // The host's own re-render.
    const uint32_t before = HostCrc(host);
    ASSERT_TRUE(host.Command("set trackbar 2500 4").ok);
    ASSERT_NE(HostCrc(host), before);
    ASSERT_TRUE(CaptureWindowPixels(view.window, pixels));
    EXPECT_EQ(CapturedPictureCrc(pixels, view.picture), HostCrc(host));

    // Paint over the view reaches the screen, and the host's repaint after this process's invalidation
    // takes it away again.
    CapturedPixels patch;
    ASSERT_TRUE(patch.Allocate(50, 40));
    const RECT whole{0, 0, 50, 40};
    FillRect(patch.Dc(), &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ASSERT_TRUE(PaintOverWindow(view.window, patch));
    ASSERT_TRUE(CaptureWindowPixels(view.window, pixels));
    EXPECT_EQ(PixelOf(pixels, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(pixels, 49, 39), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(pixels, 50, 20), RGB(64, 64, 64)); // the surround above the picture

    const int paints = HostViewPaintCount(host);
    InvalidateRect(view.window, nullptr, TRUE);
    ASSERT_TRUE(WaitForHostViewPaint(host, paints));
    ASSERT_TRUE(CaptureWindowPixels(view.window, pixels));
    EXPECT_EQ(PixelOf(pixels, 0, 0), RGB(64, 64, 64));
    EXPECT_EQ(CapturedPictureCrc(pixels, view.picture), HostCrc(host));
}

TEST(ForeignPixels, AReadHoldsWhatAKeyedLayerOfThisProcessDrawsOverTheViewAndOnlyThat)
{
    hostsim::Session host("");
    ASSERT_TRUE(host.Started());
    const HostView view = OpenHostView(host);
    ASSERT_NE(view.window, nullptr);
    CapturedPixels clean;
    ASSERT_TRUE(CaptureWindowPixels(view.window, clean));

    HWND layer = CreateKeyedLayer(view.screen);
    const RECT all{0, 0, view.screen.right - view.screen.left, view.screen.bottom - view.screen.top};
    Fill(layer, all, RGB(255, 255, 255));
    const RECT mark{100, 100, 110, 110};
    Fill(layer, mark, RGB(200, 0, 0));
    // The layer's drawing reaches the screen once this thread has waited for messages.
    for (int i = 0; i < 20; ++i) {
        PumpMessages();
        Sleep(10);
    }
    CapturedPixels covered;
    ASSERT_TRUE(CaptureWindowPixels(view.window, covered));
    EXPECT_EQ(PixelOf(covered, 105, 105), RGB(200, 0, 0));
    EXPECT_EQ(PixelOf(covered, 120, 105), PixelOf(clean, 120, 105));
    EXPECT_EQ(PixelOf(covered, 300, 300), PixelOf(clean, 300, 300));
    DestroyWindow(layer);
}
